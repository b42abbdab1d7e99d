/*
 * Writes and reads the text of the settings line. formatLine joins values with commas and ends the
 * line with CR LF. splitLine cuts text into trimmed value texts, and parseInteger turns one value
 * text into a number.
 */
#include "settings/settings_line.h"

#include <charconv>
#include <limits>

namespace sylvane::settings {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string formatLine(std::span<const std::int32_t> values) {
    std::string line;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) line += ',';
        line += std::to_string(values[i]);
    }
    return line + "\r\n";
}

std::vector<std::string_view> splitLine(std::string_view text) {
    // Trailing spaces and line ends go first, so the CR LF that formatLine writes does not yield
    // an empty last value.
    while (!text.empty() && (isSpace(text.back()) || isLineEnd(text.back())))
        text.remove_suffix(1);
    std::vector<std::string_view> values;
    if (text.empty()) return values;
    size_t start = 0;
    // Runs to text.size() inclusive so the last value, which has no separator after it, is pushed
    // too: "1, 2\n" gives "1" and "2".
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != ',' && !isLineEnd(text[at])) continue;
        values.push_back(trimmed(text.substr(start, at - start)));
        // CR LF is one line end.
        if (at + 1 < text.size() && text[at] == '\r' && text[at + 1] == '\n') ++at;
        start = at + 1;
    }
    return values;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty()) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Clamping keeps a huge number an integer that every range check rejects, rather than
    // reporting it as not an integer.
    if (error == std::errc::result_out_of_range)
        return negative ? std::numeric_limits<std::int64_t>::min()
                        : std::numeric_limits<std::int64_t>::max();
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace sylvane::settings
