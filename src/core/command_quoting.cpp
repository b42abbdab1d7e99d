/*
 * Quotes text as one command argument by putting a backslash before each quote and backslash. It
 * also reads such an argument back, starting at the index of its opening quote.
 */
#include "core/command_quoting.h"

namespace sylvane {

std::string quotedCommandArgument(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::optional<QuotedArgument> readQuotedCommandArgument(std::string_view text, std::size_t open) {
    QuotedArgument argument;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == '"') {
            argument.end = i + 1;
            return argument;
        }
        // A backslash stands for the character after it, whatever that is.
        if (text[i] == '\\' && ++i == text.size()) break;
        argument.text += text[i];
    }
    return std::nullopt;
}

} // namespace sylvane
