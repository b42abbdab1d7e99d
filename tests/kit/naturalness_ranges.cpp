// The ranges of real recordings, category by category. Most come from measuring several field
// recordings of each kind after level matching; the onset ceilings of the sea and the centroid
// bands of rain and insects come from the sound design's objective checks, which were taken from
// real recordings too. Where only one real figure is known (the median kurtosis of fires,
// songbirds and hooves, the crest of a fire) the range is that figure halved to doubled for
// kurtosis and +-3 dB for crest. Where the issue of the kit's third pass gave only how far the
// second pass lay from real recordings level-matched (a band's share short by N dB), the range is
// the second pass's figure moved by N, +-6 dB.
#include "naturalness_ranges.h"

#include <cmath>

namespace kitcheck {
namespace {

using F = Feature;
constexpr double kInf = kUnbounded;

const std::vector<NaturalnessCategory> kCategories{
    {"sea",
     true,
     {{F::CentroidHz, 853, 1905},
      {F::Flatness, 0.055, 0.3},
      {F::LevelSpreadDb, 6.6, 12.7},
      {F::Modulation05To2, -14, -6},
      {F::OnsetsPerSecond, 0, 6.6}},
     {{"ocean2.wav", {}}, {"tidal.wav", {}}, {"wavdance.wav", {}}, {"waterlap_shore.wav", {}}}},
    {"streams",
     true,
     {{F::CentroidHz, 1267, 4085},
      {F::Flatness, 0.066, 0.32},
      {F::OnsetsPerSecond, 4, 13},
      {F::Kurtosis, 3, 11}},
     {{"flowater.wav", {}}, {"riverbrd.wav", {}}}},
    {"light rain and rain on the roof",
     true,
     {{F::OnsetsPerSecond, 0, 3.6},
      {F::Kurtosis, -kInf, 29},
      {F::CrestDb, 16, 23},
      {F::CentroidHz, 200, 3000}},
     {{"ltrain.wav", {}}, {"rainroof.wav", {}}}},
    {"downpour",
     true,
     {{F::Modulation2To8, -27, -9}, {F::OnsetsPerSecond, 0, 3.6}, {F::CentroidHz, 200, 3000}},
     {{"downpour.wav", {}}}},
    {"storm", true, {{F::CrestDb, 16, 23}}, {{"thunder_rain.wav", {}}}},
    {"fire",
     true,
     {{F::OnsetsPerSecond, 9, 16}, {F::Kurtosis, 11.5, 46}, {F::CrestDb, 14, 20}},
     {{"fire.wav", {}}}},
    {"insect and night beds",
     true,
     {{F::OnsetsPerSecond, 0, 8.8}, {F::Kurtosis, -kInf, 5}, {F::CentroidHz, 400, 4800}},
     {{"cricket2.wav", {}}, {"night.wav", {}}, {"jungle2.wav", {}}, {"swamp.wav", {}}}},
    {"songbirds",
     true,
     {{F::CentroidHz, 0, 4200},
      {F::Flatness, 0.001, 0.15},
      {F::Kurtosis, 9, 36},
      {F::Band800To3kDb, -25, -12}, // the songs lie above 3 kHz
      {F::Below200Db, -45, -30}},   // the wood's low rumble under them
     {{"sparrow.wav", {}},
      {"bird.wav", {}},
      {"bird1.wav", {}},
      {"bird3.wav", {}},
      {"bird4.wav", {}},
      {"birdies.wav", {}},
      {"nightengale.wav", {}}}},
    {"animal calls",
     true,
     {{F::Flatness, 0.004, 0.044}},
     {{"moo3.wav", {{F::CentroidHz, 488, kInf}}},
      {"horse.wav", {{F::Below200Db, -27, -15}}},    // a chest under the whinny
      {"sheep.wav", {{F::Band8kTo16kDb, -38, -26}}}, // breath up to 16 kHz
      // Barks with a body and without sharp peaks.
      {"dogbark1.wav",
       {{F::OnsetsPerSecond, 3.6, 9},
        {F::CentroidHz, 470, 1190},
        {F::CrestDb, 12, 14},
        {F::Below200Db, -27, -15},
        {F::Band200To800Db, -6, 0}}},
      {"PUPPY2.wav",
       {{F::CentroidHz, 470, 1190},
        {F::CrestDb, 12, 14},
        {F::Below200Db, -27, -15},
        {F::Band200To800Db, -6, 0}}},
      // Gulls call in runs.
      {"seagulls_waves.wav", {{F::CentroidHz, 1300, 1900}, {F::OnsetsPerSecond, 3, 6.5}}},
      {"seagull2.wav", {{F::CentroidHz, 1300, 1900}, {F::OnsetsPerSecond, 3, 6.5}}},
      {"rooster.wav", {}},
      {"bullfrog.wav", {{F::CentroidHz, 900, 2100}, {F::Kurtosis, 3, 16}}}, // croaks, not clicks
      {"crowcaw.wav", {{F::Flatness, 0.004, 0.012}}},                       // harsh but tonal caws
      {"cuckoo.wav", {{F::CentroidHz, 470, 570}}}}},
    {"thunder, foghorn, train, hooves and bells",
     true,
     {},
     {{"thunderrumble2.wav", {{F::Modulation05To2, -13, 0}}},
      {"foghornwav.wav", {{F::CentroidHz, 397, 452}, {F::OnsetsPerSecond, 0, 3}}}, // no buzz
      {"railroad.wav", {{F::CentroidHz, 632, 762}, {F::Below200Db, -47, -35}}},    // no rumble
      {"horse1.wav", {{F::Kurtosis, 8.5, 34}, {F::OnsetsPerSecond, 13.5, 16}}},    // a canter
      // A struck bell: a bright strike whose partials reach well above 3 kHz, then the hum.
      {"BIGBEN.wav", {{F::Band3kTo8kDb, -13, -1}, {F::Band8kTo16kDb, -30, -18}}}}},
    {"ship's and car horns",
     true,
     {},
     {{"boatairhorn2.wav", {{F::CentroidHz, 400, 450}, {F::Below200Db, -15, -3}}},
      {"car2.wav", {{F::CentroidHz, 500, 600}}}}},
    // Nearly pure hoots. The great horned owl (OWL2) hoots lower than the tawny owl; its pitch is
    // held by the kit checks' strongest peak.
    {"owl hoots",
     true,
     {{F::Flatness, 0, 0.001}},
     {{"owl.wav", {{F::CentroidHz, 430, 515}}}, {"OWL2.wav", {}}}},
    {"cicada", true, {{F::Below200Db, -40, -28}}, {{"CICADA3.wav", {}}}},
};

} // namespace

std::span<const NaturalnessCategory> naturalnessCategories() {
    return kCategories;
}

std::vector<FeatureRange> rangesOf(const NaturalnessCategory& category, const NaturalnessRow& row) {
    std::vector<FeatureRange> ranges = category.shared;
    ranges.insert(ranges.end(), row.own.begin(), row.own.end());
    return ranges;
}

bool holds(const FeatureRange& range, double figure) {
    return !std::isnan(figure) && figure >= range.low && figure <= range.high;
}

void PrintTo(const NaturalnessCategory& category, std::ostream* out) {
    *out << category.name;
}

} // namespace kitcheck
