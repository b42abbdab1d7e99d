// Holds the kit's sounds to the ranges real recordings of their kind measure, one test per
// category. Every file's figures are printed, and every figure outside its range is named with
// the file, the feature and the range; it fails the test when its category is enforced and is
// reported as "would fail" otherwise. A file that cannot be read always fails.
#include "audio/catalogue_table.h"
#include "naturalness_print.h"
#include "naturalness_ranges.h"
#include "wave_file.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <string>

namespace kitcheck {
namespace {

std::string describe(std::string_view file, const FeatureRange& range, double figure) {
    std::ostringstream text;
    text << file << " " << featureName(range.feature) << " " << formatFigure(range.feature, figure)
         << " outside the real recordings' range ";
    if (range.low == -kUnbounded)
        text << "at most " << range.high;
    else if (range.high == kUnbounded)
        text << "at least " << range.low;
    else
        text << range.low << " to " << range.high;
    return text.str();
}

class KitNaturalness : public testing::TestWithParam<NaturalnessCategory> {};

TEST_P(KitNaturalness, MeasuresLikeRealRecordings) {
    const NaturalnessCategory& category = GetParam();
    std::cout << "[" << category.name << "] " << (category.enforced ? "enforced" : "not enforced")
              << "\n  " << naturalnessHeader() << "\n";
    std::vector<std::string> misses;
    for (const NaturalnessRow& row : category.rows) {
        Wave wave;
        try {
            wave = readWave(kitFolder() / row.file);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            continue;
        }
        const Naturalness figures = measureNaturalness(wave);
        std::cout << "  " << naturalnessLine(row.file, wave.channels, figures) << "\n";
        for (const FeatureRange& range : rangesOf(category, row))
            if (!holds(range, figures[range.feature]))
                misses.push_back(describe(row.file, range, figures[range.feature]));
    }
    for (const std::string& miss : misses) {
        if (category.enforced)
            ADD_FAILURE() << miss;
        else
            std::cout << "  would fail: " << miss << "\n";
    }
}

std::string categoryTestName(const testing::TestParamInfo<NaturalnessCategory>& info) {
    std::string name;
    for (char c : info.param.name)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryCategory, KitNaturalness,
                         testing::ValuesIn(naturalnessCategories().begin(),
                                           naturalnessCategories().end()),
                         categoryTestName);

TEST(KitNaturalnessTable, NamesOnlyCatalogueFilesEachOnce) {
    std::vector<std::string_view> seen;
    for (const NaturalnessCategory& category : naturalnessCategories())
        for (const NaturalnessRow& row : category.rows) {
            const auto catalogue = sylvane::audio::catalogue();
            EXPECT_TRUE(
                std::any_of(catalogue.begin(), catalogue.end(),
                            [&](const auto& entry) { return entry.file.substr(1) == row.file; }))
                << row.file << " (" << category.name << ") is not a catalogue file";
            EXPECT_EQ(std::count(seen.begin(), seen.end(), row.file), 0)
                << row.file << " stands in two rows";
            seen.push_back(row.file);
        }
}

} // namespace
} // namespace kitcheck
