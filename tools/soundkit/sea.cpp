// The sea: surf, the gentle tide, waves with wind, and water lapping a shore. A breaking wave is an
// envelope (quadratic rise over 1.5-3 s, exponential decay over most of its period) applied to a
// dark layer (pink noise below 500 Hz), a crash layer (pink noise below 3 kHz, envelope squared)
// and foam (a cloud of small bubbles after the crash). Periods are drawn per wave and then scaled
// so that whole waves fill the loop exactly. Rows of the shore table give each bed its mix.
#include "bubble.h"
#include "filters.h"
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

// Start times of whole waves filling `seconds`.
std::vector<double> waveStarts(Random& random, double seconds, double shortest, double longest) {
    std::vector<double> periods;
    double total = 0;
    while (total < seconds - longest * 0.5) {
        periods.push_back(random.range(shortest, longest));
        total += periods.back();
    }
    std::vector<double> starts;
    double t = random.uniform() * seconds;
    for (double period : periods) {
        starts.push_back(t);
        t += period * seconds / total;
    }
    return starts;
}

// Adds one wave's envelope (peak `height`) into envelope, wrapping.
void addWaveEnvelope(std::span<float> envelope, double start, double period, double height,
                     Random& random) {
    const double rise = random.range(1.5, 3.0);
    const double decay = period * 0.8 / 4.0;
    Samples shape(frames(rise + period * 1.2));
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const double t = double(i) / kRate;
        shape[i] = float(t < rise ? std::pow(t / rise, 2.0) : std::exp(-(t - rise) / decay));
    }
    addAt(envelope, start, shape, height, true);
}

Samples seaBed(Random& random, std::size_t n, const Shore& shore) {
    const double seconds = double(n) / kRate;
    const auto starts = waveStarts(random, seconds, shore.shortestPeriod, shore.longestPeriod);
    Samples envelope(n, 0.0f);
    std::vector<double> heights;
    for (std::size_t w = 0; w < starts.size(); ++w) {
        const double next = w + 1 < starts.size() ? starts[w + 1] : starts[0] + seconds;
        heights.push_back(random.range(0.6, 1.0));
        addWaveEnvelope(envelope, starts[w], next - starts[w], heights.back(), random);
    }
    Samples out = pinkNoise(random, n, 25, 500);
    for (std::size_t i = 0; i < n; ++i)
        out[i] *= 0.25f + envelope[i];
    Samples crash = pinkNoise(random, n, 40, 3000);
    for (std::size_t i = 0; i < n; ++i)
        crash[i] *= envelope[i] * envelope[i];
    mix(out, crash, shore.crash);
    // Spray and fizz: bright noise that follows the wave a little late and lingers.
    Samples spray = pinkNoise(random, n, 1500, 8000);
    OnePole lag(0.4);
    Samples late = envelope;
    lag.runCircular(late);
    for (std::size_t i = 0; i < n; ++i)
        spray[i] *= late[i] * late[i];
    mix(out, spray, shore.crash * 0.12);
    // Foam: bubbles fizzing after each crash, thinning out as the water runs back.
    for (std::size_t w = 0; w < starts.size(); ++w) {
        const double peak = starts[w] + 2.2;
        for (double t = 0; t < 4.0;
             t += random.exponential(1.0 / (shore.foam * std::exp(-t / 1.2)))) {
            addBubble(out, peak + t, random.logUniform(0.0008, 0.004),
                      0.015 * heights[w] * std::exp(-t / 1.5), true);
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
