#include "soundscape/random_banks.h"

#include "console/console.h"
#include "console/random_sound_table.h"
#include "soundscape/random_scheduler.h"

namespace sylvane::soundscape {

RandomBanks::RandomBanks(Console& console) : console_(console) {
    console.bank1Button().clicked.connect([this] { showBank1(); });
    console.bank2Button().clicked.connect([this] { showBank2(); });
    console.clearRandomButton().clicked.connect([this] { clearRandom(); });
    console.bankColourTimer().tick.connect([this] { followColour(); });
}

void RandomBanks::setSliders(int bank, bool visible) {
    for (const console::RandomSoundRow& sound : console::randomSoundTable())
        if (sound.bank == bank) console_.hScroll(sound.slider).setVisible(visible);
}

void RandomBanks::setCaptions(int bank, bool visible) {
    for (int row = 0; row < Console::kRows; ++row)
        (bank == 1 ? console_.label1(row) : console_.label15(row)).setVisible(visible);
}

void RandomBanks::showBank1() {
    console_.bank1Button().setVisible(false);
    console_.bank2Button().setVisible(true);
    setSliders(1, true);
    setCaptions(1, true);
    setCaptions(2, false);
    setSliders(2, false);
}

void RandomBanks::showBank2() {
    console_.bank2Button().setVisible(false);
    console_.bank1Button().setVisible(true);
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
    const auto colour = console_.label1(0).foreColour();
    for (int row = 0; row < Console::kRows; ++row)
        console_.label15(row).setForeColour(colour);
}

} // namespace sylvane::soundscape
