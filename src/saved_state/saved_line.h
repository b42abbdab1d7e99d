// The text of a saved console: one line of comma-separated fields, written with no spaces and
// ended by CR LF; a number is written in plain decimal, a text between double quotes exactly as it
// is (a double quote inside is not escaped, so a text holds none). Reading is more forgiving:
// blanks around a field are dropped and the line needs no line end. The two files differ in the
// rest, which their grammar says.
#pragma once

#include "core/result.h"
#include "saved_state/saved_fault.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sylvane::saved_state {

struct LineGrammar {
    // True: the text is one line of text, and a line end inside it or a control byte refuses it.
    // False: a line end stands for a comma, so a file written one value per line reads the same,
    // and blanks and line ends after the last field are nothing.
    bool oneLine = true;
    // A field that opens with a double quote is a text up to the next double quote, commas and
    // all; without, a double quote is a byte like any other.
    bool quotedTexts = true;
};

std::string joinLine(const std::vector<Field>& fields);
Result<std::vector<Field>, Fault> splitLine(std::string_view text, const LineGrammar& grammar);

// A decimal integer: an optional minus sign and digits, nothing else; nothing for any other text.
// A number beyond 64 bits gives the largest (or smallest) 64-bit value, outside every range.
std::optional<std::int64_t> parseInteger(std::string_view text);

} // namespace sylvane::saved_state
