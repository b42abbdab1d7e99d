// How a text command carries an argument that may hold any character a file name may (blanks,
// tabs, double quotes, backslashes, letters of any language): in double quotes, with a backslash
// before each double quote and each backslash inside. The program that writes a command and the
// device that reads it both use these two functions, so every name comes through as it was.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sylvane {

// text in double quotes, escaped as above.
std::string quotedCommandArgument(std::string_view text);

struct QuotedArgument {
    std::string text;  // the argument as it was before it was quoted
    std::size_t end{}; // the index just after the closing quote
};

// The quoted argument whose opening quote is at text[open]; nothing when no closing quote follows.
std::optional<QuotedArgument> readQuotedCommandArgument(std::string_view text, std::size_t open);

} // namespace sylvane
