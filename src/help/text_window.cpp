#include "help/text_window.h"

#include "core/label.h"

#include <algorithm>
#include <string>

namespace sylvane::help {
namespace {

std::optional<Colour> designColour(std::string_view hex) {
    if (hex.empty()) return std::nullopt;
    return hexColour(hex);
}

// The family the console uses too; on Linux it resolves to a metric-compatible sans.
constexpr const char* kFontFamily = "Arial";

} // namespace

TextWindow::TextWindow(const TextWindowDesign& design)
    : WindowModel(std::string(design.name), design.clientArea), design_(design) {
    window().setCaption(std::string(design.caption));
    window().setBackColour(designColour(design.back));
    window().setForeColour(designColour(design.textColour));
    window().setFont(Font{kFontFamily, design.fontSize, false});
    setFixedBorder(true);
    setOpening(design.opening);

    if (design.picture) {
        picture_ =
            &make<PictureBox>(std::string(design.picture->name), design.picture->place, true);
    }
    int lineNumber = 0;
    for (const Rect& place : design.lines) {
        Line& line = make<Line>("Line" + std::to_string(++lineNumber), place);
        line.setForeColour(designColour(design.lineColour));
    }
    int labelNumber = 0;
    for (const TextRow& row : design.texts) {
        // A few labels of the design reach past the window's right edge; cut at it, their text
        // wraps where it can be read.
        Rect place = row.place;
        place.width = std::min(place.width, design.clientArea.width - place.left);
        Label& label = make<Label>("Label" + std::to_string(++labelNumber), place);
        label.setCaption(std::string(row.text));
        label.setForeColour(designColour(design.textColour));
        if (row.heading) label.setFont(Font{kFontFamily, design.fontSize, true});
        // A text longer than its label goes on in the lines below, inside the label's box.
        label.setWordWrap(!row.heading);
    }
    close_ = &make<Button>(std::string(kCloseButtonName), design.closeButton);
    close_->setCaption(std::string(kCloseCaption));
}

} // namespace sylvane::help
