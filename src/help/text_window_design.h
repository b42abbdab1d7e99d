// The design of a window that only shows fixed texts: its caption, client area and colours, where
// it opens, its labels (each with its place in twips, bold for a heading), decorative lines, an
// optional picture and the one "Close" button. The help, recording help and about windows are each
// one such design (help/help_windows_table.h); text_window.h builds a window model from it.
#pragma once

#include "core/control.h"
#include "core/window_model.h"

#include <optional>
#include <span>
#include <string_view>

namespace sylvane::help {

struct TextRow {
    Rect place;
    bool heading; // drawn bold
    std::string_view text;
};

struct PictureRow {
    std::string_view name;    // e.g. "Image1"
    Rect place;               // the picture is stretched over the whole place
    std::string_view literal; // a picture file of the program's folder, e.g. "\\about.jpg"
};

// A design names what sets its window apart; the rest is as most text windows have it.
struct TextWindowDesign {
    std::string_view name; // e.g. "Form3"
    std::string_view caption = {};
    Rect clientArea;
    std::string_view back = {};       // "#RRGGBB", or empty for the system's window colour
    std::string_view textColour = {}; // "#RRGGBB", or empty for the system's text colour
    double fontSize = 8.25;           // points; headings are the same size in bold
    WindowOpening opening = WindowOpening::centred();
    std::span<const TextRow> texts;   // top to bottom; named Label1, Label2, ... in this order
    std::span<const Rect> lines = {}; // from (left, top) to (left + width, top + height)
    std::string_view lineColour = {}; // "#RRGGBB"
    std::optional<PictureRow> picture = std::nullopt;
    Rect closeButton; // Command1 "Close"
};

inline constexpr std::string_view kCloseCaption = "Close";
inline constexpr std::string_view kCloseButtonName = "Command1";

} // namespace sylvane::help
