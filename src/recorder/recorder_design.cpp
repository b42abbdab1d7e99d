#include "recorder/recorder_design.h"

#include <array>

namespace sylvane::recorder::design {
namespace {

using K = Control::Kind;

// The caption "Save " ends in a blank, as the window has always shown it.
// clang-format off
constexpr std::array kControls = std::to_array<ControlRow>({
    {"Frame3",   K::Frame,   "Information", "",       {120, 120, 2775, 2295}},
    {"Label3",   K::Label,   "",            "Frame3", {120, 240, 2535, 1935}, "#000000", "#80FF80", 8.25},
    {"Frame2",   K::Frame,   "Status",      "",       {3000, 120, 2775, 2295}},
    {"Text1",    K::TextBox, "",            "Frame2", {120, 240, 2535, 375},  "#000000", "#C0C0C0", 12, true},
    {"Label1",   K::Label,   "",            "Frame2", {120, 720, 2535, 375},  "#000000", "#FFFFFF"},
    {"Command5", K::Button,  "Save ",       "Frame2", {120, 1560, 2535, 255}, "", "", 0, false, "\\save.jpg", false},
    {"Command2", K::Button,  "Record",      "",       {3120, 1320, 735, 255}, "#FF0000", "", 0, false, "\\record.jpg"},
    {"Command3", K::Button,  "Stop",        "",       {3960, 1320, 855, 255}, "", "", 0, false, "\\stop.jpg", false},
    {"Command4", K::Button,  "Play",        "",       {4920, 1320, 735, 255}, "", "", 0, false, "\\play.jpg", false},
    {"Command1", K::Button,  "Reset",       "",       {3120, 2040, 1695, 255}, "", "", 0, false, "\\reset.jpg", false},
    {"Command6", K::Button,  "Help",        "",       {4920, 2040, 735, 255}, "", "", 0, false, "\\help.jpg"},
});
// clang-format on

} // namespace

std::span<const ControlRow> controlRows() {
    return kControls;
}

} // namespace sylvane::recorder::design
