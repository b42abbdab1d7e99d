#include "soundscape/master_volume.h"

#include "audio/engine.h"
#include "console/console.h"

namespace sylvane::soundscape {

bool isMuted(Console& console) {
    return console.loudButton().visible() && !console.muteButton().visible();
}

MasterVolume::MasterVolume(Console& console, audio::Engine& engine)
    : console_(console), engine_(engine) {
    console.scrlVol().dragged.connect([this] {
        if (engine_.ready())
            engine_.setGroupVolume(audio::VolumeGroup::Background, console_.scrlVol().value());
    });
    console.randomVolume().dragged.connect([this] {
        if (engine_.ready())
            engine_.setGroupVolume(audio::VolumeGroup::Random, console_.randomVolume().value());
    });
    console.muteButton().clicked.connect([this] { mute(); });
    console.loudButton().clicked.connect([this] { unmute(); });
}

void MasterVolume::mute() {
    console_.muteButton().setVisible(false);
    console_.loudButton().setVisible(true);
    console_.randomVolume().setValue(kQuietest);
    console_.overallVolume().setValue(kQuietest);
    console_.scrlVol().setValue(kQuietest);
    if (engine_.ready())
        engine_.setGroupVolume(audio::VolumeGroup::Overall, console_.overallVolume().value());
}

void MasterVolume::unmute() {
    console_.loudButton().setVisible(false);
    console_.muteButton().setVisible(true);
    console_.randomVolume().setValue(kLoudest);
    console_.scrlVol().setValue(kLoudest);
    console_.overallVolume().setValue(kLoudest);
    if (engine_.ready()) engine_.setGroupVolume(audio::VolumeGroup::Overall, kLoudest);
}

} // namespace sylvane::soundscape
