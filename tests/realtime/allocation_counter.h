// Counts heap allocations made by any thread while counting is on. The C library's malloc family
// is replaced in this executable (operator new goes through malloc), so nothing escapes it.
#pragma once

#include <cstdint>

namespace sylvane::testing {

void startCountingAllocations();
// Stops counting and gives the number of allocations since the start.
std::uint64_t stopCountingAllocations();

} // namespace sylvane::testing
