#include "soundscape/master_volume.h"

#include "audio/engine.h"
#include "console/console.h"

namespace sylvane::soundscape {

MasterVolume::MasterVolume(Console& console, audio::Engine& engine)
    : console_(console), engine_(engine) {
    console.scrlVol().dragged.connect([this] {
        if (engine_.ready())
            engine_.setGroupVolume(audio::VolumeGroup::Background, console_.scrlVol().value());
    });
    console.hScroll(3).dragged.connect([this] {
        if (engine_.ready())
            engine_.setGroupVolume(audio::VolumeGroup::Random, console_.hScroll(3).value());
    });
    console.command(12).clicked.connect([this] { mute(); });
    console.command(22).clicked.connect([this] { unmute(); });
}

void MasterVolume::mute() {
    console_.command(12).setVisible(false);
    console_.command(22).setVisible(true);
    console_.hScroll(3).setValue(kQuietest);
    console_.hScroll(22).setValue(kQuietest);
    console_.scrlVol().setValue(kQuietest);
    if (engine_.ready())
        engine_.setGroupVolume(audio::VolumeGroup::Overall, console_.hScroll(22).value());
}

void MasterVolume::unmute() {
    console_.command(22).setVisible(false);
    console_.command(12).setVisible(true);
    console_.hScroll(3).setValue(kLoudest);
    console_.scrlVol().setValue(kLoudest);
    console_.hScroll(22).setValue(kLoudest);
    if (engine_.ready()) engine_.setGroupVolume(audio::VolumeGroup::Overall, kLoudest);
}

} // namespace sylvane::soundscape
