// The recorder window's design: its caption, client area and colour, every control with its place,
// caption, colours, font, picture and whether it is enabled when the window opens, and the three
// timers with their design intervals. The window is built from these tables, and opening it puts
// every control back to the state the table gives.
#pragma once

#include "core/control.h"

#include <span>
#include <string_view>

namespace sylvane::recorder::design {

inline constexpr std::string_view kWindowName = "Form8";
inline constexpr std::string_view kWindowCaption = "Sound Recorder";
inline constexpr Rect kClientArea{0, 0, 5925, 2565};
inline constexpr std::string_view kWindowBack = "#C0C0C0";

struct ControlRow {
    std::string_view name;
    Control::Kind kind;
    std::string_view caption;
    std::string_view container; // the frame the place is measured in; empty: the window
    Rect place;                 // in twips, from the container's top-left corner
    std::string_view back = {}; // "#RRGGBB", or empty for the default
    std::string_view fore = {};
    double fontSize = 0; // points; 0 keeps the window's font
    bool bold = false;
    std::string_view picture = {}; // a picture file literal of the program's folder, or empty
    bool enabledAtOpening = true;
};

// Bottom of the stacking order first; a frame comes before the controls it holds.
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
