// The sea: surf on a beach, the gentle sea lapping a sheltered shore and open water in the wind.
// What a listener hears of a breaking wave is mostly its wash: broadband noise reaching 10 kHz that
// bursts in as the wave breaks, churns (it swells and sags a few times a second as the water
// tumbles) and then runs out as fizzing foam, until the sea draws back and falls 25-35 dB quiet
// before the next wave. Under it a low roar rises and falls with the waves instead of droning on.
// Each wave draws its own height, build-up, steepness and run-out, now and then a set of bigger
// waves rolls in, and the periods are scaled so that whole waves fill the loop. Rows of the shore
// table give each bed its waves and wind.
#include "bubble.h"
#include "filters.h"
#include "loop_start.h"
#include "recipe.h"
#include "spectrum.h"

#include <algorithm>
#include <cmath>

namespace soundkit {
namespace {

struct Shore {
    double shortestPeriod, longestPeriod; // seconds between waves
    double shortestRise, longestRise;     // how long a wave builds before it breaks
    double burst;                         // how long the crash itself lasts (time constant)
    double runUp;                         // level of the wash running up after the crash
    double drawBack;                      // seconds the water takes to draw back before the next
    double washTopHz;                     // where the wash begins to fall (its brightness)
    double spray;                         // level of the hiss of spray on the crest
    double churn;                         // depth of the wash's tumbling, in log gain
    double roar;                          // level of the low roar against the wash
    double foam;                          // foam bubbles per second just after the break
    double floor;                         // the quiet sea between waves, against the mean
    double wind;                          // level of the wind, 0 for none
    double lowCutHz;                      // the waves hold nothing below this
    double distanceHz;                    // far waves lose their highs above this (0: near)
    double smallest = 0.7;                // the least wave's height against the largest
};

// Surf: plunging breakers on a beach, a wash every 6-11 s with a hiss of backwash over a roar.
constexpr Shore kSurf{6, 11, 0.8, 1.8, 0.3, 0.6, 1.7, 4000, 0.5, 0.3, 0.25, 1800, 0.08, 0, 30, 0};
// The gentle sea: small waves lapping a sheltered shore every few seconds, soft and bright, with
// no roar under them.
constexpr Shore kGentle{2,    5, 0.4,  0.8,  0.2, 0.9, 1.0, 3500, 0.5,
                        0.25, 0, 2500, 0.08, 0,   200, 0,   0.3};
// Open water under a steady wind with gusts: the waves further off, darker, the wind in front.
constexpr Shore kSeaWind{8,   13,  1.2, 2.2, 0.4,  0.7,  3.2, 3200,
                         0.3, 0.3, 0.3, 900, 0.02, 0.09, 30,  4000};

struct Wave {
    double start, height, rise, steepness, runOut; // runOut: the wash's decay against the period
};

// Whole waves filling `seconds`: periods log-uniform over the row's range, with the odd set of
// three or four bigger, longer waves, as swell brings.
std::vector<Wave> waves(Random& random, double seconds, const Shore& shore) {
    std::vector<double> periods, heights;
    double total = 0;
    int setLeft = 0;
    while (total < seconds - shore.longestPeriod * 0.5) {
        if (setLeft == 0 && random.chance(0.12)) setLeft = random.integer(3, 4);
        const bool inSet = setLeft > 0;
        setLeft = std::max(0, setLeft - 1);
        const double u = inSet ? random.range(0.5, 1.0) : random.uniform();
        periods.push_back(shore.shortestPeriod *
                          std::pow(shore.longestPeriod / shore.shortestPeriod, u));
        heights.push_back(inSet ? random.range(0.9, 1.0) : random.range(shore.smallest, 0.9));
        total += periods.back();
    }
    std::vector<Wave> out;
    double t = random.uniform() * seconds;
    for (std::size_t w = 0; w < periods.size(); ++w) {
        out.push_back({t, heights[w], random.range(shore.shortestRise, shore.longestRise),
                       random.range(1.5, 3.0), random.range(1.0, 2.0)});
        t += periods[w] * seconds / total;
    }
    return out;
}

// The envelopes of the sea, all wrapping round the loop: `swell` follows each wave as it builds
// and runs out (the roar), `wash` is the breaking water (zero until the wave breaks).
struct SeaEnvelopes {
    Samples swell, wash;
};

SeaEnvelopes envelopes(const std::vector<Wave>& sea, std::size_t n, const Shore& shore) {
    const double seconds = double(n) / kRate;
    SeaEnvelopes out{Samples(n, 0.0f), Samples(n, 0.0f)};
    for (std::size_t w = 0; w < sea.size(); ++w) {
        const Wave& wave = sea[w];
        const double next = w + 1 < sea.size() ? sea[w + 1].start : sea[0].start + seconds;
        const double period = next - wave.start, decay = period * wave.runOut;
        Samples swell(frames(period)), wash(swell.size());
        for (std::size_t i = 0; i < swell.size(); ++i) {
            const double t = double(i) / kRate, after = t - wave.rise;
            // The water draws back before the next wave builds: a short, deep lull.
            const double left = period - t;
            const double ebb = left >= shore.drawBack
                                   ? 1.0
                                   : std::pow(std::sin(0.25 * kTwoPi * left / shore.drawBack), 2.0);
            swell[i] = float(ebb * (after < 0 ? std::pow(t / wave.rise, wave.steepness)
                                              : std::exp(-after / decay)));
            // The break: a crash within a few tenths of a second that settles into the wash running
            // up the beach.
            const double crash = std::exp(-after / shore.burst);
            const double runUp = shore.runUp * std::exp(-after / decay);
            wash[i] = float(ebb * (after < 0 ? 0.1 * std::pow(t / wave.rise, 4.0 * wave.steepness)
                                             : (1.0 - std::exp(-after / 0.15)) * (crash + runUp)));
        }
        addAt(out.swell, wave.start, swell, wave.height, true);
        addAt(out.wash, wave.start, wash, wave.height, true);
    }
    return out;
}

Samples gustyWind(Random& random, std::size_t n) {
    Samples wind = pinkNoise(random, n, 150, 4000);
    const Samples gust = smoothRandom(random, n, 0.05, 0.2);
    for (std::size_t i = 0; i < n; ++i)
        wind[i] *= float(std::exp(1.0 * gust[i]));
    // The whistle: a resonator about 30 Hz wide that follows the gust, louder in strong gusts.
    Svf whistle(16.0);
    Samples whistled(n);
    for (int pass = 0; pass < 2; ++pass) // the first pass settles the resonator
        for (std::size_t i = 0; i < n; ++i) {
            whistle.tune(500.0 + 150.0 * std::clamp(double(gust[i]), -2.0, 2.0));
            whistled[i] = whistle.bandpass(wind[i]) * float(0.5 * std::exp(0.25 * gust[i]));
        }
    mix(wind, whistled, 1.0);
    return wind;
}

Samples seaBed(Random& random, std::size_t n, const Shore& shore) {
    const double seconds = double(n) / kRate;
    const auto sea = waves(random, seconds, shore);
    const SeaEnvelopes env = envelopes(sea, n, shore);

    // The wash: pink up to the row's top, then falling further to about 10 kHz.
    const double top = shore.washTopHz;
    Samples out = shapedNoise(random, n, [top](double hz) {
        const double low = std::pow(120.0 / std::max(hz, 1.0), 2.0);
        return 1.0 / std::sqrt(std::max(hz, 1.0) * (1.0 + low * low)) /
               std::sqrt(1.0 + std::pow(hz / top, 2.0)) / (1.0 + std::pow(hz / 11000.0, 4.0));
    });
    const Samples churn = smoothRandom(random, n, 0.6, 3.0);
    for (std::size_t i = 0; i < n; ++i)
        out[i] *= env.wash[i] * float(std::exp(shore.churn * churn[i]));
    // Spray: the hiss on the crest, only near the top of the break.
    Samples spray = pinkNoise(random, n, 2500, 10000);
    for (std::size_t i = 0; i < n; ++i)
        spray[i] *= env.wash[i] * env.wash[i] * float(std::exp(shore.churn * churn[i]));
    mix(out, spray, shore.spray);
    // The roar: dark water moving, following the swell and never quite still.
    Samples roar = pinkNoise(random, n, 30, 500);
    const Samples stir = smoothRandom(random, n, 0.2, 1.0);
    for (std::size_t i = 0; i < n; ++i)
        roar[i] *= env.swell[i] * float(std::exp(0.3 * stir[i]));
    mix(out, roar, shore.roar);
    // Foam: small bubbles fizzing after each break, thinning out as the water runs back.
    for (const Wave& wave : sea) {
        const double linger = 1.5 + wave.runOut;
        for (double t = 0; t < 3.0 * linger;
             t += random.exponential(1.0 / (shore.foam * std::exp(-t / linger)))) {
            addBubble(out, wave.start + wave.rise + t, random.logUniform(0.0006, 0.003),
                      0.02 * wave.height * random.range(0.2, 1.0) * std::exp(-t / linger), true);
        }
    }
    // The sea far off along the beach, heard in the lull.
    Samples far = pinkNoise(random, n, 150, 4000);
    mix(out, far, shore.floor * rms(out));
    for (int pass = 0; pass < 2; ++pass)
        Biquad::highpass(shore.lowCutHz).runCircular(out);
    if (shore.distanceHz > 0) Biquad::lowpass(shore.distanceHz).runCircular(out);
    if (shore.wind > 0) {
        Samples wind = gustyWind(random, n);
        mix(out, wind, shore.wind * rms(out));
    }
    startInGap(out, 0.5, 0.4); // between two waves, where the sea is as loud going as coming
    return out;
}

} // namespace

std::vector<SoundRecipe> seaRecipes() {
    return {
        {"\\ocean2.wav", true, 90, [](Random& r, std::size_t n) { return seaBed(r, n, kSurf); }},
        {"\\tidal.wav", true, 90, [](Random& r, std::size_t n) { return seaBed(r, n, kGentle); }},
        {"\\wavdance.wav", true, 90,
         [](Random& r, std::size_t n) { return seaBed(r, n, kSeaWind); }},
    };
}

} // namespace soundkit
