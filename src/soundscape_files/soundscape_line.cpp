/*
 * Turns a list of fields into one line of text and splits a file's contents back into fields,
 * giving either the fields or one sentence about the first problem found. splitLine first rejects
 * binary, empty and multi-line contents. It then walks the line once with a cursor. Each step
 * reads either a quoted text up to the next double quote or a bare run up to the next comma, and
 * drops the blanks around it. joinLine adds no blanks and no escapes.
 */
#include "soundscape_files/soundscape_line.h"

#include <algorithm>

namespace sylvane::soundscape_files {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// A control character other than a tab or a line end (a NUL byte most of all) means the file is
// not text at all; a file of another kind is told as that rather than by its first odd field.
bool looksBinary(std::string_view contents) {
    return std::ranges::any_of(contents, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // DEL (0x7F) counts as a control character too, so only tab, CR and LF are allowed below
        // printable ASCII.
        return (byte < 0x20 && !isLineEnd(c) && c != '\t') || byte == 0x7F;
    });
}

std::string fieldNumber(size_t index) {
    // Indexes count from zero but messages count from one: index 0 gives "Field 1".
    return "Field " + std::to_string(index + 1);
}

} // namespace

std::string joinLine(const std::vector<LineField>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        if (fields[i].quoted)
            line += '"' + fields[i].text + '"';
        else
            line += fields[i].text;
    }
    // The CR LF is added even for an empty list, which gives just "\r\n".
    return line + "\r\n";
}

std::variant<std::vector<LineField>, LineProblem> splitLine(std::string_view contents) {
    if (looksBinary(contents)) return LineProblem{"The file is not a text file."};
    // Trailing line ends are stripped first, so "1,2\r\n", "1,2\n" and "1,2\n\n" all become "1,2"
    // and are not taken for more than one line.
    while (!contents.empty() && isLineEnd(contents.back()))
        contents.remove_suffix(1);
    if (contents.empty()) return LineProblem{"The file is empty."};
    // Any CR or LF still present after the trim lies inside the text.
    if (std::ranges::any_of(contents, isLineEnd))
        return LineProblem{"The file has more than one line."};

    std::vector<LineField> fields;
    size_t at = 0;
    // Each pass makes exactly one field. "a,,b" gives an empty middle field, and a trailing comma
    // gives an empty last field, because the pass after it finds no text.
    while (true) {
        while (at < contents.size() && isBlank(contents[at]))
            ++at;
        LineField field;
        if (at < contents.size() && contents[at] == '"') {
            // Nothing escapes a quote, so the first double quote after the opening one closes the
            // text.
            const size_t close = contents.find('"', at + 1);
            if (close == std::string_view::npos)
                return LineProblem{fieldNumber(fields.size()) +
                                   " opens a double quote that is never closed."};
            field.text = contents.substr(at + 1, close - at - 1);
            field.quoted = true;
            at = close + 1;
            while (at < contents.size() && isBlank(contents[at]))
                ++at;
            // Only blanks may lie between a closing quote and the next comma or the end of the
            // line.
            if (at < contents.size() && contents[at] != ',')
                return LineProblem{fieldNumber(fields.size()) +
                                   " has more after its closing double quote."};
        } else {
            // find gives npos when no comma follows; min clamps that to the end of the line.
            const size_t end = std::min(contents.find(',', at), contents.size());
            std::string_view text = contents.substr(at, end - at);
            // Leading blanks were skipped above, so only trailing ones are cut here; blanks inside
            // the text stay.
            while (!text.empty() && isBlank(text.back()))
                text.remove_suffix(1);
            if (text.find('"') != std::string_view::npos)
                return LineProblem{fieldNumber(fields.size()) + " holds a stray double quote."};
            field.text = text;
            at = end;
        }
        fields.push_back(std::move(field));
        // The cursor reaches the end only when no comma followed this field; otherwise it sits on
        // the comma.
        if (at >= contents.size()) break;
        ++at; // the comma
    }
    return fields;
}

} // namespace sylvane::soundscape_files
