// Rain: light rain, the downpour, rain on a roof, rain with thunder and the thunder one-shot.
// Drops are a Poisson process of short symmetric impacts (about 0.5 ms) whose levels are
// heavy-tailed but capped at ten times the median, filtered by the surface they hit (leaves bright,
// ground dark); a few per cent of them also leave a bubble's plink. Rows of the rain table set the
// drop rate, the bed and the surfaces.
#include "bubble.h"
#include "filters.h"
#include "recipe.h"
#include "reverb.h"
#include "spectrum.h"
#include "thunder.h"

#include <algorithm>
#include <cmath>

namespace soundkit {
namespace {

struct Rain {
    double fewestDrops, mostDrops; // drops per second
    double plinkShare;             // share of drops that leave a bubble
    double bedLevel;               // hiss of countless far drops, relative to the near drops
    double runoff;                 // level of water running off, a dark gurgle
};

constexpr Rain kLightRain{300, 1000, 0.02, 0.35, 0.0};
constexpr Rain kDownpour{3000, 9000, 0.01, 1.3, 0.08};
constexpr Rain kStormRain{2000, 5000, 0.01, 1.0, 0.05};

// Levels with a heavy tail (Pareto, alpha 1.6), capped at ten times their median.
double dropLevel(Random& random) {
    constexpr double median = 1.5422; // 2^(1/1.6)
    return std::min(std::pow(1.0 - random.uniform(), -1.0 / 1.6), 10.0 * median);
}

// Two trains of impacts, one per surface, at a rate that drifts between the given bounds.
void addDrops(Samples& leaves, Samples& ground, Random& random, const Rain& rain) {
    const std::size_t n = leaves.size();
    const double seconds = double(n) / kRate;
    const Samples drift = smoothRandom(random, n, 0.02, 0.1);
    static const Samples impact = [] {
        Samples pulse(22);
        for (std::size_t i = 0; i < pulse.size(); ++i)
            pulse[i] = float(std::sin(kTwoPi * 0.5 * double(i) / 21.0));
        return pulse;
    }();
    const double ratio = rain.mostDrops / rain.fewestDrops;
    for (double t = 0; t < seconds;) {
        const double u = std::clamp(0.5 + 0.3 * drift[frames(t) % n], 0.0, 1.0);
        const double rate = rain.fewestDrops * std::pow(ratio, u);
        const double level = dropLevel(random) * (random.chance(0.5) ? 1 : -1);
        addAt(random.chance(0.6) ? leaves : ground, t, impact, level, true);
        if (random.chance(rain.plinkShare))
            addBubble(leaves, t, random.logUniform(0.0008, 0.003), 0.4 * std::fabs(level), true);
        t += random.exponential(1.0 / rate);
    }
}

Samples rainBed(Random& random, std::size_t n, const Rain& rain) {
    Samples leaves(n, 0.0f), ground(n, 0.0f);
    addDrops(leaves, ground, random, rain);
    Biquad::highpass(2000).runCircular(leaves);
    Biquad::lowpass(6000).runCircular(leaves);
    Biquad::lowpass(1500).runCircular(ground);
    Biquad::highpass(200).runCircular(ground);
    mix(leaves, ground, 0.25);
    const double drops = rms(leaves);
    Samples bed = shapedNoise(random, n, [](double hz) {
        if (hz < 400) return 0.0;
        return hz < 4000 ? 1.0 : 1.0 / std::sqrt(hz / 4000.0); // -3 dB per octave above 4 kHz
    });
    mix(leaves, bed, rain.bedLevel * drops);
    if (rain.runoff > 0) {
        Samples runoff = pinkNoise(random, n, 60, 500);
        mix(leaves, runoff, rain.runoff * drops);
    }
    Biquad::lowpass(9000).runCircular(leaves);
    reverberate(leaves, kOpenAir, true);
    return leaves;
}

// Inside under a metal roof: each drop rings a few panel modes (1-5 kHz, 20-80 ms); gutter drips
// plink now and then; everything heard through the roof is low-passed.
Samples rainOnRoof(Random& random, std::size_t n) {
    const double seconds = double(n) / kRate;
    Samples out(n, 0.0f);
    for (int panel = 0; panel < 12; ++panel) {
        Samples hits(n, 0.0f);
        for (double t = random.exponential(1.0 / 30); t < seconds;
             t += random.exponential(1.0 / 30))
            hits[frames(t) % n] += float(dropLevel(random));
        Samples rung(n, 0.0f);
        const int modes = random.integer(2, 4);
        for (int m = 0; m < modes; ++m) {
            Samples mode = hits;
            const double hz = random.logUniform(1000, 5000), ring = random.range(0.02, 0.08);
            Biquad::bandpass(hz, std::max(2.0, kTwoPi * 0.5 * hz * ring / 6.91)).runCircular(mode);
            mix(rung, mode, random.range(0.5, 1.0));
        }
        mix(out, rung, 1.0);
    }
    Biquad::lowpass(3500).runCircular(out);
    const double roof = rms(out);
    for (double t = random.exponential(0.8); t < seconds; t += random.exponential(0.8))
        addBubble(out, t, random.logUniform(0.002, 0.006), roof * random.range(1.5, 4), true);
    Samples bed = pinkNoise(random, n, 80, 2500);
    mix(out, bed, 0.6 * roof);
    reverberate(out, kRoom, true);
    return out;
}

Samples thunderWithRain(Random& random, std::size_t n) {
    Samples out = rainBed(random, n, kStormRain);
    normaliseRms(out, 0.05);
    const double seconds = double(n) / kRate;
    const std::array<Storm, 2> storms{{{0.8, 8.0}, {0.45, 7.0}}};
    double at = random.range(0, seconds);
    for (const Storm& storm : storms) {
        Samples thunder = renderThunder(random, storm);
        reverberate(thunder, kLake, false);
        addAt(out, at, thunder, 0.7, true);
        at += seconds / 2 + random.range(-10, 10);
    }
    return out;
}

Samples thunderOnce(Random& random, std::size_t) {
    Samples thunder = renderThunder(random, {0.5, 9.0});
    // Echoes from hills and clouds: a sparse, spiky convolution.
    Samples out(thunder.size() + frames(3.0), 0.0f);
    addAt(out, 0, thunder, 1.0, false);
    for (int e = 0; e < 8; ++e) {
        const double delay = random.range(0.3, 2.5);
        Samples echo = thunder;
        Biquad::lowpass(random.range(150, 300)).run(echo);
        addAt(out, delay, echo, 0.35 * std::exp(-delay), false);
    }
    reverberate(out, kLake, false);
    fadeEnds(out, 0.01, 1.0);
    return out;
}

} // namespace

std::vector<SoundRecipe> rainRecipes() {
    return {
        {"\\ltrain.wav", true, 60,
         [](Random& r, std::size_t n) { return rainBed(r, n, kLightRain); }},
        {"\\downpour.wav", true, 60,
         [](Random& r, std::size_t n) { return rainBed(r, n, kDownpour); }},
        {"\\rainroof.wav", true, 60, rainOnRoof},
        {"\\thunder_rain.wav", true, 120, thunderWithRain},
        {"\\thunderrumble2.wav", false, 0, thunderOnce},
    };
}

} // namespace soundkit
