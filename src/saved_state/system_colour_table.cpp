// The classic standard scheme's colour for each system-colour role.
#include "saved_state/system_colour_table.h"

#include <array>
#include <string_view>

namespace sylvane::saved_state {
namespace {

// clang-format off
constexpr std::array<std::string_view, kSystemColourRoles> kRoleColours{
    "#C0C0C0", //  0 scroll bar
    "#008080", //  1 desktop
    "#000080", //  2 active caption
    "#808080", //  3 inactive caption
    "#C0C0C0", //  4 menu
    "#FFFFFF", //  5 window
    "#000000", //  6 window frame
    "#000000", //  7 menu text
    "#000000", //  8 window text
    "#FFFFFF", //  9 caption text
    "#C0C0C0", // 10 active border
    "#C0C0C0", // 11 inactive border
    "#808080", // 12 application workspace
    "#000080", // 13 highlight
    "#FFFFFF", // 14 highlighted text
    "#C0C0C0", // 15 button face
    "#808080", // 16 button shadow
    "#808080", // 17 grey text
    "#000000", // 18 button text
    "#C0C0C0", // 19 inactive caption text
    "#FFFFFF", // 20 button highlight
    "#000000", // 21 3-D dark shadow
    "#C0C0C0", // 22 3-D light
    "#000000", // 23 tool tip text
    "#FFFFE1", // 24 tool tip background
    "#B5B5B5", // 25 alternate button face
    "#000080", // 26 hot-tracked item
    "#1084D0", // 27 active caption gradient
    "#B5B5B5", // 28 inactive caption gradient
    "#000080", // 29 highlighted menu item
    "#C0C0C0", // 30 menu bar
};
// clang-format on

} // namespace

std::optional<Colour> systemColour(int role) {
    if (role < 0 || role >= kSystemColourRoles) return std::nullopt;
    return hexColour(kRoleColours[static_cast<size_t>(role)]);
}

std::int32_t systemColourWord(int role) {
    return static_cast<std::int32_t>(kSystemColourMark + static_cast<std::uint32_t>(role));
}

} // namespace sylvane::saved_state
