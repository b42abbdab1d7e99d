// The order in which a person reads a window's controls: row by row from the top, left to right
// within a row. Controls belong to one row when their vertical centres lie within the height of
// the row's first control, so a box standing a few twips higher than its neighbours still reads
// with them. Tab follows this order.
#pragma once

#include "core/control.h"

#include <cstddef>
#include <vector>

namespace sylvane::ui {

// Indices into places, in reading order; controls at the same place keep their given order.
std::vector<std::size_t> readingOrder(const std::vector<Rect>& places);

} // namespace sylvane::ui
