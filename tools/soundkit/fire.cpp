// Fire: the crackling loop (the catalogue also fires the same file as a random sound). Three layers
// after Farnell: a hiss whose level flickers (noise above 1 kHz times a slow random curve to the
// fourth power), crackles (Poisson clusters of short band-passed noise bursts, brighter the longer
// they are, heavy-tailed levels) and the lapping of the flames (noise band-passed at 30 Hz and
// half-wave clipped).
#include "filters.h"
#include "loop_start.h"
#include "recipe.h"
#include "reverb.h"
#include "spectrum.h"

#include <algorithm>
#include <cmath>

namespace soundkit {
namespace {

constexpr double kCracklesPerSecond = 12.0; // clusters of 1-3 bursts, about 24 bursts a second
constexpr double kLoudestCrackle = 2.5;     // against the quietest
constexpr double kHissLevel = 0.035;        // against a crackle of the quietest level

void addCrackle(std::span<float> out, Random& random, double at, double gain, bool wrap) {
    const double ms = random.logUniform(1.0, 30.0);
    Samples burst(frames(ms / 1000.0 * 1.5) + 8);
    const double tau = ms / 1000.0 / 3.0;
    for (std::size_t i = 0; i < burst.size(); ++i)
        burst[i] = float(random.gauss() * std::exp(-double(i) / kRate / tau));
    Biquad band = Biquad::bandpass(std::min(1000.0 + 300.0 * ms, 5000.0), 1.2);
    band.run(burst);
    Biquad body = Biquad::bandpass(random.range(400, 900), 2.0);
    mix(burst, filtered(burst, body), 0.7);
    addAt(out, at, burst, gain, wrap);
}

// Heavy-tailed level (Pareto, alpha 2.2) clamped so no single crackle sets the file's level.
double crackleLevel(Random& random) {
    return std::min(std::pow(1.0 - random.uniform(), -1.0 / 2.2), kLoudestCrackle);
}

Samples fireLoop(Random& random, std::size_t n) {
    const double seconds = double(n) / kRate;
    Samples out(n, 0.0f);

    Samples hiss = shapedNoise(
        random, n, [](double hz) { return hz < 1000 ? 0.0 : 1.0 / (1.0 + hz / 6000.0); });
    // The hiss flickers with the flames but never stops.
    const Samples flicker = smoothRandom(random, n, 0.08, 1.0);
    for (std::size_t i = 0; i < n; ++i)
        hiss[i] *= float(std::exp(0.15 * flicker[i]));
    mix(out, hiss, kHissLevel);

    const Samples activity = smoothRandom(random, n, 0.02, 0.1);
    for (double t = random.exponential(0.3); t < seconds;) {
        const double rate = kCracklesPerSecond *
                            std::exp(0.1 * std::clamp(double(activity[frames(t) % n]), -2.0, 2.0));
        const int bursts = random.integer(1, 3);
        double at = t;
        for (int b = 0; b < bursts; ++b) {
            addCrackle(out, random, at, 0.35 * crackleLevel(random), true);
            at += random.range(0.005, 0.06);
        }
        t += random.exponential(1.0 / rate);
    }

    Samples lapping = shapedNoise(random, n, [](double hz) { return hz < 2000 ? 1.0 : 0.0; });
    Biquad::bandpass(30.0, 5.0).runCircular(lapping);
    normaliseRms(lapping);
    for (float& v : lapping)
        v = std::clamp(v, 0.0f, 0.9f);
    Biquad::highpass(25.0).runCircular(lapping);
    mix(out, lapping, 0.12);

    Samples roar = pinkNoise(random, n, 30, 400);
    const Samples breath = smoothRandom(random, n, 0.05, 0.4);
    for (std::size_t i = 0; i < n; ++i)
        roar[i] *= float(1.0 + 0.1 * breath[i]);
    mix(out, roar, 0.25);
    reverberate(out, kRoom, true);
    startInGap(out, 0.02, 0.4); // not in a crackle, so the first play starts softly
    return out;
}

} // namespace

std::vector<SoundRecipe> fireRecipes() {
    return {
        {"\\fire.wav", true, 60, fireLoop},
    };
}

} // namespace soundkit
