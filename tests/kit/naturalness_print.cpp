// Fixed-width columns: the file name padded to 24 characters, each figure right-aligned in 13.
#include "naturalness_print.h"

#include <cmath>
#include <cstdio>

namespace kitcheck {
namespace {

std::string padded(std::string_view text, int width, bool left) {
    char buffer[128];
    // The precision of text.size() bounds the read, since a string_view need not end in a null;
    // left pads on the right, otherwise on the left, and output past 127 characters is cut off.
    std::snprintf(buffer, sizeof buffer, left ? "%-*.*s" : "%*.*s", width, int(text.size()),
                  text.data());
    return buffer;
}

} // namespace

std::string formatFigure(Feature feature, double value) {
    if (std::isnan(value)) return "-";
    char buffer[64];
    // The decimals come from the entry at the feature's enum value in featureColumns(), so
    // Feature::Kurtosis reads entry 3.
    std::snprintf(buffer, sizeof buffer, "%.*f", featureColumns()[std::size_t(feature)].decimals,
                  value);
    return buffer;
}

std::string naturalnessHeader() {
    std::string line =
        padded("file", 24, true) + padded("ch", 3, false) + padded("active_s", 9, false);
    for (const auto& column : featureColumns())
        line += padded(column.name, 13, false);
    return line;
}

std::string naturalnessLine(std::string_view file, int channels, const Naturalness& figures) {
    char active[32];
    std::snprintf(active, sizeof active, "%.2f", figures.activeSeconds);
    std::string line = padded(file, 24, true) + padded(std::to_string(channels), 3, false) +
                       padded(active, 9, false);
    for (const auto& column : featureColumns())
        line += padded(formatFigure(column.feature, figures[column.feature]), 13, false);
    return line;
}

} // namespace kitcheck
