#include "console/caption_colours.h"

#include "console/console.h"

namespace sylvane::console {
namespace {

// The channel boxes above "Enable Spatial Sounds" take their text colour before it, the two below
// it after.
constexpr int kLastBoxBeforeSpatial = 13;

} // namespace

void paintCaptionsAndBoxes(Console& console, Colour text, Colour back) {
    for (int row = 0; row < Console::kRows; ++row)
        console.label1(row).setForeColour(text);
    for (Label* caption :
         {&console.randomVolumeLabel(), &console.backgroundVolumeLabel(), &console.rareLabel(),
          &console.oftenLabel(), &console.timeCaptionLabel(), &console.alarmCaptionLabel()})
        caption->setForeColour(text);
    for (int box = 1; box <= kLastBoxBeforeSpatial; ++box)
        console.check(box).setForeColour(text);
    console.dynamic().setForeColour(text);
    console.dynamic().setBackColour(back);
    for (int box = kLastBoxBeforeSpatial + 1; box <= Console::kChannels; ++box)
        console.check(box).setForeColour(text);
    for (int box = 1; box <= Console::kChannels; ++box)
        console.check(box).setBackColour(back);
}

} // namespace sylvane::console
