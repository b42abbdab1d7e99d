/*
 * Splits a saved line into fields under a grammar, joins fields back into a line, and parses
 * decimal integers for the codec. splitLine() first refuses the text as a whole (binary, empty,
 * several lines), then walks it field by field, so a field's fault carries how many fields came
 * before it.
 */
#include "saved_state/saved_line.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace sylvane::saved_state {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// A control character other than a tab or a line end (a NUL byte most of all) means the file is
// not text at all; a file of another kind is told as that rather than by its first odd field.
bool looksBinary(std::string_view text) {
    return std::ranges::any_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // DEL counts as a control byte too.
        return (byte < 0x20 && !isLineEnd(c) && c != '\t') || byte == 0x7F;
    });
}

Failure<Fault> lineFault(Fault::Kind kind, size_t fieldsBefore = 0) {
    // The fault names the field being read, numbered from 1: a fault met after two complete fields
    // names field 3.
    return {{kind, static_cast<int>(fieldsBefore) + 1}};
}

} // namespace

std::string joinLine(const std::vector<Field>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        if (fields[i].quoted)
            line += '"' + fields[i].text + '"';
        else
            line += fields[i].text;
    }
    return line + "\r\n";
}

Result<std::vector<Field>, Fault> splitLine(std::string_view text, const LineGrammar& grammar) {
    using enum Fault::Kind;
    if (grammar.oneLine && looksBinary(text)) return lineFault(NotText);
    // Trailing line ends are always dropped; trailing blanks are dropped only when line ends stand
    // for commas.
    while (!text.empty() && (isLineEnd(text.back()) || (!grammar.oneLine && isBlank(text.back()))))
        text.remove_suffix(1);
    if (text.empty()) return lineFault(Empty);
    if (grammar.oneLine && std::ranges::any_of(text, isLineEnd)) return lineFault(SeveralLines);

    std::vector<Field> fields;
    size_t at = 0;
    while (true) {
        while (at < text.size() && isBlank(text[at]))
            ++at;
        Field field;
        if (grammar.quotedTexts && at < text.size() && text[at] == '"') {
            // Texts are not escaped, so a quoted text ends at the very next double quote.
            const size_t close = text.find('"', at + 1);
            if (close == std::string_view::npos) return lineFault(UnclosedQuote, fields.size());
            field.text = text.substr(at + 1, close - at - 1);
            field.quoted = true;
            at = close + 1;
            while (at < text.size() && isBlank(text[at]))
                ++at;
            // After the closing quote only blanks may follow, and then a comma or the end of the
            // text.
            if (at < text.size() && text[at] != ',') return lineFault(AfterQuote, fields.size());
        } else {
            size_t end = at;
            // Under the multi-line grammar a line end ends the field as a comma does; "a\r\n\r\nb"
            // gives a, an empty field and b.
            while (end < text.size() && text[end] != ',' && !isLineEnd(text[end]))
                ++end;
            std::string_view value = text.substr(at, end - at);
            // Leading blanks were skipped above, so only the trailing ones remain to trim.
            while (!value.empty() && isBlank(value.back()))
                value.remove_suffix(1);
            if (grammar.quotedTexts && value.find('"') != std::string_view::npos)
                return lineFault(StrayQuote, fields.size());
            field.text = value;
            at = end;
        }
        fields.push_back(std::move(field));
        // The loop ends only when a field reaches the end of the text, so a comma at the very end
        // leaves one more, empty field to read.
        if (at >= text.size()) break;
        // The separator: a comma, or a line end where the grammar lets one stand for a comma; CR
        // LF is one line end.
        at += text.substr(at, 2) == "\r\n" ? 2 : 1;
    }
    return fields;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    // A lone minus sign or an empty text is no number.
    if (digits.empty()) return std::nullopt;
    // Checking every character first leaves from_chars only digits and a leading minus sign, so
    // "+5" and " 5" are refused and "007" gives 7.
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        return negative ? std::numeric_limits<std::int64_t>::min()
                        : std::numeric_limits<std::int64_t>::max();
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace sylvane::saved_state
