/*
 * Holds the recorder window's control table as a compile-time array built with three small
 * helpers. A static_assert checks that each RowHandle in the header fits the table. controlRows()
 * exposes the table as a span over that static array, so the span stays valid for the whole run.
 */
#include "recorder/recorder_design.h"

#include <array>

namespace sylvane::recorder::design {
namespace {

using K = Control::Kind;

// The caption "Save " ends in a blank, as the window has always shown it.
constexpr ControlRow row(K kind, std::string_view name, std::string_view caption,
                         std::string_view container, Rect place, std::string_view back = {},
                         std::string_view fore = {}) {
    // Designated initializers must follow the member order of ControlRow. Members not named here
    // (font, picture, enabled) keep their defaults until font() or picture() sets them.
    return {.kind = kind,
            .name = name,
            .caption = caption,
            .place = place,
            .back = back,
            .fore = fore,
            .container = container};
}
// The helper takes the row by value and returns the changed copy, so calls nest around row(), as
// in font(row(...), 12, true).
constexpr ControlRow font(ControlRow row, double size, bool bold = false) {
    row.fontSize = size;
    row.bold = bold;
    return row;
}
// Only button rows get a picture. Save, Stop, Play and Reset pass false, so the window opens with
// only Record and Help enabled.
constexpr ControlRow picture(ControlRow row, std::string_view literal, bool enabled = true) {
    row.picture = literal;
    row.enabled = enabled;
    return row;
}

// clang-format off
constexpr std::array kControls = std::to_array<ControlRow>({
    row(K::Frame, "Frame3", "Information", "", {120, 120, 2775, 2295}),
    font(row(K::Label, "Label3", "", "Frame3", {120, 240, 2535, 1935}, "#000000", "#80FF80"), 8.25),
    row(K::Frame, "Frame2", "Status", "", {3000, 120, 2775, 2295}),
    font(row(K::TextBox, "Text1", "", "Frame2", {120, 240, 2535, 375}, "#000000", "#C0C0C0"), 12, true),
    row(K::Label, "Label1", "", "Frame2", {120, 720, 2535, 375}, "#000000", "#FFFFFF"),
    picture(row(K::Button, "Command5", "Save ", "Frame2", {120, 1560, 2535, 255}), "\\save.jpg", false),
    picture(row(K::Button, "Command2", "Record", "", {3120, 1320, 735, 255}, "#FF0000"), "\\record.jpg"),
    picture(row(K::Button, "Command3", "Stop", "", {3960, 1320, 855, 255}), "\\stop.jpg", false),
    picture(row(K::Button, "Command4", "Play", "", {4920, 1320, 735, 255}), "\\play.jpg", false),
    picture(row(K::Button, "Command1", "Reset", "", {3120, 2040, 1695, 255}), "\\reset.jpg", false),
    picture(row(K::Button, "Command6", "Help", "", {4920, 2040, 735, 255}), "\\help.jpg"),
});
// clang-format on
static_assert(handleFits(kControls, kSizeDisplay) && handleFits(kControls, kElapsedBox) &&
              handleFits(kControls, kModeLine) && handleFits(kControls, kSave) &&
              handleFits(kControls, kRecord) && handleFits(kControls, kStop) &&
              handleFits(kControls, kPlay) && handleFits(kControls, kReset) &&
              handleFits(kControls, kHelp));

} // namespace

// Row i of this span is row i of controls_ in RecorderWindow, and the RowHandle indices count from
// 0 in this order.
std::span<const ControlRow> controlRows() {
    return kControls;
}

} // namespace sylvane::recorder::design
