#include "soundscape/random_banks.h"

#include "console/console.h"
#include "console/random_sound_table.h"
#include "soundscape/random_scheduler.h"

namespace sylvane::soundscape {

RandomBanks::RandomBanks(Console& console) : console_(console) {
    console.command(23).clicked.connect([this] { showBank1(); });
    console.command(24).clicked.connect([this] { showBank2(); });
    console.command(2).clicked.connect([this] { clearRandom(); });
    console.timer(53).tick.connect([this] { followColour(); });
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
    console_.command(23).setVisible(false);
    console_.command(24).setVisible(true);
    setSliders(1, true);
    setCaptions(1, true);
    setCaptions(2, false);
    setSliders(2, false);
}

void RandomBanks::showBank2() {
    console_.command(24).setVisible(false);
    console_.command(23).setVisible(true);
    setSliders(1, false);
    setCaptions(1, false);
    setCaptions(2, true);
    setSliders(2, true);
}

void RandomBanks::clearRandom() {
    // HScroll2 before HScroll1, then the table's order; each slider that changes switches its
    // sound off through its own change handler.
    console_.hScroll(2).setValue(kLastPlayAt);
    console_.hScroll(1).setValue(kLastPlayAt);
    for (const console::RandomSoundRow& sound : console::randomSoundTable())
        console_.hScroll(sound.slider).setValue(kLastPlayAt);
    console_.timer(1).setEnabled(false);
    console_.timer(2).setEnabled(false);
}

void RandomBanks::followColour() {
    const auto colour = console_.label1(0).foreColour();
    for (int row = 0; row < Console::kRows; ++row)
        console_.label15(row).setForeColour(colour);
}

} // namespace sylvane::soundscape
