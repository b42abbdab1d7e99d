// The rows of the preset table. "Fireside" leaves Owl2 (HScroll13) at 2000.
#include "presets/preset_table.h"

#include <array>

namespace sylvane::presets {
namespace {

// An empty span for the presets that tick no background channel (Woodland and Summer).
constexpr std::array<int, 0> kNoChecks{};

// Each slider array lists only the sliders set below kSliderOff; applyPreset finds them by number,
// so their order does not matter, and every slider left out goes to 2000. A stated size above the
// count of entries would add a {0, 0} setting.
constexpr std::array<SliderSetting, 7> kWoodlandSliders{
    {{15, 1980}, {16, 1970}, {17, 1990}, {18, 1980}, {19, 1985}, {34, 1990}, {39, 1985}}};

// The check arrays hold the n of Checkn and take their size from their initialisers. Country's
// single entry makes applyPreset write 1 to Check6 and 0 to the other fourteen.
constexpr std::array kCountryChecks{6};
constexpr std::array<SliderSetting, 7> kCountrySliders{
    {{16, 1670}, {17, 1920}, {18, 1940}, {19, 1930}, {21, 1910}, {37, 1980}, {39, 1975}}};

constexpr std::array kCoastalChecks{10};
constexpr std::array<SliderSetting, 7> kCoastalSliders{
    {{11, 1980}, {15, 1980}, {16, 1980}, {17, 1970}, {18, 1950}, {36, 1980}, {41, 1998}}};

constexpr std::array kWaterfallChecks{12};
constexpr std::array<SliderSetting, 6> kWaterfallSliders{
    {{15, 1980}, {16, 1970}, {17, 1985}, {18, 1975}, {35, 1910}, {39, 1835}}};

// Storm ticks two channels, Check8 and Check13.
constexpr std::array kStormChecks{8, 13};
constexpr std::array<SliderSetting, 6> kStormSliders{
    {{7, 1800}, {16, 1850}, {17, 1920}, {18, 1880}, {19, 1870}, {41, 1920}}};

constexpr std::array kTropicalChecks{2, 11};
constexpr std::array<SliderSetting, 4> kTropicalSliders{
    {{5, 1920}, {26, 1880}, {35, 1980}, {39, 1920}}};

constexpr std::array<SliderSetting, 7> kSummerSliders{
    {{5, 1890}, {8, 1910}, {9, 1920}, {16, 1980}, {17, 1970}, {28, 1870}, {39, 1825}}};

constexpr std::array kJungleChecks{2};
constexpr std::array<SliderSetting, 4> kJungleSliders{
    {{5, 1980}, {26, 1970}, {35, 1940}, {39, 1965}}};

constexpr std::array kStreamChecks{14};
constexpr std::array<SliderSetting, 6> kStreamSliders{
    {{16, 1700}, {17, 1780}, {18, 1720}, {19, 1760}, {34, 1900}, {39, 1830}}};

constexpr std::array kDownpourChecks{13, 15};
constexpr std::array<SliderSetting, 7> kDownpourSliders{
    {{16, 1710}, {17, 1920}, {18, 1970}, {19, 1925}, {27, 1830}, {39, 1930}, {41, 1910}}};

constexpr std::array kLakeChecks{9};
constexpr std::array<SliderSetting, 5> kLakeSliders{
    {{16, 1880}, {17, 1910}, {33, 1920}, {34, 1960}, {39, 1870}}};

constexpr std::array kFiresideChecks{1};
// Fireside is the only row that sets slider 2, Crickets, which applyPreset writes at the very end
// of the pass. No row sets slider 1, Fire.
constexpr std::array<SliderSetting, 4> kFiresideSliders{
    {{2, 1975}, {12, 1970}, {16, 1960}, {35, 1925}}};

// Rows run in panel order, row by row and left to right. Button numbers do not follow that order:
// Storm, at row 2 column 1, is Command4.
constexpr std::array<PresetRow, kPresetCount> kPresets{{
    {13, "Woodland", 1, 1, kNoChecks, kWoodlandSliders, "\\colouredleaves.jpg"},
    {14, "Country", 1, 2, kCountryChecks, kCountrySliders, "\\englishsheep.jpg"},
    {15, "Coastal", 1, 3, kCoastalChecks, kCoastalSliders, "\\thunder.gif"},
    {16, "Waterfall", 1, 4, kWaterfallChecks, kWaterfallSliders, "\\riverpool.jpg"},
    {4, "Storm", 2, 1, kStormChecks, kStormSliders, "\\lightning.jpg"},
    {6, "Tropical", 2, 2, kTropicalChecks, kTropicalSliders, "\\sunset.jpg"},
    {7, "Summer", 2, 3, kNoChecks, kSummerSliders, "\\countrylane.jpg"},
    {5, "Jungle", 2, 4, kJungleChecks, kJungleSliders, "\\sunsetwood.jpg"},
    {8, "Stream", 3, 1, kStreamChecks, kStreamSliders, "\\autumnstream.jpg"},
    {9, "Downpour", 3, 2, kDownpourChecks, kDownpourSliders, "\\raindrops.jpg"},
    {10, "Lake", 3, 3, kLakeChecks, kLakeSliders, "\\sunsetboat.jpg"},
    {11, "Fireside", 3, 4, kFiresideChecks, kFiresideSliders, "\\firepic.gif"},
}};

} // namespace

// The span covers a static array, so rows and their inner spans stay valid for the whole run.
// PresetPanel and MediaPlayer both keep references into it.
std::span<const PresetRow> presetTable() {
    return kPresets;
}

} // namespace sylvane::presets
