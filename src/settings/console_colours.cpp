/*
 * Paints the console's two user colours onto its controls. applyBackColour sets the back colour of
 * each channel check box, the window and "dynamic". applyTextColour sets the text colour of six
 * named captions, "dynamic", every Label1 row and each channel check box. Both find their controls
 * through the Console they are given.
 */
#include "settings/console_colours.h"

#include "console/channel_table.h"
#include "console/console.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace sylvane::settings {
namespace {

Control& named(Console& console, std::string_view name) {
    Control* control = console.findControl(name);
    // A name the console lacks throws std::logic_error rather than being skipped, so a control is
    // never left silently uncoloured.
    if (!control) throw std::logic_error("the console has no " + std::string(name));
    return *control;
}

} // namespace

void applyBackColour(Console& console, Colour colour) {
    for (const auto& channel : console::channelTable())
        console.check(channel.checkBox).setBackColour(colour);
    console.window().setBackColour(colour);
    console.dynamic().setBackColour(colour);
}

void applyTextColour(Console& console, Colour colour) {
    // The volume captions, the ends of the frequency scale, "Time:" and "Alarm:".
    for (std::string_view name : {"Label2", "Label3", "Label9", "Label10", "Label12", "Label14"})
        named(console, name).setForeColour(colour);
    console.dynamic().setForeColour(colour);
    for (int row = 0; row < Console::kRows; ++row)
        console.label1(row).setForeColour(colour);
    for (const auto& channel : console::channelTable())
        console.check(channel.checkBox).setForeColour(colour);
}

} // namespace sylvane::settings
