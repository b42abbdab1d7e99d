#include "soundscape_files/console_colours.h"

#include "console/console.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace sylvane::soundscape_files {
namespace {

// The captions beside the volume sliders, at the ends of the frequency scale and before the
// clock and the alarm box.
constexpr std::array<std::string_view, 6> kCaptionLabels = {"Label2",  "Label3",  "Label9",
                                                            "Label10", "Label12", "Label14"};
// The channel boxes above it take their text colour before "Enable Spatial Sounds", the two
// below it after.
constexpr int kLastBoxBeforeSpatial = 13;

Control& control(Console& console, std::string_view name) {
    Control* found = console.findControl(name);
    if (!found) throw std::logic_error("the console has no " + std::string(name));
    return *found;
}

} // namespace

void paintCaptionsAndBoxes(Console& console, Colour text, Colour back) {
    for (int row = 0; row < Console::kRows; ++row)
        console.label1(row).setForeColour(text);
    for (std::string_view name : kCaptionLabels)
        control(console, name).setForeColour(text);
    for (int box = 1; box <= kLastBoxBeforeSpatial; ++box)
        console.check(box).setForeColour(text);
    console.dynamic().setForeColour(text);
    console.dynamic().setBackColour(back);
    for (int box = kLastBoxBeforeSpatial + 1; box <= Console::kChannels; ++box)
        console.check(box).setForeColour(text);
    for (int box = 1; box <= Console::kChannels; ++box)
        console.check(box).setBackColour(back);
}

} // namespace sylvane::soundscape_files
