// The rows of the console's screen-reader texts.
#include "console/accessible_text_table.h"

#include <array>

namespace sylvane::console {
namespace {

// clang-format off
constexpr std::array kTexts = std::to_array<AccessibleText>({
    {"cmbDevices", "Output device",       "The sound device the console plays on"},
    {"dynamic",    "",                    "Random sounds come from changing places between left and right"},
    {"Command12",  "",                    "Silences the soundscape"},
    {"Command22",  "",                    "Brings the soundscape back after Mute"},
    {"HScroll3",   "Random volume",       "Volume of the random sounds: quiet at the left, loud at the right"},
    {"HScroll22",  "Overall volume",      ""},
    {"scrlVol",    "Background volume",   "Volume of the background sounds: quiet at the left, loud at the right"},
    {"Line10",     "Divider",             "A line between the volumes and the random sounds"},
    {"Command23",  "Bank 1",              "Shows the first bank of random sounds"},
    {"Command24",  "Bank 2",              "Shows the second bank of random sounds"},
    {"Image1",     "Scene picture",       "The picture of the soundscape, over the whole window"},
    {"Picture1",   "Scene picture",       "The picture of the soundscape"},
    {"Label11",    "Time",                "The clock"},
    {"Text1",      "Alarm time",          "The time at which the alarm sounds"},
    {"Command21",  "Back to the console", "Shows the console's controls again"},
});
// clang-format on

} // namespace

// The table is a constexpr array with static storage, so the returned span stays valid for the
// program's whole run and nothing is built per call. An empty name leaves the control read by its
// caption or tool tip, and an empty description leaves it read by its tool tip, as for HScroll22.
std::span<const AccessibleText> accessibleTexts() {
    return kTexts;
}

} // namespace sylvane::console
