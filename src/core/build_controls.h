// The one builder every window is made by: the window's own design (caption, colours, font,
// border, where it opens) and its table of control rows, made in row order, bottom of the stacking
// order first. A window model is this plus the behaviour behind its controls.
#pragma once

#include "core/control_row.h"
#include "core/window_model.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace sylvane {

struct WindowDesign {
    std::string_view caption;
    std::string_view back = {}; // "#RRGGBB", or empty for the system's window colour
    std::string_view fore = {}; // "#RRGGBB", or empty for the system's text colour
    double fontSize = 8.0;      // points, in the family every window uses
    WindowOpening opening = {};
};

// "#RRGGBB", or no colour for an empty text.
std::optional<Colour> designColour(std::string_view hex);

// Gives the window its design; every window has a fixed border. Controls made afterwards take its
// font.
void applyWindowDesign(WindowModel& window, const WindowDesign& design);

// Makes the rows' controls on the window; returns them in row order. Throws std::logic_error for
// a row the builder cannot make (a second window, a container that is not made yet).
std::vector<Control*> buildControls(WindowModel& window, std::span<const ControlRow> rows);

// Puts each row's caption (a text box's text) and enabled state back, as at opening.
void restoreOpeningState(std::span<Control* const> controls, std::span<const ControlRow> rows);

} // namespace sylvane
