// The dark scheme's writes, in their long-standing order: window, first-bank captions, headings,
// then the check boxes' text before their background.
#include "presets/dark_scheme.h"

#include "console/channel_table.h"
#include "console/console.h"

namespace sylvane::presets {
namespace {

// "Fire Crackling" to "Rain On Roof": the boxes whose text comes before the spatial option's.
constexpr int kChecksBeforeSpatialOption = 13;

} // namespace

void applyDarkScheme(Console& console) {
    console.window().setBackColour(kDarkBackground);

    for (int row = 0; row < Console::kRows; ++row)
        console.label1(row).setForeColour(kDarkText);
    for (Label* heading :
         {&console.randomVolumeLabel(), &console.backgroundVolumeLabel(), &console.rareLabel(),
          &console.oftenLabel(), &console.timeCaptionLabel(), &console.alarmCaptionLabel()})
        heading->setForeColour(kDarkText);

    const auto channels = console::channelTable();
    for (const auto& channel : channels.first(kChecksBeforeSpatialOption))
        console.check(channel.checkBox).setForeColour(kDarkText);
    console.dynamic().setForeColour(kDarkText);
    console.dynamic().setBackColour(kDarkBackground);
    for (const auto& channel : channels.subspan(kChecksBeforeSpatialOption))
        console.check(channel.checkBox).setForeColour(kDarkText);
    for (const auto& channel : channels)
        console.check(channel.checkBox).setBackColour(kDarkBackground);
}

} // namespace sylvane::presets
