// The beds of the places and the one-shots' places. A bed is pink noise over the place's band, a
// hiss of leaves or spray above it at its own level, and a slow swell; its level is set against
// the loud frames of the sound (the 95th percentile of 46 ms frame levels), so that the floor of
// the finished file lies inside 30-50 dB below them: mostly 42 dB, below the measures' 40 dB gate;
// a summer wood hums louder under the cicada, as real recordings of one do. Under the songbirds the
// wood also rumbles low (wind in the trees, a road far off), 44 dB below the songs' loud frames:
// in recordings of songbirds in a wood the power below 200 Hz lies roughly 30-45 dB under the
// whole, far more than calls over a silent floor have.
#include "place.h"

#include "filters.h"
#include "reverb.h"
#include "spectrum.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>

namespace soundkit {
namespace {

constexpr double kNoRumble = std::numeric_limits<double>::infinity();

struct PlaceBed {
    double belowLoudDb;   // the bed's level under the sound's loud frames
    double lowHz, highHz; // the pink body of the bed
    double hiss;          // level of the 2-9 kHz hiss (leaves, spray) against the body
    double swell;         // depth of the slow swell, log gain
    Space space;          // the reflections that give the sound its tail
    // A low, steady rumble under the bed (wind in the trees, a road far off), its own level under
    // the sound's loud frames. Nearly all its power lies below 200 Hz, where a song has none: it
    // gives a recording in a wood its low band without lifting the quiet frames much.
    double rumbleBelowLoudDb = kNoRumble;
};

constexpr Space kFieldEcho{0.6, 0.08, 5000, 1.8};
constexpr Space kWoodEcho{0.9, 0.12, 4500, 1.3};
constexpr Space kRoomEcho{0.35, 0.12, 6000, 0.6};
constexpr Space kStreetEcho{0.8, 0.12, 4000, 1.5};
constexpr Space kWaterEcho{1.2, 0.12, 3500, 2.0};
// Thunder rolls on by itself: the storm adds no reflections of its own.
constexpr Space kStormEcho{0.8, 0.0, 400, 2.0};

const std::map<Place, PlaceBed> kBeds{
    {Place::Field, {42, 30, 1500, 0.1, 0.12, kFieldEcho}},
    {Place::Paddock, {46, 30, 1500, 0.1, 0.12, kFieldEcho}},
    {Place::Wood, {44, 40, 5000, 0.6, 0.12, kWoodEcho, 44}},
    {Place::Night, {42, 60, 2500, 0.15, 0.08, kWoodEcho}},
    {Place::Shore, {42, 60, 3000, 0.4, 0.15, kFieldEcho}},
    {Place::Lake, {42, 50, 2500, 0.2, 0.1, kWaterEcho}},
    {Place::Room, {42, 40, 1500, 0.08, 0.05, kRoomEcho}},
    {Place::Street, {42, 30, 1200, 0.1, 0.1, kStreetEcho}},
    {Place::Summer, {32, 20, 600, 0.1, 0.1, kWoodEcho}},
    {Place::Storm, {45, 20, 250, 0, 0.1, kStormEcho}},
    {Place::Harbour, {45, 40, 1000, 0, 0.1, kStreetEcho}},
};

const std::map<std::string, Place, std::less<>> kPlaces{
    {"\\cricketnight.wav", Place::Night},
    {"\\CICADA3.wav", Place::Summer},
    {"\\bullfrog.wav", Place::Lake},
    {"\\sparrow.wav", Place::Wood},
    {"\\bird.wav", Place::Wood},
    {"\\bird1.wav", Place::Wood},
    {"\\bird3.wav", Place::Wood},
    {"\\bird4.wav", Place::Wood},
    {"\\birdies.wav", Place::Wood},
    {"\\nightengale.wav", Place::Wood},
    {"\\seagulls_waves.wav", Place::Shore},
    {"\\seagull2.wav", Place::Shore},
    {"\\crowcaw.wav", Place::Field},
    {"\\birdflap.wav", Place::Field},
    {"\\owl.wav", Place::Night},
    {"\\OWL2.wav", Place::Night},
    {"\\loon.wav", Place::Lake},
    {"\\moo3.wav", Place::Field},
    {"\\sheep.wav", Place::Field},
    {"\\dogbark1.wav", Place::Street},
    {"\\PUPPY2.wav", Place::Room},
    {"\\rooster.wav", Place::Field},
    {"\\horse.wav", Place::Field},
    {"\\horse1.wav", Place::Paddock},
    {"\\DRIPS.wav", Place::Room},
    {"\\WHISKEY.wav", Place::Room},
    {"\\corkpop.wav", Place::Room},
    {"\\fishingreel.wav", Place::Lake},
    {"\\boatcreak.wav", Place::Harbour},
    {"\\BIGBEN.wav", Place::Street},
    {"\\cuckoo.wav", Place::Room},
    {"\\foghornwav.wav", Place::Harbour},
    {"\\boatairhorn2.wav", Place::Harbour},
    {"\\car2.wav", Place::Street},
    {"\\railroad.wav", Place::Field},
    {"\\ambulance.wav", Place::Street},
    {"\\outboard2.wav", Place::Lake},
    {"\\thunderrumble2.wav", Place::Storm},
};

double loudFramesDb(std::span<const float> x) {
    std::vector<double> levels;
    for (std::size_t start = 0; start + 2048 <= x.size(); start += 2048)
        levels.push_back(20 * std::log10(rms(x.subspan(start, 2048)) + 1e-12));
    if (levels.empty()) return 20 * std::log10(rms(x) + 1e-12);
    const auto k = std::size_t(0.95 * double(levels.size() - 1) + 0.5);
    std::nth_element(levels.begin(), levels.begin() + long(k), levels.end());
    return levels[k];
}

// A slow random swell of the given depth (log gain), then RMS 1.
void swellAndNormalise(Samples& x, Random& random, double depth) {
    const Samples swell = smoothRandom(random, x.size(), 0.05, 0.3);
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] *= float(std::exp(depth * std::clamp(double(swell[i]), -2.0, 2.0)));
    normaliseRms(x, 1.0);
}

Samples bedOf(const PlaceBed& place, Random& random, std::size_t n) {
    Samples bed = pinkNoise(random, n, place.lowHz, place.highHz);
    Samples hiss = pinkNoise(random, n, 2000, 9000);
    mix(bed, hiss, place.hiss);
    swellAndNormalise(bed, random, place.swell);
    return bed;
}

// Wind in the trees and a road far off: pink noise up to 150 Hz, swelling only a little.
Samples rumbleOf(Random& random, std::size_t n) {
    Samples rumble = pinkNoise(random, n, 25, 150);
    swellAndNormalise(rumble, random, 0.05);
    return rumble;
}

} // namespace

Place placeOf(std::string_view file) {
    const auto found = kPlaces.find(file);
    return found == kPlaces.end() ? Place::Field : found->second;
}

Samples setInPlace(Samples sound, Place place, Random& random) {
    const PlaceBed& bed = kBeds.at(place);
    const double seconds = double(sound.size()) / kRate;
    // Room for the quiet before and after the sound: enough that the bed alone fills more than the
    // quietest 5 % of the file, and for the tail to fall by about 40 dB.
    const double lead = 0.3 + 0.04 * seconds;
    const double trail = lead + 0.7 * bed.space.decaySeconds;
    Samples out(frames(lead), 0.0f);
    out.insert(out.end(), sound.begin(), sound.end());
    out.resize(out.size() + frames(trail), 0.0f);
    reverberate(std::span(out).subspan(frames(lead)), bed.space, false);
    const double loud = loudFramesDb(out);
    const auto layUnder = [&](Samples layer, double belowLoudDb) {
        fadeEnds(layer, 0.08, 0.15);
        mix(out, layer, std::pow(10.0, (loud - belowLoudDb) / 20.0));
    };
    layUnder(bedOf(bed, random, out.size()), bed.belowLoudDb);
    if (bed.rumbleBelowLoudDb != kNoRumble)
        layUnder(rumbleOf(random, out.size()), bed.rumbleBelowLoudDb);
    return out;
}

} // namespace soundkit
