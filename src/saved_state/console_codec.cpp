/*
 * Binds each row of a saved format to its console control once, then uses that binding three ways.
 * read() turns the controls' values into fields in line order. check() splits a line and tests
 * every field against its row's kind and control before anything changes. apply() puts the checked
 * fields onto the controls, run by run, in the format's order. A colour field holds either a
 * packed colour or, for formats that take them, a system colour's word, which colourOfWord()
 * decodes.
 */
#include "saved_state/console_codec.h"

#include "console/caption_colours.h"
#include "core/button.h"
#include "core/check_box.h"
#include "core/label.h"
#include "core/slider.h"
#include "core/text_box.h"
#include "core/window_model.h"
#include "saved_state/system_colour_table.h"

#include <limits>
#include <stdexcept>

namespace sylvane::saved_state {
namespace {

constexpr std::int64_t kLargestPackedColour = 0xFFFFFF;

// A slider or box field needs a control of that class, a colour field needs any control, and a
// word field needs none.
bool fits(FieldKind kind, Control* control) {
    switch (kind) {
    case FieldKind::Slider:
        return dynamic_cast<Slider*>(control);
    case FieldKind::CheckBox:
    case FieldKind::OnOffBox:
        return dynamic_cast<CheckBox*>(control);
    case FieldKind::Text:
        return dynamic_cast<TextBox*>(control);
    case FieldKind::BackColour:
    case FieldKind::TextColour:
        return control;
    case FieldKind::Word:
        return !control;
    }
    return false;
}

// The colour of a stored word: a packed colour, or where the format takes them a system colour's
// role.
std::optional<Colour> colourOfWord(std::int64_t word, bool systemColours) {
    // Without system colours a negative word still goes to fromPacked; check() keeps such words
    // out by holding colours to 0 through kLargestPackedColour.
    if (word >= 0 || !systemColours) return Colour::fromPacked(word);
    if (word < std::numeric_limits<std::int32_t>::min()) return std::nullopt;
    // The role is the word's 32-bit pattern less kSystemColourMark; only a result below
    // kSystemColourRoles names a role.
    const auto role = static_cast<std::uint32_t>(word) - kSystemColourMark;
    if (role >= static_cast<std::uint32_t>(kSystemColourRoles)) return std::nullopt;
    return systemColour(static_cast<int>(role));
}

Colour colourOf(const Field& field, bool systemColours) {
    // Used only on checked fields, where the text parses and the word names a colour, so neither
    // the dereference nor value() fails.
    return colourOfWord(*parseInteger(field.text), systemColours).value();
}

Field number(std::int64_t value) {
    return {std::to_string(value), false};
}

} // namespace

ConsoleCodec::ConsoleCodec(ControlLookup& console, const SavedFormat& format)
    : console_(console), format_(format) {
    for (const FieldRow& row : format.fields) {
        Control* control = row.control ? &console.at(*row.control) : nullptr;
        if (!fits(row.kind, control))
            throw std::logic_error("a saved field names a control of another kind: " +
                                   (control ? control->name() : std::string("none")));
        // fields_ keeps line order, so field number n is fields_[n - 1]. Each row pointer points
        // into the table that format.fields views, so that table must outlive the codec.
        fields_.push_back({&row, control});
    }
}

const Control* ConsoleCodec::controlOf(int number) const {
    // at() throws std::out_of_range for a number below 1 or past the last field.
    return fields_.at(static_cast<size_t>(number - 1)).control;
}

Field ConsoleCodec::readField(const BoundField& bound, const WordSource& word) const {
    // A control that keeps its default colour is written as the system's colour for its role.
    const auto colour = [&](std::optional<Colour> colour, int role) {
        // A control with its own colour is written packed; without system colours, a default
        // colour is written as Colour{}'s packed value.
        if (colour) return number(colour->packed());
        return number(format_.systemColours ? systemColourWord(role) : Colour{}.packed());
    };
    switch (bound.row->kind) {
    case FieldKind::Slider:
        return number(static_cast<Slider*>(bound.control)->value());
    case FieldKind::CheckBox:
        return number(static_cast<CheckBox*>(bound.control)->value());
    case FieldKind::OnOffBox:
        // Only a ticked box is on; a greyed one (2, which a settings file may leave) is written
        // as off, since a file that says 2 would be refused when it is loaded again.
        return number(static_cast<CheckBox*>(bound.control)->value() == CheckBox::kTicked
                          ? CheckBox::kTicked
                          : CheckBox::kClear);
    case FieldKind::BackColour:
        return colour(bound.control->backColour(), kButtonFaceRole);
    case FieldKind::TextColour:
        return colour(bound.control->foreColour(), kWindowTextRole);
    case FieldKind::Text:
        return {static_cast<TextBox*>(bound.control)->text(), true};
    case FieldKind::Word:
        // An empty WordSource throws std::bad_function_call when called, so read() and line() need
        // a source whenever the format has a word field.
        return {word(*bound.row), true};
    }
    throw std::logic_error("a saved field of no known kind");
}

std::vector<Field> ConsoleCodec::read(const WordSource& word) const {
    std::vector<Field> fields;
    for (const BoundField& bound : fields_)
        fields.push_back(readField(bound, word));
    return fields;
}

Result<void, Fault> ConsoleCodec::checkField(const BoundField& bound, int number,
                                             const Field& field) const {
    using enum Fault::Kind;
    const auto fault = [&](Fault::Kind kind, std::int64_t lowest = 0, std::int64_t highest = 0) {
        return Failure<Fault>{{kind, number, field, lowest, highest}};
    };
    const FieldKind kind = bound.row->kind;
    // Text and word fields need only their quotes; what they hold is not checked.
    if (kind == FieldKind::Text || kind == FieldKind::Word)
        return field.quoted ? Result<void, Fault>{} : fault(NotQuoted);
    if (kind == FieldKind::OnOffBox)
        return !field.quoted && (field.text == "0" || field.text == "1") ? Result<void, Fault>{}
                                                                         : fault(NotOnOff);
    const auto value = field.quoted ? std::nullopt : parseInteger(field.text);
    // A quoted number is never an integer here, and only an unquoted empty field counts as empty,
    // so "" gives NotInteger.
    if (!value) return fault(field.text.empty() && !field.quoted ? EmptyValue : NotInteger);
    const auto within = [&](std::int64_t lowest, std::int64_t highest) {
        // parseInteger clamps a number beyond 64 bits to the 64-bit extremes, so it lands out of
        // range as well.
        return *value >= lowest && *value <= highest ? Result<void, Fault>{}
                                                     : fault(OutOfRange, lowest, highest);
    };
    switch (kind) {
    case FieldKind::Slider: {
        const auto* slider = static_cast<const Slider*>(bound.control);
        return within(slider->minimum(), slider->maximum());
    }
    case FieldKind::CheckBox:
        return within(CheckBox::kClear, CheckBox::kGreyed);
    default: // a colour
        if (!format_.systemColours) return within(0, kLargestPackedColour);
        // A NotColour fault carries the packed range so the phrase can show it.
        return colourOfWord(*value, true) ? Result<void, Fault>{}
                                          : fault(NotColour, 0, kLargestPackedColour);
    }
}

Result<std::vector<Field>, Fault> ConsoleCodec::check(std::string_view text) const {
    auto split = splitLine(text, format_.grammar);
    if (!split) return Failure{split.error()};
    std::vector<Field>& fields = *split;
    const auto count = static_cast<int>(fields.size());
    if (fields.size() != fields_.size())
        return Failure<Fault>{{fields.size() < fields_.size() ? Fault::Kind::TooFewFields
                                                              : Fault::Kind::TooManyFields,
                               count}};
    // Fields are tested in line order, and the first fault ends the check.
    for (size_t i = 0; i < fields.size(); ++i)
        if (auto checked = checkField(fields_[i], static_cast<int>(i) + 1, fields[i]); !checked)
            return Failure{checked.error()};
    return std::move(fields);
}

void ConsoleCodec::put(const BoundField& bound, const Field& field) const {
    switch (bound.row->kind) {
    case FieldKind::Slider:
        // The cast to int cannot overflow, because check() held the value to the slider's own
        // range.
        static_cast<Slider*>(bound.control)->setValue(static_cast<int>(*parseInteger(field.text)));
        break;
    case FieldKind::CheckBox:
    case FieldKind::OnOffBox:
        static_cast<CheckBox*>(bound.control)
            ->setValue(static_cast<int>(*parseInteger(field.text)));
        break;
    case FieldKind::BackColour:
        // The colour first paints every control the back colour covers, and then the bound
        // control's own back colour is set.
        console::paintBack(console_, colourOf(field, format_.systemColours));
        bound.control->setBackColour(colourOf(field, format_.systemColours));
        break;
    case FieldKind::TextColour:
        console::paintText(console_, colourOf(field, format_.systemColours));
        break;
    case FieldKind::Text:
        static_cast<TextBox*>(bound.control)->setText(field.text);
        break;
    case FieldKind::Word:
        break; // its owner takes it
    }
}

void ConsoleCodec::apply(const std::vector<Field>& fields) const {
    // Runs follow format_.order, not line order. A field in no run is not put, and a field in two
    // runs is put twice.
    for (const FieldRun& run : format_.order)
        for (int number = run.first; number <= run.last; ++number)
            put(fields_.at(static_cast<size_t>(number - 1)),
                fields.at(static_cast<size_t>(number - 1)));
}

} // namespace sylvane::saved_state
