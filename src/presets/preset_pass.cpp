// The order of the pass: "Fire" off, the dark scheme, the sliders from HScroll4 upward, the fifteen
// boxes, then "Fire" and "Crickets", then the picture.
#include "presets/preset_pass.h"

#include "console/random_sound_table.h"
#include "core/button.h"
#include "core/check_box.h"
#include "core/label.h"
#include "core/slider.h"
#include "core/text_box.h"
#include "core/window_model.h"
#include "presets/dark_scheme.h"
#include "presets/preset_table.h"
#include "soundscape/scene_picture.h"

#include <algorithm>
#include <array>

namespace sylvane::presets {
namespace {

// The two rule-A sounds are written apart from the other thirty-eight, at the end of the pass.
constexpr int kFireSlider = 1;     // HScroll1 "Fire", off in every preset
constexpr int kCricketsSlider = 2; // HScroll2 "Crickets"

// Every one of the fifteen boxes is written, in this long-standing order.
constexpr std::array kCheckWriteOrder{1, 5, 3, 4, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

int sliderValue(const PresetRow& preset, int slider) {
    const auto found = std::ranges::find(preset.sliders, slider, &SliderSetting::slider);
    return found == preset.sliders.end() ? kSliderOff : found->value;
}

bool ticks(const PresetRow& preset, int checkBox) {
    return std::ranges::find(preset.tickedChecks, checkBox) != preset.tickedChecks.end();
}

} // namespace

void applyPreset(ControlLookup& console, soundscape::ScenePicture& picture,
                 const PresetRow& preset) {
    console.get(Ctl::slider(kFireSlider)).setValue(kSliderOff);
    applyDarkScheme(console);
    // The random-sound table lists the sliders in ascending number.
    for (const auto& sound : console::randomSoundTable())
        if (sound.slider != kFireSlider && sound.slider != kCricketsSlider)
            console.get(Ctl::slider(sound.slider)).setValue(sliderValue(preset, sound.slider));
    for (int checkBox : kCheckWriteOrder)
        console.get(Ctl::channel(checkBox)).setValue(ticks(preset, checkBox) ? 1 : 0);
    console.get(Ctl::slider(kFireSlider)).setValue(kSliderOff);
    console.get(Ctl::slider(kCricketsSlider)).setValue(sliderValue(preset, kCricketsSlider));
    picture.show(preset.picture);
}

} // namespace sylvane::presets
