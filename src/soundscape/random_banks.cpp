/*
 * Connects the bank buttons, "Clear Random" and the bank colour timer to RandomBanks. showBank
 * swaps which bank's button, sliders and captions are visible. clearRandom moves every frequency
 * slider to the off value and then disables the rule-A timers. followColour hands each tick of the
 * timer to followBank1.
 */
#include "soundscape/random_banks.h"

#include "console/caption_colours.h"
#include "console/random_sound_table.h"
#include "console/timed_console.h"
#include "core/button.h"
#include "core/label.h"
#include "core/slider.h"
#include "core/timer.h"
#include "soundscape/random_scheduler.h"

namespace sylvane::soundscape {

RandomBanks::RandomBanks(TimedConsole& console) : console_(console) {
    console.get(Ctl::Bank1).clicked.connect([this] { showBank(1); });
    console.get(Ctl::Bank2).clicked.connect([this] { showBank(2); });
    console.get(Ctl::ClearRandom).clicked.connect([this] { clearRandom(); });
    console.bankColourTimer().tick.connect([this] { followColour(); });
}

void RandomBanks::setSliders(int bank, bool visible) {
    // Only table rows of the given bank are touched; the whole random-sound table is scanned each
    // time.
    for (const console::RandomSoundRow& sound : console::randomSoundTable())
        if (sound.bank == bank) console_.get(Ctl::slider(sound.slider)).setVisible(visible);
}

void RandomBanks::setCaptions(int bank, bool visible) {
    for (int row = 0; row < console::kRowsPerBank; ++row)
        console_.get(Ctl::bankCaption(bank, row)).setVisible(visible);
}

void RandomBanks::showBank(int bank) {
    // Any bank other than 1 counts as 2. For 2 the Bank2 button hides, Bank1 shows, and bank 1's
    // sliders and captions hide while bank 2's show.
    const bool first = bank == 1;
    console_.get(first ? Ctl::Bank1 : Ctl::Bank2).setVisible(false);
    console_.get(first ? Ctl::Bank2 : Ctl::Bank1).setVisible(true);
    setSliders(1, first);
    setCaptions(1, first);
    setCaptions(2, !first);
    setSliders(2, !first);
}

void RandomBanks::clearRandom() {
    switchEverySoundOff(console_);
    // The timers of the rule-A sounds are stopped once more, as they always have been.
    for (const console::RandomSoundRow& sound : console::randomSoundTable())
        if (sound.rule == console::IntervalRule::A) console_.timer(sound.timer).setEnabled(false);
}

void RandomBanks::followColour() {
    console::followBank1(console_, 0);
}

} // namespace sylvane::soundscape
