// The console's design: every control with its place in twips, caption, colours, tool tip and
// visibility, the slider ranges, the menu bar and the timers with their design intervals. The
// console is built from these tables.
#pragma once

#include "core/control.h"
#include "core/slider.h"

#include <span>
#include <string_view>
#include <vector>

namespace sylvane::design {

inline constexpr std::string_view kWindowCaption = "Sylvane Lite V 3.0";
inline constexpr Rect kClientArea{0, 0, 9120, 7425};
inline constexpr std::string_view kWindowBack = "#8080FF";
inline constexpr std::string_view kWindowFore = "#FFFFFF";
// Text colour of the captions whose colour the user may change; the system's text colour.
inline constexpr std::string_view kCaptionText = "#000000";
// Small enough that every caption fits its control with the metrics of Arial (or Liberation Sans).
inline constexpr double kFontSize = 7.5;

struct ControlRow {
    std::string_view name;
    Control::Kind kind;
    std::string_view caption;
    Rect place;
    std::string_view back; // "#RRGGBB", or empty for the default
    std::string_view fore;
    std::string_view toolTip;
    bool visible = true;
};

// The controls of the console other than the channel grid and the random rows (which the channel
// and random-sound tables describe), bottom of the stacking order first.
std::span<const ControlRow> controlRows();

// Where row r (0 to 19) of each random bank stands: caption label and frequency slider. The rows
// themselves are the random-sound table's.
Rect randomLabelPlace(int row);
Rect randomSliderPlace(int row);

// A frequency slider runs from its minimum (0, or 20 for two of them) to 2000.
inline constexpr SliderRange frequencyRange(int minimum) {
    return {minimum, 2000, 20, 50};
}
// The volume sliders: the control rows of kind Slider.
inline constexpr SliderRange kVolumeRange{-3000, 0, 200, 400};

struct MenuRow {
    std::string_view menu; // the top menu's name
    std::string_view name; // empty for the top menu's own row
    std::string_view caption;
};
std::span<const MenuRow> menuRows();

struct TimerRow {
    int number;
    int interval;
    bool enabled;
};
// In ascending number, which is also the order of ticks due at the same moment.
std::vector<TimerRow> timerRows();

} // namespace sylvane::design
