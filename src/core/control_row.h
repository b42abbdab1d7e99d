// One row of a window's design: a control with every fact the window knows of it before anything
// runs (kind, form name, caption, place, colours, font, tool tip, start state, what a screen reader
// says of it, which of the user's colours paint it). Every window of the program is a table of
// these rows, given to buildControls (core/build_controls.h), plus the behaviour behind them.
#pragma once

#include "core/control.h"
#include "core/slider.h"

#include <span>
#include <string_view>

namespace sylvane {

// Which of the user's two colours paint a control (flags, combined with |).
enum UserColour : unsigned char {
    kNoUserColour = 0,
    kPaintedText = 1, // "Change Font Color" paints its text
    kPaintedBack = 2, // "Change Background Color" paints its background
    // Its text colour is copied from a first-bank caption after the others are painted.
    kFollowsBank1 = 4,
};

struct ControlRow {
    Control::Kind kind = Control::Kind::Label;
    // The form name the program's files, views and tests know the control by, e.g. "Command12".
    std::string_view name;
    std::string_view caption = {}; // a text box's text
    Rect place = {};               // in twips, from the container's top-left corner
    std::string_view back = {};    // "#RRGGBB", or empty for the default
    std::string_view fore = {};
    std::string_view toolTip = {};
    bool visible = true;
    bool enabled = true;
    std::string_view container = {}; // the frame the place is measured in; empty: the window
    double fontSize = 0;             // points; 0 keeps the window's size
    bool bold = false;
    bool wordWrap = false;                // a label's caption breaks onto further lines
    bool stretch = false;                 // a picture box stretches its picture over its place
    SliderRange range = {};               // a slider's range and its value at start
    int value = 0;                        //
    std::string_view accessibleName = {}; // empty: its caption or tool tip
    std::string_view accessibleText = {}; // what it does; empty: its tool tip
    unsigned char userColours = kNoUserColour;
    std::string_view picture = {}; // a picture file literal of the program's folder, or empty
};

// A control of kind T by its place in a window's table of rows; the window checks the kinds of
// its handles against its rows at compile time.
template <typename T>
struct RowHandle {
    int row;
};

// The control a handle names among those made from its table (core/build_controls.h), in row order.
template <typename T>
T& controlAt(std::span<Control* const> made, RowHandle<T> handle) {
    return static_cast<T&>(*made[static_cast<size_t>(handle.row)]);
}

template <typename T, typename Rows>
constexpr bool handleFits(const Rows& rows, RowHandle<T> handle) {
    return handle.row >= 0 && static_cast<size_t>(handle.row) < rows.size() &&
           rows[static_cast<size_t>(handle.row)].kind == T::kKind;
}

} // namespace sylvane
