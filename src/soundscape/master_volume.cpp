#include "soundscape/master_volume.h"

#include "audio/engine.h"
#include "core/button.h"
#include "core/check_box.h"
#include "core/label.h"
#include "core/slider.h"
#include "core/text_box.h"
#include "core/window_model.h"

namespace sylvane::soundscape {

bool isMuted(ControlLookup& console) {
    return console.get(Ctl::Loud).visible() && !console.get(Ctl::Mute).visible();
}

MasterVolume::MasterVolume(ControlLookup& console, audio::Engine& engine)
    : console_(console), engine_(engine) {
    console.get(Ctl::BackgroundVolume).dragged.connect([this] {
        if (engine_.ready())
            engine_.setGroupVolume(audio::VolumeGroup::Background,
                                   console_.get(Ctl::BackgroundVolume).value());
    });
    console.get(Ctl::RandomVolume).dragged.connect([this] {
        if (engine_.ready())
            engine_.setGroupVolume(audio::VolumeGroup::Random,
                                   console_.get(Ctl::RandomVolume).value());
    });
    console.get(Ctl::Mute).clicked.connect([this] { mute(); });
    console.get(Ctl::Loud).clicked.connect([this] { unmute(); });
}

void MasterVolume::mute() {
    console_.get(Ctl::Mute).setVisible(false);
    console_.get(Ctl::Loud).setVisible(true);
    console_.get(Ctl::RandomVolume).setValue(kQuietest);
    console_.get(Ctl::OverallVolume).setValue(kQuietest);
    console_.get(Ctl::BackgroundVolume).setValue(kQuietest);
    if (engine_.ready())
        engine_.setGroupVolume(audio::VolumeGroup::Overall,
                               console_.get(Ctl::OverallVolume).value());
}

void MasterVolume::unmute() {
    console_.get(Ctl::Loud).setVisible(false);
    console_.get(Ctl::Mute).setVisible(true);
    console_.get(Ctl::RandomVolume).setValue(kLoudest);
    console_.get(Ctl::BackgroundVolume).setValue(kLoudest);
    console_.get(Ctl::OverallVolume).setValue(kLoudest);
    if (engine_.ready()) engine_.setGroupVolume(audio::VolumeGroup::Overall, kLoudest);
}

} // namespace sylvane::soundscape
