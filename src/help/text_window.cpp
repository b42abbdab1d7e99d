#include "help/text_window.h"

#include "core/build_controls.h"

#include <algorithm>
#include <string>

namespace sylvane::help {

// The rows of a text window: the picture, the lines, one label per text, then "Close" on top.
// Their names are made here and copied into the controls.
TextWindow::TextWindow(const TextWindowDesign& design)
    : WindowModel(std::string(design.name), design.clientArea), design_(design) {
    applyWindowDesign(*this, {.caption = design.caption,
                              .back = design.back,
                              .fore = design.textColour,
                              .fontSize = design.fontSize,
                              .opening = design.opening});
    std::vector<std::string> names;
    names.reserve(design.lines.size() + design.texts.size());
    std::vector<ControlRow> rows;
    if (design.picture)
        rows.push_back({.kind = Control::Kind::PictureBox,
                        .name = design.picture->name,
                        .place = design.picture->place,
                        .stretch = true});
    for (const Rect& place : design.lines)
        rows.push_back({.kind = Control::Kind::Line,
                        .name = names.emplace_back("Line" + std::to_string(names.size() + 1)),
                        .place = place,
                        .fore = design.lineColour});
    const size_t linesNamed = names.size();
    for (const TextRow& text : design.texts) {
        // A few labels of the design reach past the window's right edge; cut at it, their text
        // wraps where it can be read.
        Rect place = text.place;
        place.width = std::min(place.width, design.clientArea.width - place.left);
        rows.push_back(
            {.kind = Control::Kind::Label,
             .name = names.emplace_back("Label" + std::to_string(names.size() - linesNamed + 1)),
             .caption = text.text,
             .place = place,
             .fore = design.textColour,
             .bold = text.heading,
             // A text longer than its label goes on in the lines below, inside the label's box.
             .wordWrap = !text.heading});
    }
    rows.push_back({.kind = Control::Kind::Button,
                    .name = kCloseButtonName,
                    .caption = kCloseCaption,
                    .place = design.closeButton});
    const std::vector<Control*> made = buildControls(*this, rows);
    if (design.picture) picture_ = static_cast<PictureBox*>(made.front());
    close_ = static_cast<Button*>(made.back());
}

} // namespace sylvane::help
