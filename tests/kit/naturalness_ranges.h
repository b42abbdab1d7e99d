// What real field recordings of each kind of sound measure, as ranges of the naturalness features,
// one table per category of sound. A category is enforced once its generator has been reworked to
// meet them; until then its figures are still measured and printed with every range they miss.
#pragma once

#include "naturalness.h"

#include <limits>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

namespace kitcheck {

inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

struct FeatureRange {
    Feature feature;
    double low, high; // inclusive; -kUnbounded or kUnbounded for a one-sided range
};

struct NaturalnessRow {
    std::string_view file;
    std::vector<FeatureRange> own; // ranges for this file beside its category's
};

struct NaturalnessCategory {
    std::string_view name;
    bool enforced;                    // a figure outside its range fails the check only when set
    std::vector<FeatureRange> shared; // ranges every file of the category must meet
    std::vector<NaturalnessRow> rows;
};

std::span<const NaturalnessCategory> naturalnessCategories();

// A file's ranges: its category's, then its own.
std::vector<FeatureRange> rangesOf(const NaturalnessCategory& category, const NaturalnessRow& row);

bool holds(const FeatureRange& range, double figure);

// Test output names a category by its name.
void PrintTo(const NaturalnessCategory& category, std::ostream* out);

} // namespace kitcheck
