// The text of a soundscape file: one line of comma-separated fields ended by CR LF. A number is
// written in plain decimal, a text between double quotes exactly as it is (a double quote inside
// is not escaped, so a text must hold none). Reading splits at commas outside quotes, takes a
// text without its quotes and accepts a line ended by LF alone or not ended at all.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sylvane::soundscape_files {

struct LineField {
    std::string text; // without its quotes
    bool quoted = false;
    friend bool operator==(const LineField&, const LineField&) = default;
};

// What keeps a file's text from being read as one line of fields: a sentence for the user.
struct LineProblem {
    std::string what;
};

std::string joinLine(const std::vector<LineField>& fields);
std::variant<std::vector<LineField>, LineProblem> splitLine(std::string_view contents);

} // namespace sylvane::soundscape_files
