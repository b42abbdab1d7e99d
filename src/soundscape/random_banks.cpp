#include "soundscape/random_banks.h"

#include "console/caption_colours.h"
#include "console/console.h"
#include "console/random_sound_table.h"
#include "soundscape/random_scheduler.h"

namespace sylvane::soundscape {

RandomBanks::RandomBanks(Console& console) : console_(console) {
    console.get(Ctl::Bank1).clicked.connect([this] { showBank1(); });
    console.get(Ctl::Bank2).clicked.connect([this] { showBank2(); });
    console.get(Ctl::ClearRandom).clicked.connect([this] { clearRandom(); });
    console.bankColourTimer().tick.connect([this] { followColour(); });
}

void RandomBanks::setSliders(int bank, bool visible) {
    for (const console::RandomSoundRow& sound : console::randomSoundTable())
        if (sound.bank == bank) console_.get(Ctl::slider(sound.slider)).setVisible(visible);
}

void RandomBanks::setCaptions(int bank, bool visible) {
    for (int row = 0; row < Console::kRows; ++row)
        (bank == 1 ? console_.get(Ctl::bank1Caption(row)) : console_.get(Ctl::bank2Caption(row)))
            .setVisible(visible);
}

void RandomBanks::showBank1() {
    console_.get(Ctl::Bank1).setVisible(false);
    console_.get(Ctl::Bank2).setVisible(true);
    setSliders(1, true);
    setCaptions(1, true);
    setCaptions(2, false);
    setSliders(2, false);
}

void RandomBanks::showBank2() {
    console_.get(Ctl::Bank2).setVisible(false);
    console_.get(Ctl::Bank1).setVisible(true);
    setSliders(1, false);
    setCaptions(1, false);
    setCaptions(2, true);
    setSliders(2, true);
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
