// The console's design: every control with its handle and form name, place in twips, caption,
// colours, tool tip, start state, what a screen reader says of it and which user colours paint
// it; the menu bar; and the timers with their design intervals. The console is built from these
// tables by the one builder every window uses.
#pragma once

#include "console/console_controls.h"
#include "core/build_controls.h"
#include "core/control_row.h"
#include "core/slider.h"

#include <span>
#include <string_view>
#include <vector>

namespace sylvane::design {

inline constexpr WindowDesign kWindow{
    .caption = "Sylvane Lite V 3.0",
    .back = "#8080FF",
    .fore = "#FFFFFF",
    // Small enough that every caption fits its control with the metrics of Arial.
    .fontSize = 7.5,
};
inline constexpr std::string_view kWindowName = "frmMain";
inline constexpr Rect kClientArea{0, 0, 9120, 7425};
// Text colour of the captions whose colour the user may change; the system's text colour.
inline constexpr std::string_view kCaptionText = "#000000";

// A frequency slider runs from its minimum (0, or 20 for two of them) to 2000.
inline constexpr SliderRange frequencyRange(int minimum) {
    return {minimum, 2000, 20, 50};
}
// The volume sliders: the single rows of kind Slider.
inline constexpr SliderRange kVolumeRange{-3000, 0, 200, 400};

// A control of the console: its handle and its row.
struct ConsoleRow {
    ControlId id;
    ControlRow row;
};

// Every control of the console, bottom of the stacking order first: the channel grid and the
// random rows (from the channel and random-sound tables) stand between the bank heading and the
// picture.
std::span<const ConsoleRow> consoleRows();

// Where row r (0 to 19) of each random bank stands: caption label and frequency slider.
Rect randomLabelPlace(int row);
Rect randomSliderPlace(int row);

struct MenuRow {
    MenuId id;
    bool top; // a menu of the bar; the entries below it, up to the next, are its own
    std::string_view name;
    std::string_view caption;
};
// In the order of the menu design: MenuRow i has id i.
std::span<const MenuRow> menuRows();

struct TimerRow {
    int number;
    int interval;
    bool enabled;
};
// In ascending number, which is also the order of ticks due at the same moment.
std::vector<TimerRow> timerRows();

} // namespace sylvane::design
