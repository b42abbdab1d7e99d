/*
 * Builds a window's controls from its table of rows. Each row's kind picks a maker, and its place
 * is moved onto the window. The control is then made through the window model and given its
 * caption, colours, font, tool tip, visibility and accessibility. applyWindowDesign must run
 * before buildControls, because rows that change only size or boldness start from the window's
 * font. restoreOpeningState later pairs controls with rows by position.
 */
#include "core/build_controls.h"

#include "core/button.h"
#include "core/check_box.h"
#include "core/combo_box.h"
#include "core/label.h"
#include "core/picture_box.h"
#include "core/text_box.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace sylvane {
namespace {

// The family every window uses; on Linux it resolves to a metric-compatible sans.
constexpr const char* kFontFamily = "Arial";

using Make = Control& (*)(WindowModel&, const ControlRow&, Rect);

// Kinds that need nothing beyond a name and a place share this one maker.
template <typename T>
Control& plain(WindowModel& window, const ControlRow& row, Rect place) {
    return window.make<T>(std::string(row.name), place);
}
Control& slider(WindowModel& window, const ControlRow& row, Rect place) {
    return window.make<Slider>(std::string(row.name), place, row.range, row.value);
}
Control& pictureBox(WindowModel& window, const ControlRow& row, Rect place) {
    return window.make<PictureBox>(std::string(row.name), place, row.stretch);
}

// makerFor searches this list in order; a kind missing from it makes makerFor throw
// std::logic_error.
constexpr auto kMakers = std::to_array<std::pair<Control::Kind, Make>>({
    {Control::Kind::Label, plain<Label>},
    {Control::Kind::TextBox, plain<TextBox>},
    {Control::Kind::Button, plain<Button>},
    {Control::Kind::CheckBox, plain<CheckBox>},
    {Control::Kind::ComboBox, plain<ComboBox>},
    {Control::Kind::Line, plain<Line>},
    {Control::Kind::Frame, plain<Frame>},
    {Control::Kind::Slider, slider},
    {Control::Kind::PictureBox, pictureBox},
});

Make makerFor(const ControlRow& row) {
    for (const auto& [kind, make] : kMakers)
        if (kind == row.kind) return make;
    throw std::logic_error("no control of the kind of " + std::string(row.name));
}

// Places inside a frame are measured from the frame's corner; the model keeps them on the window.
Rect placeOnWindow(const WindowModel& window, const ControlRow& row) {
    Rect place = row.place;
    if (row.container.empty()) return place;
    // A frame must come earlier in the rows than the controls inside it, because it is found by
    // name among the controls already made.
    const Control* frame = window.findControl(row.container);
    if (!frame) throw std::logic_error("no frame " + std::string(row.container) + " yet");
    // Example: a row at left 10, top 20 inside a frame at left 100, top 50 lands at left 110, top
    // 70.
    place.left += frame->place().left;
    place.top += frame->place().top;
    return place;
}

void describe(Control& control, const ControlRow& row, const Font& windowFont) {
    control.setCaption(std::string(row.caption));
    control.setBackColour(designColour(row.back));
    control.setForeColour(designColour(row.fore));
    control.setToolTip(std::string(row.toolTip));
    if (!row.visible) control.setVisible(false);
    if (!row.enabled) control.setEnabled(false);
    // A row that sets neither size nor bold gets no setFont call. A bold row with size 0 takes the
    // window's point size (8.0 by default) in bold.
    if (row.fontSize > 0 || row.bold) {
        const double size = row.fontSize > 0 ? row.fontSize : windowFont.pointSize;
        control.setFont(Font{windowFont.family, size, row.bold});
    }
    // The cast is not checked, so only a row of the Label kind may set wordWrap.
    if (row.wordWrap) static_cast<Label&>(control).setWordWrap(true);
    if (!row.accessibleName.empty()) control.setAccessibleName(std::string(row.accessibleName));
    if (!row.accessibleText.empty())
        control.setAccessibleDescription(std::string(row.accessibleText));
}

} // namespace

std::optional<Colour> designColour(std::string_view hex) {
    // An empty text leaves the system colour in place. Any other text must be a valid "#RRGGBB",
    // or hexColour throws.
    if (hex.empty()) return std::nullopt;
    return hexColour(hex);
}

void applyWindowDesign(WindowModel& window, const WindowDesign& design) {
    window.window().setCaption(std::string(design.caption));
    window.window().setBackColour(designColour(design.back));
    window.window().setForeColour(designColour(design.fore));
    window.window().setFont(Font{kFontFamily, design.fontSize, false});
    window.setFixedBorder(true);
    window.setOpening(design.opening);
}

std::vector<Control*> buildControls(WindowModel& window, std::span<const ControlRow> rows) {
    std::vector<Control*> made;
    made.reserve(rows.size());
    for (const ControlRow& row : rows) {
        Control& control = makerFor(row)(window, row, placeOnWindow(window, row));
        describe(control, row, window.window().font());
        made.push_back(&control);
    }
    return made;
}

void restoreOpeningState(std::span<Control* const> controls, std::span<const ControlRow> rows) {
    for (size_t i = 0; i < rows.size() && i < controls.size(); ++i) {
        // A text box shows its text rather than its caption, so the row's caption is written there
        // instead.
        if (auto* box = dynamic_cast<TextBox*>(controls[i]))
            box->setText(std::string(rows[i].caption));
        else
            controls[i]->setCaption(std::string(rows[i].caption));
        controls[i]->setEnabled(rows[i].enabled);
    }
}

} // namespace sylvane
