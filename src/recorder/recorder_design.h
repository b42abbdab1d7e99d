// The recorder window's design: its caption, client area and colour, every control with its place,
// caption, colours, font, picture and whether it is enabled when the window opens, the handles of
// the controls the recorder addresses, and the three timers with their design intervals. The window
// is built from these tables, and opening it puts every control back to the state the table gives.
#pragma once

#include "core/build_controls.h"
#include "core/button.h"
#include "core/control_row.h"
#include "core/label.h"
#include "core/text_box.h"

#include <span>
#include <string_view>

namespace sylvane::recorder::design {

inline constexpr std::string_view kWindowName = "Form8";
inline constexpr Rect kClientArea{0, 0, 5925, 2565};
inline constexpr WindowDesign kWindow{
    .caption = "Sound Recorder",
    .back = "#C0C0C0",
    .opening = WindowOpening::centred(),
};

// The controls the recorder addresses, by their rows.
inline constexpr RowHandle<Label> kSizeDisplay{1};  // Label3, in the "Information" frame
inline constexpr RowHandle<TextBox> kElapsedBox{3}; // Text1, the elapsed recording time
inline constexpr RowHandle<Label> kModeLine{4};     // Label1, what the device is doing
inline constexpr RowHandle<Button> kSave{5};        // Command5 "Save "
inline constexpr RowHandle<Button> kRecord{6};      // Command2 "Record"
inline constexpr RowHandle<Button> kStop{7};        // Command3 "Stop"
inline constexpr RowHandle<Button> kPlay{8};        // Command4 "Play"
inline constexpr RowHandle<Button> kReset{9};       // Command1 "Reset"
inline constexpr RowHandle<Button> kHelp{10};       // Command6 "Help"

// Bottom of the stacking order first; a frame comes before the controls it holds. Each row's
// caption and enabled state are also what opening the window puts back.
std::span<const ControlRow> controlRows();

struct TimerRow {
    std::string_view name;
    int interval; // milliseconds
    bool enabledAtOpening;
};

inline constexpr TimerRow kModeTimer{"Timer1", 500, true};   // the mode line
inline constexpr TimerRow kSizeTimer{"Timer2", 19, true};    // the size display
inline constexpr TimerRow kElapsedTimer{"Timer3", 0, false}; // the elapsed time, set by Record
inline constexpr int kElapsedInterval = 1000;                // what Record sets on Timer3

} // namespace sylvane::recorder::design
