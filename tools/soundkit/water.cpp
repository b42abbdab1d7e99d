// Flowing water: a babble of small bubbles (van den Doel) with radii of 0.4-5 mm, so that it
// sits at 0.6-8 kHz, hundreds a second, the small ones the more common; over it splashes, where
// the water breaks over a stone: a short burst of bright noise with a few bubbles, at a few to a
// dozen a second with heavy-tailed levels, so the ear catches single ones; under both a soft
// bright rush. The bubble rate, the radius range and the splash rate drift slowly and
// independently, so the water now gurgles and now trickles. The river bed adds sparse bird calls.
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
    double fewestPerSecond, mostPerSecond; // bubbles
    double smallest, largest;              // bubble radii, metres
    double splashesPerSecond;
    double splashLevel, rushLevel; // against the babble
    double birdsPerSecond;
    double birdLevel; // the loudest note against the water's RMS
    double rushLowHz, rushHighHz;
};

// A brook over pebbles: small bubbles, bright and busy, nothing else.
constexpr Stream kWaterFlow{500, 1800, 0.0003, 0.0025, 10, 0.9, 0.3, 0, 0, 1000, 10000};
// A river: more water, larger and deeper bubbles over a broad rush, and songbirds on the bank
// clearly on top, several calls every ten seconds.
constexpr Stream kRiver{250, 900, 0.0006, 0.006, 6, 0.6, 0.8, 0.45, 7.0, 300, 5000};

// Heavy-tailed level (Pareto, alpha 2.5) clamped at three times its least.
double eventLevel(Random& random) {
    return std::min(std::pow(1.0 - random.uniform(), -1.0 / 2.5), 3.0);
}

Samples babble(Random& random, std::size_t n, const Stream& stream) {
    const double seconds = double(n) / kRate;
    Samples out(n, 0.0f);
    const Samples surge = smoothRandom(random, n, 0.1, 0.5);
    const Samples reach = smoothRandom(random, n, 0.05, 0.3);
    const double ratio = stream.mostPerSecond / stream.fewestPerSecond;
    for (double t = 0; t < seconds;) {
        const std::size_t i = frames(t) % n;
        const double rate =
            stream.fewestPerSecond * std::pow(ratio, std::clamp(0.5 + 0.2 * surge[i], 0.0, 1.0));
        const double largest =
            stream.largest * std::exp(0.25 * std::clamp(double(reach[i]), -2.0, 2.0));
        const double radius =
            stream.smallest * std::pow(largest / stream.smallest, std::pow(random.uniform(), 2.0));
        addBubble(out, t, radius, std::pow(radius / 0.002, 0.5) * random.range(0.3, 1.0), true,
                  random.range(0.05, 0.3));
        t += random.exponential(1.0 / rate);
    }
    return out;
}

// Water breaking over stones: bright bursts of 5-40 ms, each with a few bubbles.
Samples splashes(Random& random, std::size_t n, const Stream& stream) {
    const double seconds = double(n) / kRate;
    Samples out(n, 0.0f);
    const Samples drift = smoothRandom(random, n, 0.03, 0.2);
    for (double t = random.uniform(); t < seconds;) {
        const double level = eventLevel(random);
        const double ms = random.logUniform(5, 40);
        Samples burst(frames(ms / 1000.0 * 3.0));
        for (std::size_t i = 0; i < burst.size(); ++i)
            burst[i] = float(random.gauss() * std::exp(-double(i) / kRate / (ms / 1000.0 / 2.0)));
        Biquad::highpass(random.range(700, 1500)).run(burst);
        Biquad::lowpass(random.range(4000, 8000)).run(burst);
        addAt(out, t, burst, level, true);
        for (int b = random.integer(1, 5); b > 0; --b)
            addBubble(out, t + random.exponential(0.01), random.logUniform(0.0005, 0.003),
                      0.3 * level * random.range(0.3, 1.0), true, random.range(0.1, 0.4));
        const double rate = stream.splashesPerSecond *
                            std::exp(0.3 * std::clamp(double(drift[frames(t) % n]), -2.0, 2.0));
        t += random.exponential(1.0 / rate);
    }
    return out;
}

Samples stream(Random& random, std::size_t n, const Stream& stream) {
    Samples out = babble(random, n, stream);
    normaliseRms(out);
    Samples splash = splashes(random, n, stream);
    normaliseRms(splash);
    mix(out, splash, stream.splashLevel);
    Samples rush = pinkNoise(random, n, stream.rushLowHz, stream.rushHighHz);
    mix(out, rush, stream.rushLevel);
    if (stream.birdsPerSecond > 0) {
        // The birds sing from the bank, their loudest notes about as loud as the water's mean.
        Samples birds(n, 0.0f);
        addBirdCalls(birds, random,
                     {stream.birdsPerSecond, 2500, 4500, 2, 6, 0.06, 0.16, 0.3, 0.4, 1.0});
        float loudest = 1e-9f;
        for (float v : birds)
            loudest = std::max(loudest, std::fabs(v));
        mix(out, birds, stream.birdLevel * rms(out) / loudest);
    }
    reverberate(out, kForest, true);
    Biquad::highpass(80.0).runCircular(out);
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
