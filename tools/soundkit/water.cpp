// Flowing water: a stream is a cloud of bubbles (van den Doel) with radii spread log-uniformly over
// about 1-11 mm, 100-2000 a second; the rate and both ends of the radius range drift slowly and
// independently, so the water surges and settles, gurgles low and trickles bright, over a pink bed
// band-passed 300 Hz-3 kHz. The river bed adds sparse bird calls.
#include "bird_calls.h"
#include "bubble.h"
#include "filters.h"
#include "recipe.h"
#include "reverb.h"
#include "spectrum.h"

#include <algorithm>
#include <cmath>

namespace soundkit {
namespace {

struct Stream {
    double fewestPerSecond, mostPerSecond;
    double bedLevel;
    double birdsPerSecond;
};

constexpr Stream kWaterFlow{300, 1500, 0.12, 0};
constexpr Stream kRiver{150, 900, 0.1, 0.12};

Samples stream(Random& random, std::size_t n, const Stream& stream) {
    const double seconds = double(n) / kRate;
    Samples out(n, 0.0f);
    // Three slow curves: how much water comes (the rate), and how far the radii reach at either
    // end, so that the stream now gurgles deep and now trickles bright.
    const Samples surge = smoothRandom(random, n, 0.1, 0.5);
    const Samples deep = smoothRandom(random, n, 0.05, 0.3);
    const Samples bright = smoothRandom(random, n, 0.05, 0.3);
    const double ratio = stream.mostPerSecond / stream.fewestPerSecond;
    for (double t = 0; t < seconds;) {
        const std::size_t i = frames(t) % n;
        const double mix01 = std::clamp(0.5 + 0.12 * surge[i], 0.0, 1.0);
        const double rate = stream.fewestPerSecond * std::pow(ratio, mix01);
        const double largest = 0.011 * std::exp(0.25 * std::clamp(double(deep[i]), -2.0, 2.0));
        const double smallest = 0.001 * std::exp(0.2 * std::clamp(double(bright[i]), -2.0, 2.0));
        // Small bubbles are the more common: a big one rings up to twenty times longer, and if
        // they were as many the stream would collapse into one low hum at its largest radius.
        const double radius =
            smallest * std::pow(largest / smallest, std::pow(random.uniform(), 1.5));
        // Big bubbles are louder, but less so than alone (r^1.5): the small ones break at the
        // surface, close to the ear, the big ones deeper in the water.
        // The drifting radius range changes the colour, not the level: a calm bed stays even.
        const double even = std::pow(largest / 0.011, -1.0);
        addBubble(out, t, radius,
                  even * std::pow(radius / 0.003, 0.8) * random.range(0.3, 1.0) * 0.05, true,
                  random.range(0.05, 0.2));
        t += random.exponential(1.0 / rate);
    }
    Samples bed = pinkNoise(random, n, 300, 3000);
    mix(out, bed, stream.bedLevel * rms(out) / std::max(rms(bed), 1e-9) * 1.0);
    if (stream.birdsPerSecond > 0)
        addBirdCalls(out, random,
                     {stream.birdsPerSecond, 2500, 4500, 2, 6, 0.06, 0.16, 0.3, 0.1, 0.25});
    reverberate(out, kForest, true);
    return out;
}

} // namespace

std::vector<SoundRecipe> waterRecipes() {
    return {
        {"\\flowater.wav", true, 60,
         [](Random& r, std::size_t n) { return stream(r, n, kWaterFlow); }},
        {"\\riverbrd.wav", true, 75, [](Random& r, std::size_t n) { return stream(r, n, kRiver); }},
    };
}

} // namespace soundkit
