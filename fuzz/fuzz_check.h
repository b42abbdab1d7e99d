// What the fuzz targets use to tell a broken promise: the reason on stderr, then an abort, which
// libFuzzer reports as a crash and keeps the input for.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace sylvane::fuzz {

inline void require(bool holds, const std::string& what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what.c_str());
    std::abort();
}

// Two pictures of the program that must be equal; the first line that differs is told.
inline void requireSame(const std::vector<std::string>& before,
                        const std::vector<std::string>& after, const std::string& what) {
    if (before == after) return;
    std::string first = "the pictures differ in length";
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i] != after[i]) {
            first = "\"" + before[i] + "\" became \"" + after[i] + "\"";
            break;
        }
    require(false, what + ": " + first);
}

} // namespace sylvane::fuzz
