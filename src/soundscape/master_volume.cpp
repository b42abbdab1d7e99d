/*
 * Wires the console's volume controls to the audio engine. Dragging the Background or Random
 * slider sets that slider's volume group. Mute and Loud call setLevel, which swaps the visible
 * button, writes the level to the three volume sliders and gives the overall level to the engine.
 * Each engine call waits until the engine is ready.
 */
#include "soundscape/master_volume.h"

#include "audio/engine.h"
#include "core/button.h"
#include "core/check_box.h"
#include "core/label.h"
#include "core/slider.h"
#include "core/text_box.h"
#include "core/window_model.h"

namespace sylvane::soundscape {

// Muted means Loud is showing and Mute is hidden, the state that mute() leaves behind.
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
    setLevel(kQuietest, Ctl::Loud, Ctl::Mute);
}

void MasterVolume::unmute() {
    setLevel(kLoudest, Ctl::Mute, Ctl::Loud);
}

// All three volume sliders take the level (within their range, -3000 to 0); of them only the
// overall level reaches the engine here, as the program's writes to the other two change no volume.
void MasterVolume::setLevel(int level, Handle<Button> shown, Handle<Button> hidden) {
    console_.get(hidden).setVisible(false);
    console_.get(shown).setVisible(true);
    for (Handle<Slider> volume : {Ctl::RandomVolume, Ctl::OverallVolume, Ctl::BackgroundVolume})
        console_.get(volume).setValue(level);
    // Reads the overall level back from the slider after the write, rather than passing level
    // itself to the engine.
    if (engine_.ready())
        engine_.setGroupVolume(audio::VolumeGroup::Overall,
                               console_.get(Ctl::OverallVolume).value());
}

} // namespace sylvane::soundscape
