// The sea: surf, the gentle tide, waves with wind, and water lapping a shore. A breaking wave is an
// envelope (a rise over 1.2-3.5 s, slow or steep, then an exponential decay over half to all of
// its period) applied to a dark layer (pink noise below 500 Hz), a crash layer (pink noise below
// 3 kHz, envelope squared) and foam (a cloud of small bubbles after the crash). Periods, heights,
// envelope shapes, crash and foam are drawn per wave, with the odd set of bigger waves, and the
// periods then scaled so that whole waves fill the loop exactly. Rows of the shore table give each
// bed its mix.
#include "bubble.h"
#include "filters.h"
#include "loop_start.h"
#include "recipe.h"
#include "reverb.h"
#include "spectrum.h"

#include <algorithm>
#include <cmath>

namespace soundkit {
namespace {

struct Shore {
    double shortestPeriod, longestPeriod; // seconds between waves
    double crash;                         // level of the crash layer
    double foam;                          // bubbles per second at the height of the foam
    double wind;                          // level of the wind layer, 0 for none
};

constexpr Shore kSurf{6, 11, 0.22, 900, 0};
constexpr Shore kTide{8, 14, 0.2, 400, 0};
constexpr Shore kWindyWaves{6, 10, 0.4, 600, 0.6};

// One breaking wave: when it starts, how high it stands, how hard it crashes and how much foam
// it leaves, and the shape of its swell: how long it builds, whether it heaves up slowly
// (steepness near 1.5) or rears at the last moment (near 3), and how much of the time until the
// next wave it takes to wash out. Every wave differs, so no two crashes sound alike.
struct Wave {
    double start, height, crash, foam;
    double rise, steepness, washOut;
};

// Whole waves filling `seconds`. Periods spread log-uniformly over the row's range; now and then a
// set of three or four bigger, longer waves rolls in, as swell does.
std::vector<Wave> waves(Random& random, double seconds, double shortest, double longest) {
    std::vector<double> periods, heights;
    double total = 0;
    int setLeft = 0;
    while (total < seconds - longest * 0.5) {
        if (setLeft == 0 && random.chance(0.12)) setLeft = random.integer(3, 4);
        const bool inSet = setLeft > 0;
        setLeft = std::max(0, setLeft - 1);
        const double u = inSet ? random.range(0.5, 1.0) : random.uniform();
        periods.push_back(shortest * std::pow(longest / shortest, u));
        heights.push_back(inSet ? random.range(0.9, 1.1) : random.range(0.55, 0.9));
        total += periods.back();
    }
    std::vector<Wave> out;
    double t = random.uniform() * seconds;
    for (std::size_t w = 0; w < periods.size(); ++w) {
        out.push_back({t, heights[w], random.range(0.5, 1.4), random.range(0.4, 1.5),
                       random.range(1.2, 3.5), random.range(1.5, 3.0), random.range(0.5, 1.1)});
        t += periods[w] * seconds / total;
    }
    return out;
}

// Adds one wave's envelope (peak at its height) into envelope, wrapping; `period` is the time
// until the next wave.
void addWaveEnvelope(std::span<float> envelope, const Wave& wave, double period) {
    const double decay = period * wave.washOut / 4.0;
    Samples shape(frames(wave.rise + period * 1.2));
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const double t = double(i) / kRate;
        shape[i] = float(t < wave.rise ? std::pow(t / wave.rise, wave.steepness)
                                       : std::exp(-(t - wave.rise) / decay));
    }
    addAt(envelope, wave.start, shape, wave.height, true);
}

Samples seaBed(Random& random, std::size_t n, const Shore& shore) {
    const double seconds = double(n) / kRate;
    const auto sea = waves(random, seconds, shore.shortestPeriod, shore.longestPeriod);
    Samples envelope(n, 0.0f), crashing(n, 0.0f);
    for (std::size_t w = 0; w < sea.size(); ++w) {
        const double next = w + 1 < sea.size() ? sea[w + 1].start : sea[0].start + seconds;
        Samples one(n, 0.0f);
        addWaveEnvelope(one, sea[w], next - sea[w].start);
        mix(envelope, one, 1.0);
        mix(crashing, one, std::sqrt(sea[w].crash));
    }
    Samples out = pinkNoise(random, n, 25, 500);
    for (std::size_t i = 0; i < n; ++i)
        out[i] *= 0.3f + envelope[i];
    Samples crash = pinkNoise(random, n, 40, 3000);
    for (std::size_t i = 0; i < n; ++i)
        crash[i] *= crashing[i] * crashing[i];
    mix(out, crash, shore.crash);
    // Spray and fizz: bright noise that follows the crash a little late and lingers.
    Samples spray = pinkNoise(random, n, 1500, 8000);
    OnePole lag(0.4);
    Samples late = crashing;
    lag.runCircular(late);
    for (std::size_t i = 0; i < n; ++i)
        spray[i] *= late[i] * late[i];
    mix(out, spray, shore.crash * 0.12);
    // Foam: bubbles fizzing after each crash, thinning out as the water runs back.
    for (const Wave& wave : sea) {
        const double peak = wave.start + wave.rise, linger = 1.2 * wave.foam + 0.4;
        for (double t = 0; t < 4.0 * linger;
             t += random.exponential(1.0 / (shore.foam * wave.foam * std::exp(-t / linger)))) {
            addBubble(out, peak + t, random.logUniform(0.0008, 0.004),
                      0.015 * wave.height * std::exp(-t / (1.25 * linger)), true);
        }
    }
    if (shore.wind > 0) {
        Samples wind = pinkNoise(random, n, 30, 400);
        const Samples gust = smoothRandom(random, n, 0.05, 0.2);
        for (std::size_t i = 0; i < n; ++i)
            wind[i] *= float(std::exp(0.5 * gust[i]));
        // The whistle: a resonator about 30 Hz wide that follows the gust, louder in strong gusts.
        Svf whistle(16.0);
        Samples whistled(n);
        for (int pass = 0; pass < 2; ++pass) // the first pass settles the resonator
            for (std::size_t i = 0; i < n; ++i) {
                whistle.tune(450.0 + 150.0 * std::clamp(double(gust[i]), -2.0, 2.0));
                whistled[i] = whistle.bandpass(wind[i]) * float(2.0 * std::exp(0.25 * gust[i]));
            }
        mix(wind, whistled, 1.0);
        mix(out, wind, shore.wind);
    }
    Biquad::highpass(30.0).runCircular(out);
    startInGap(out, 0.5, 0.4); // between two crashes, where the sea is as loud going as coming
    return out;
}

// Small waves every 1.5-4 s: a splash (noise band-passed 0.3-2 kHz) with a handful of bubbles,
// then the darker backwash.
Samples lappingShore(Random& random, std::size_t n) {
    const double seconds = double(n) / kRate;
    Samples out = pinkNoise(random, n, 30, 400);
    for (float& v : out)
        v *= 0.06f;
    for (double t = random.uniform(); t < seconds; t += random.range(1.5, 4.0)) {
        const double size = random.range(0.5, 1.0);
        const double splash = random.range(0.25, 0.5);
        Samples wave(frames(splash + 1.6));
        for (std::size_t i = 0; i < wave.size(); ++i) {
            const double u = double(i) / kRate;
            const double env =
                u < splash ? std::sin(kTwoPi * 0.25 * u / splash) : std::exp(-(u - splash) / 0.18);
            wave[i] = float(random.gauss() * env);
        }
        Samples washed = wave;
        Biquad::highpass(300).run(wave);
        Biquad::lowpass(random.range(1500, 2200)).run(wave);
        Biquad::lowpass(2500).run(wave);
        addAt(out, t, wave, 0.35 * size, true);
        const int bubbles = random.integer(5, 30);
        for (int b = 0; b < bubbles; ++b)
            addBubble(out, t + splash * 0.6 + random.range(0, 0.3), random.logUniform(0.001, 0.005),
                      0.05 * size * random.range(0.3, 1.0), true);
        // Backwash: the same water, darker and slower, running back.
        Biquad::lowpass(350).run(washed);
        addAt(out, t + splash + 0.2, washed, 0.5 * size, true);
    }
    reverberate(out, kOpenAir, true);
    Biquad::highpass(40.0).runCircular(out);
    return out;
}

} // namespace

std::vector<SoundRecipe> seaRecipes() {
    return {
        {"\\ocean2.wav", true, 90, [](Random& r, std::size_t n) { return seaBed(r, n, kSurf); }},
        {"\\tidal.wav", true, 90, [](Random& r, std::size_t n) { return seaBed(r, n, kTide); }},
        {"\\wavdance.wav", true, 90,
         [](Random& r, std::size_t n) { return seaBed(r, n, kWindyWaves); }},
        {"\\waterlap_shore.wav", true, 60, lappingShore},
    };
}

} // namespace soundkit
