// The one codec of the saved console: a format's fields read from the controls into a line, a
// line checked whole against the controls, and a checked line put onto the console in the
// format's order. Every field is checked before any is applied, so a bad line changes nothing;
// each control whose value changes then reacts as to the user.
#pragma once

#include "console/control_lookup.h"
#include "core/result.h"
#include "saved_state/saved_format.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sylvane {
class Control;
} // namespace sylvane

namespace sylvane::saved_state {

class ConsoleCodec {
  public:
    // Gives the text of a word field on saving.
    using WordSource = std::function<std::string(const FieldRow&)>;

    // Throws std::logic_error when a row names a control of another kind than its field's.
    ConsoleCodec(ControlLookup& console, const SavedFormat& format);

    const SavedFormat& format() const { return format_; }
    // The control field `number` (from 1) is read from; null for a word.
    const Control* controlOf(int number) const;

    std::vector<Field> read(const WordSource& word = {}) const;
    std::string line(const WordSource& word = {}) const { return joinLine(read(word)); }

    // The fields of a file's text when the line has the format's fields and each fits its
    // control; the first fault otherwise, the count of fields before any field.
    Result<std::vector<Field>, Fault> check(std::string_view text) const;

    // For fields that check() gave.
    void apply(const std::vector<Field>& fields) const;

  private:
    struct BoundField {
        const FieldRow* row;
        Control* control; // null for a word
    };

    Field readField(const BoundField& bound, const WordSource& word) const;
    Result<void, Fault> checkField(const BoundField& bound, int number, const Field& field) const;
    void put(const BoundField& bound, const Field& field) const;

    ControlLookup& console_;
    SavedFormat format_;
    std::vector<BoundField> fields_;
};

} // namespace sylvane::saved_state
