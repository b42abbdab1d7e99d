// What keeps a saved file from being taken, as the codec finds it: the line cannot be split into
// fields, it has too few or too many, or a field does not fit its control. Each file words a fault
// in its own phrases (a line on stderr for the settings, a message for a soundscape): a phrase is
// a text with places for the fault's facts, filled in by worded().
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace sylvane::saved_state {

// A field as it stands in a file.
struct Field {
    std::string text; // without its quotes
    bool quoted = false;
    friend bool operator==(const Field&, const Field&) = default;
};

struct Fault {
    enum class Kind {
        Empty,         // the text holds no field at all
        NotText,       // a control byte: a file of another kind
        SeveralLines,  // a one-line file with a line end inside
        UnclosedQuote, // a field opens a double quote it never closes
        AfterQuote,    // a field has more after its closing double quote
        StrayQuote,    // a double quote inside an unquoted field
        TooFewFields,
        TooManyFields,
        EmptyValue, // nothing where a number belongs
        NotInteger, // something other than a decimal integer where one belongs
        OutOfRange, // an integer outside lowest to highest
        NotColour,  // an integer that is neither a packed colour nor a system colour's word
        NotOnOff,   // something other than 0 or 1 for a box that is clear or ticked
        NotQuoted,  // a text without its double quotes
    };
    Kind kind;
    // The field at fault, from 1; for the field counts, how many fields the line has.
    int field = 0;
    Field found = {}; // the field at fault as it stands in the file
    std::int64_t lowest = 0;
    std::int64_t highest = 0;

    // Whether the fault lies in a field of the format's own, one the line has in its place, rather
    // than in the line as a whole.
    bool inAField() const { return kind >= Kind::EmptyValue; }
};

// How a file words one kind of fault. In the text, {n} is the field's number (or the count of
// fields), {of} the count of fields the file should have, {name} the field's name, {text} the
// field as found (cut short, odd bytes shown as ?), {found} the same in double quotes where it was
// quoted or is empty, {lowest} and {highest} the range it missed.
struct Phrase {
    Fault::Kind kind;
    std::string_view text;
};

// The fault in the phrase the file gives for its kind. Throws std::logic_error when there is none:
// a file's phrases cover every fault its rows and its line can give.
std::string worded(const Fault& fault, std::span<const Phrase> phrases, std::string_view name,
                   int fieldCount);

} // namespace sylvane::saved_state
