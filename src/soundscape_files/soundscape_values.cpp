/*
 * Moves the console's state to and from a soundscape file's fields, guided by
 * soundscapeFieldTable. Each row of that table gives a field's one-based position, its kind and,
 * for most kinds, the control it maps to. readConsole builds one field per row in table order.
 * checkFields tests the count and then each field against its control. applyFields writes a
 * checked list back. applyFields uses wholeNumber and Colour::fromPacked without testing their
 * results, so it depends on checkFields having passed on the same fields first.
 */
#include "soundscape_files/soundscape_values.h"

#include "console/caption_colours.h"
#include "console/channel_table.h"
#include "console/console.h"
#include "console/random_sound_table.h"
#include "soundscape_files/soundscape_field_table.h"

#include <charconv>
#include <stdexcept>

namespace sylvane::soundscape_files {
namespace {

// The highest value a colour field accepts; checkNumber holds both colour fields to
// 0..kLargestColour.
constexpr long long kLargestColour = 0xFFFFFF;
// A field's text in a message is cut short: a file of another kind may hold anything.
constexpr size_t kShownLength = 24;

Control& control(Console& console, const FieldRow& row) {
    // Rows of a kind with no control of their own, such as the alarm state, must never reach here.
    if (!row.control) throw std::logic_error("a field without a control of its own");
    return console.at(*row.control);
}

template <typename T>
T& controlAs(Console& console, const FieldRow& row) {
    // A dynamic_cast to a reference throws std::bad_cast when the control is of another type.
    return dynamic_cast<T&>(control(console, row));
}

const FieldRow& rowOf(FieldKind kind) {
    // A linear search that returns the first row of the kind. fieldOf relies on it for kinds read
    // as a single field.
    for (const auto& row : soundscapeFieldTable())
        if (row.kind == kind) return row;
    throw std::logic_error("the field table has no row of a kind");
}

const LineField& fieldOf(const std::vector<LineField>& fields, FieldKind kind) {
    // row.field is one-based, so field 1 is index 0. at() throws std::out_of_range on a list that
    // is too short.
    return fields.at(static_cast<size_t>(rowOf(kind).field - 1));
}

// A decimal integer, with a minus sign when negative, and nothing else.
bool numberShaped(const LineField& field) {
    // Only one leading minus is skipped. "-" alone leaves no digits and is rejected, "+5" is
    // rejected, and "007" passes.
    const std::string_view digits =
        std::string_view(field.text).substr(field.text.starts_with('-') ? 1 : 0);
    return !field.quoted && !digits.empty() &&
           digits.find_first_not_of("0123456789") == std::string_view::npos;
}

// The value of a number-shaped field that fits a long long.
std::optional<long long> wholeNumber(const LineField& field) {
    if (!numberShaped(field)) return std::nullopt;
    long long number = 0;
    const char* end = field.text.data() + field.text.size();
    // from_chars fails on digits too many for a long long. A stop short of the end cannot follow
    // numberShaped, but it is treated as a failure as well.
    const auto [stop, error] = std::from_chars(field.text.data(), end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

Colour colourOf(const LineField& field) {
    // value() throws when fromPacked gives nothing. It is reached only for fields that checkNumber
    // held within 0..kLargestColour.
    return Colour::fromPacked(*wholeNumber(field)).value();
}

std::string describe(const FieldRow& row) {
    // A row's own wording wins. Otherwise the name comes from the slider table or the channel
    // table by matching the control.
    if (!row.what.empty()) return std::string(row.what);
    for (const auto& sound : console::randomSoundTable())
        if (row.control == Ctl::bankSlider(sound.bank, sound.row))
            return "the \"" + std::string(sound.caption) + "\" slider";
    for (const auto& channel : console::channelTable())
        if (row.control == Ctl::channel(channel.checkBox))
            return "the \"" + std::string(channel.caption) + "\" box";
    throw std::logic_error("a field the tables do not name");
}

std::string shown(const LineField& field) {
    std::string text =
        field.text.size() > kShownLength ? field.text.substr(0, kShownLength) + "..." : field.text;
    // Quoted texts keep their quotes, and an empty bare field is shown as "" so the sentence never
    // has a gap.
    if (field.quoted || text.empty()) text = '"' + text + '"';
    return text;
}

std::string problem(const FieldRow& row, const LineField& field, std::string_view wanted) {
    // The result has the shape: Field N (name) holds X, but it must be a whole number.
    return "Field " + std::to_string(row.field) + " (" + describe(row) + ") holds " + shown(field) +
           ", but " + std::string(wanted) + ".";
}

std::optional<std::string> checkNumber(const FieldRow& row, const LineField& field,
                                       long long lowest, long long highest) {
    // Shape is tested before range, so a text like "abc" gets the whole-number message, not a
    // range message.
    if (!numberShaped(field)) return problem(row, field, "it must be a whole number");
    // Digits too many for any number lie out of range as well.
    const auto number = wholeNumber(field);
    // A number too long for a long long comes back empty and is reported as out of range.
    if (!number || *number < lowest || *number > highest)
        return problem(row, field,
                       "it must lie between " + std::to_string(lowest) + " and " +
                           std::to_string(highest));
    return std::nullopt;
}

std::optional<std::string> checkField(Console& console, const FieldRow& row,
                                      const LineField& field) {
    switch (row.kind) {
    case FieldKind::Slider: {
        const auto& slider = controlAs<Slider>(console, row);
        // Each slider is held to its own minimum and maximum, read from the live control.
        return checkNumber(row, field, slider.minimum(), slider.maximum());
    }
    case FieldKind::CheckBox:
        // Only the exact bare texts "0" and "1" pass; "01" or a quoted "1" fail.
        if (field.quoted || (field.text != "0" && field.text != "1"))
            return problem(row, field, "it must be 0 or 1");
        return std::nullopt;
    case FieldKind::AlarmTime:
    case FieldKind::AlarmState:
        // Only the quotes are tested here; any text inside them passes.
        if (!field.quoted) return problem(row, field, "it must be a text in double quotes");
        return std::nullopt;
    case FieldKind::WindowBack:
    case FieldKind::CaptionText:
        return checkNumber(row, field, 0, kLargestColour);
    }
    // Reached only for a kind outside the enumerators handled above.
    return std::nullopt;
}

LineField readField(Console& console, const AlarmLink& alarm, const FieldRow& row) {
    // Numbers are written bare and texts quoted, which is the form checkField demands on reading.
    const auto number = [](long long value) { return LineField{std::to_string(value), false}; };
    switch (row.kind) {
    case FieldKind::Slider:
        return number(controlAs<Slider>(console, row).value());
    case FieldKind::CheckBox:
        return number(controlAs<CheckBox>(console, row).value());
    case FieldKind::AlarmTime:
        return {controlAs<TextBox>(console, row).text(), true};
    case FieldKind::AlarmState:
        return {alarm.armed() ? "ON" : "OFF", true};
    case FieldKind::WindowBack:
        // A control without a background colour writes the packed value of a default Colour.
        return number(control(console, row).backColour().value_or(Colour{}).packed());
    case FieldKind::CaptionText:
        return number(control(console, row).foreColour().value_or(Colour{}).packed());
    }
    throw std::logic_error("a field of no known kind");
}

// Writes the value of every field of a kind that goes straight onto its own control.
void putOntoControls(Console& console, const std::vector<LineField>& fields, FieldKind kind) {
    // Every table row of the given kind is written, in table order.
    for (const auto& row : soundscapeFieldTable()) {
        if (row.kind != kind) continue;
        const auto& field = fields[static_cast<size_t>(row.field - 1)];
        switch (kind) {
        case FieldKind::Slider:
            // The value came through checkNumber against this slider's range, so the dereference
            // finds a number.
            controlAs<Slider>(console, row).setValue(static_cast<int>(*wholeNumber(field)));
            break;
        case FieldKind::CheckBox:
            controlAs<CheckBox>(console, row).setValue(static_cast<int>(*wholeNumber(field)));
            break;
        case FieldKind::AlarmTime:
            controlAs<TextBox>(console, row).setText(field.text);
            break;
        case FieldKind::WindowBack:
            control(console, row).setBackColour(colourOf(field));
            break;
        case FieldKind::AlarmState:
        case FieldKind::CaptionText:
            // These kinds are applied in applyFields, through the caption painter and the alarm.
            throw std::logic_error("a field that is not a control's own value");
        }
    }
}

} // namespace

std::vector<LineField> readConsole(Console& console, const AlarmLink& alarm) {
    std::vector<LineField> fields;
    for (const auto& row : soundscapeFieldTable())
        fields.push_back(readField(console, alarm, row));
    return fields;
}

std::optional<std::string> checkFields(Console& console, const std::vector<LineField>& fields) {
    // The count is tested first, so every fields[row.field - 1] below stays in range.
    if (fields.size() != static_cast<size_t>(kFieldCount))
        return "The file has " + std::to_string(fields.size()) +
               " fields, but a soundscape file has " + std::to_string(kFieldCount) + ".";
    // Rows are tested in table order and the first failure is returned, so a file with several bad
    // fields reports only one.
    for (const auto& row : soundscapeFieldTable())
        if (auto wrong = checkField(console, row, fields[static_cast<size_t>(row.field - 1)]))
            return wrong;
    return std::nullopt;
}

void applyFields(Console& console, const AlarmLink& alarm, const std::vector<LineField>& fields) {
    // The order of these steps is the load order: each control reacts to its new value as it is
    // set.
    putOntoControls(console, fields, FieldKind::Slider);
    putOntoControls(console, fields, FieldKind::AlarmTime);
    putOntoControls(console, fields, FieldKind::WindowBack);
    putOntoControls(console, fields, FieldKind::CheckBox);
    console::paintCaptionsAndBoxes(console, colourOf(fieldOf(fields, FieldKind::CaptionText)),
                                   colourOf(fieldOf(fields, FieldKind::WindowBack)));
    // The alarm receives both texts together, the time as written and the state text.
    alarm.setFromFile(fieldOf(fields, FieldKind::AlarmTime).text,
                      fieldOf(fields, FieldKind::AlarmState).text);
    // The file holds no colour for the bank-2 sound names: they follow the bank-1 text colour.
    console::followBank1(console, 1);
}

} // namespace sylvane::soundscape_files
