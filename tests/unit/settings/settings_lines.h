// Settings lines for the settings tests: the line of a console on its first run, written out by
// hand, and small helpers to take a line apart, change a value and put it in a file.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace sylvane::testing {

// A console as creation leaves it: back colour #8080FF, black captions, every frequency slider at
// 2000 (off), the volume sliders at 0, no box ticked.
inline const std::string kFirstRunLine =
    "16744576,0,"                                            // back colour, text colour
    "2000,2000,"                                             // HScroll1, HScroll2
    "2000,2000,2000,2000,2000,2000,2000,2000,2000,"          // HScroll4 to HScroll12
    "2000,2000,2000,2000,2000,2000,2000,2000,2000,"          // HScroll13 to HScroll21
    "0,0,0,"                                                 // HScroll3, HScroll22, scrlVol
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"                         // Check1 to Check15
    "2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,"     // HScroll23 to HScroll32
    "2000,2000,2000,2000,2000,2000,2000,2000,2000,2000\r\n"; // HScroll33 to HScroll42

// The values of a line written by the program, in order.
inline std::vector<std::string> valuesOf(std::string line) {
    if (line.ends_with("\r\n")) line.resize(line.size() - 2);
    std::vector<std::string> values;
    std::istringstream in(line);
    for (std::string value; std::getline(in, value, ',');)
        values.push_back(value);
    return values;
}

inline std::string joined(const std::vector<std::string>& values, const std::string& separator) {
    std::string line;
    for (size_t i = 0; i < values.size(); ++i)
        line += (i ? separator : "") + values[i];
    return line;
}

// The line with value `number` (1 to 60) replaced.
inline std::string withValue(const std::string& line, int number, const std::string& value) {
    auto values = valuesOf(line);
    values.at(static_cast<size_t>(number - 1)) = value;
    return joined(values, ",") + "\r\n";
}

inline std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeFile(const std::filesystem::path& path, const std::string& contents) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

} // namespace sylvane::testing
