// The naturalness figures as text in fixed columns, one line per file, shared by kit_measure and
// the naturalness checks so both print the same table.
#pragma once

#include "naturalness.h"

#include <string>
#include <string_view>

namespace kitcheck {

// The column names: file, channels, active seconds, then one per feature.
std::string naturalnessHeader();

// A file's line; "-" stands for a figure that does not apply.
std::string naturalnessLine(std::string_view file, int channels, const Naturalness& figures);

// One figure as it is printed in its column.
std::string formatFigure(Feature feature, double value);

} // namespace kitcheck
