// Rain: light rain, the downpour, rain on a roof and rain with thunder.
// Drops are a Poisson process of short impacts whose levels are heavy-tailed but capped (at four
// times the median in light rain, so that thousands of small drops overlap into one patter with
// only the odd near drop standing out). Each drop lands on a surface and rings one of its bands:
// leaves are bright (2.5-8 kHz), puddles and paving brighter still and short, the ground dark; the
// shorter the impact, the higher it reaches. A few per cent of the drops also leave a bubble's
// plink. Under the near drops lies a soft bed of countless far ones, and a downpour adds the gurgle
// of water running off; heavy rain as a whole leans dark above 4 kHz, thickens and thins over a
// minute and surges in quick gusts. Rows of the rain table set the rate, the surfaces and the mix.
#include "bubble.h"
#include "filters.h"
#include "recipe.h"
#include "reverb.h"
#include "spectrum.h"
#include "thunder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace soundkit {
namespace {

// A surface the drops hit: its share of the drops, the band its rings spread over (split into a
// few filters so every drop sounds a little different), how sharp they ring, and how long its
// impacts last.
struct Surface {
    double share;
    double lowHz, highHz;
    double q;
    double shortestMs, longestMs;
    double level;
};

struct Rain {
    double fewestDrops, mostDrops; // drops per second
    std::array<Surface, 3> surfaces;
    double plinkShare; // share of drops that leave a bubble
    double bedLevel;   // hiss of countless far drops, relative to the near drops
    double bedTopHz;   // where the bed's -3 dB per octave tilt begins
    double runoff;     // level of water running off, a dark gurgle of bubbles
    // Heavy rain heard as a whole is darker than its single drops: above darkenHz everything
    // falls by darkenDbPerOctave more, so hours of it do not tire the ear.
    double darkenHz, darkenDbPerOctave;
    double swell;    // how far the shower thickens and thins: log gain, so 0.1 is about +-1 dB
    double levelCap; // the loudest drop against the median one
    double bedLowHz; // where the far rain's soft floor begins
    double surge;    // gusts driving sheets of rain, 2-8 times a second: log gain
};

constexpr Surface kLeaves{0.55, 2500, 8000, 2.5, 0.06, 0.2, 1.0};
constexpr Surface kGround{0.35, 500, 2200, 1.2, 0.2, 0.6, 0.9};
constexpr Surface kTwigs{0.10, 1500, 4000, 6.0, 0.08, 0.2, 0.7}; // small branches ring a little
constexpr Surface kPuddles{0.35, 3500, 9000, 1.5, 0.05, 0.15, 0.8};
constexpr Surface kPaving{0.25, 1200, 4000, 1.0, 0.1, 0.3, 0.8};

constexpr Surface kSoil{0.45, 250, 1500, 1.0, 0.3, 0.8, 1.3}; // soft ground, deep thuds
constexpr Surface kWetLeaves{0.45, 2000, 6000, 2.0, 0.08, 0.25, 0.8};
// clang-format off
constexpr Rain kLightRain{1500, 3000, {kWetLeaves, kSoil, kTwigs}, 0.02, 0.8, 3000, 0.0, 2500, 6.0,
                          0, 4.0, 120, 0};
constexpr Rain kDownpour{3000, 9000, {kLeaves, kPuddles, kPaving}, 0.01, 1.6, 3600, 0.12,
                         4000, 6.0, 0.1, 10.0, 400, 0.18};
constexpr Rain kStormRain{2000, 5000, {kLeaves, kPuddles, kPaving}, 0.01, 1.3, 4000, 0.08,
                          4000, 6.0, 0.1, 10.0, 400, 0.1};
// clang-format on

constexpr int kBandsPerSurface = 6;

// Levels with a heavy tail (Pareto, alpha 1.6), capped at `cap` times their median.
double dropLevel(Random& random, double cap = 10.0) {
    constexpr double median = 1.5422; // 2^(1/1.6)
    return std::min(std::pow(1.0 - random.uniform(), -1.0 / 1.6), cap * median);
}

// A symmetric impact (half a sine) of the given length, with unit area so short and long impacts
// carry the same low-frequency weight and differ in how high they reach.
Samples impactOf(double ms) {
    const auto length = std::max<std::size_t>(2, frames(ms / 1000.0));
    Samples pulse(length);
    double area = 0;
    for (std::size_t i = 0; i < length; ++i) {
        pulse[i] = float(std::sin(kTwoPi * 0.5 * (double(i) + 0.5) / double(length)));
        area += pulse[i];
    }
    for (float& v : pulse)
        v = float(v * 8.0 / area);
    return pulse;
}

// The band filters of one surface, log-spaced over its range.
double bandCentre(const Surface& surface, int band) {
    return surface.lowHz *
           std::pow(surface.highHz / surface.lowHz, (band + 0.5) / double(kBandsPerSurface));
}

// Drops at a rate drifting between the row's bounds, each into one band of one surface, then
// every band rung by its filter over the whole loop.
Samples nearDrops(Random& random, std::size_t n, const Rain& rain) {
    const double seconds = double(n) / kRate;
    std::vector<Samples> bands(rain.surfaces.size() * kBandsPerSurface, Samples(n, 0.0f));
    const Samples drift = smoothRandom(random, n, 0.02, 0.1);
    const double ratio = rain.mostDrops / rain.fewestDrops;
    Samples plinks(n, 0.0f);
    for (double t = 0; t < seconds;) {
        const double u = std::clamp(0.5 + 0.3 * drift[frames(t) % n], 0.0, 1.0);
        const double rate = rain.fewestDrops * std::pow(ratio, u);
        double pick = random.uniform();
        std::size_t s = 0;
        while (s + 1 < rain.surfaces.size() && pick >= rain.surfaces[s].share)
            pick -= rain.surfaces[s++].share;
        const Surface& surface = rain.surfaces[s];
        const double level = dropLevel(random, rain.levelCap) * (random.chance(0.5) ? 1 : -1);
        const Samples impact = impactOf(random.logUniform(surface.shortestMs, surface.longestMs));
        auto& band =
            bands[s * kBandsPerSurface + std::size_t(random.integer(0, kBandsPerSurface - 1))];
        addAt(band, t, impact, level * surface.level, true);
        if (random.chance(rain.plinkShare))
            addBubble(plinks, t, random.logUniform(0.0008, 0.003), 0.25 * std::fabs(level), true);
        t += random.exponential(1.0 / rate);
    }
    Samples out(n, 0.0f);
    for (std::size_t b = 0; b < bands.size(); ++b) {
        const Surface& surface = rain.surfaces[b / kBandsPerSurface];
        Biquad::bandpass(bandCentre(surface, int(b % kBandsPerSurface)), surface.q)
            .runCircular(bands[b]);
        mix(out, bands[b], 1.0);
    }
    mix(out, plinks, 1.0);
    return out;
}

// Water running off into gutters and drains: low bubbles, many and overlapping, over a dark
// rush, both swelling slowly.
Samples runoffOf(Random& random, std::size_t n) {
    const double seconds = double(n) / kRate;
    Samples out = pinkNoise(random, n, 80, 600);
    normaliseRms(out, 0.5);
    const Samples swell = smoothRandom(random, n, 0.05, 0.3);
    for (double t = 0; t < seconds;) {
        const double rate = 250.0 * std::exp(0.5 * swell[frames(t) % n]);
        addBubble(out, t, random.logUniform(0.003, 0.009), 0.04 * random.range(0.3, 1.0), true);
        t += random.exponential(1.0 / rate);
    }
    return out;
}

Samples rainBed(Random& random, std::size_t n, const Rain& rain) {
    Samples out = nearDrops(random, n, rain);
    const double drops = rms(out);
    const double top = rain.bedTopHz;
    const double floor = rain.bedLowHz;
    Samples bed = shapedNoise(random, n, [top, floor](double hz) {
        if (hz < floor) return std::pow(hz / floor, 2.0);               // a soft floor, not a wall
        const double tilt = hz < top ? 1.0 : 1.0 / std::sqrt(hz / top); // -3 dB per octave
        return tilt / (1.0 + std::pow(hz / 11000.0, 4.0));              // nothing harsh up top
    });
    // The far rain breathes a little as the shower thickens and thins.
    const Samples breath = smoothRandom(random, n, 0.03, 0.15);
    for (std::size_t i = 0; i < n; ++i)
        bed[i] *= float(1.0 + 0.15 * breath[i]);
    mix(out, bed, rain.bedLevel * drops);
    if (rain.runoff > 0) {
        Samples runoff = runoffOf(random, n);
        normaliseRms(runoff, 1.0);
        mix(out, runoff, rain.runoff * rms(out));
    }
    Biquad::lowpass(10000, 0.6).runCircular(out);
    if (rain.darkenDbPerOctave > 0) {
        const double from = rain.darkenHz, slope = rain.darkenDbPerOctave / 20.0;
        filterCircular(out, [from, slope](double hz) {
            return hz <= from ? 1.0 : std::pow(10.0, -slope * std::log2(hz / from));
        });
    }
    if (rain.swell > 0) {
        // Slow enough (a minute or more per swell) to feel like weather, not like a pulse.
        const Samples swell = smoothRandom(random, n, 0.015, 0.05);
        for (std::size_t i = 0; i < n; ++i)
            out[i] *= float(std::exp(rain.swell * swell[i]));
    }
    if (rain.surge > 0) {
        // Gusts drive the rain in sheets: quick surges of the whole shower.
        const Samples gusts = smoothRandom(random, n, 2.0, 8.0);
        const Samples strength = smoothRandom(random, n, 0.05, 0.3);
        for (std::size_t i = 0; i < n; ++i)
            out[i] *= float(std::exp(rain.surge * gusts[i] * (1.0 + 0.5 * std::tanh(strength[i]))));
    }
    reverberate(out, kOpenAir, true);
    return out;
}

// A panel of the metal roof: the two to four modes a drop sets ringing (1-5 kHz) and how long
// each rings (20-80 ms to silence).
struct Panel {
    int modes;
    std::array<double, 4> hz, ring;
};

Panel panelOf(Random& random) {
    Panel panel{random.integer(2, 4), {}, {}};
    for (int m = 0; m < panel.modes; ++m) {
        panel.hz[std::size_t(m)] = random.logUniform(1000, 5000);
        panel.ring[std::size_t(m)] = random.range(0.02, 0.08);
    }
    return panel;
}

// One drop striking a panel: a sub-millisecond tick, then the panel's modes ringing down. Where
// the drop lands sets how strongly each mode answers and nudges its pitch a little, so strikes
// on one panel are kin but never twins.
Samples strikeOn(const Panel& panel, Random& random) {
    const double longest = *std::max_element(panel.ring.begin(), panel.ring.begin() + panel.modes);
    Samples strike(frames(longest), 0.0f);
    const Samples tick = impactOf(random.range(0.2, 0.6));
    for (std::size_t i = 0; i < tick.size() && i < strike.size(); ++i)
        strike[i] = 0.05f * tick[i];
    for (int m = 0; m < panel.modes; ++m) {
        const double hz = panel.hz[std::size_t(m)] * random.range(0.99, 1.01);
        const double tau = panel.ring[std::size_t(m)] / 6.91; // ring = time to fall 60 dB
        const double answer = random.range(0.2, 1.0), phase = random.range(0, kTwoPi);
        const std::size_t length = std::min(strike.size(), frames(panel.ring[std::size_t(m)]));
        for (std::size_t i = 0; i < length; ++i) {
            const double t = double(i) / kRate;
            strike[i] += float(answer * std::sin(kTwoPi * hz * t + phase) * std::exp(-t / tau));
        }
    }
    return strike;
}

// The patter of the whole roof: countless drops on panels further off, each panel's hits rung by
// its modes as filters, too dense to tell apart.
Samples roofPatter(Random& random, std::size_t n) {
    const double seconds = double(n) / kRate;
    Samples out(n, 0.0f);
    for (int p = 0; p < 12; ++p) {
        Samples hits(n, 0.0f);
        for (double t = random.exponential(1.0 / 120); t < seconds;
             t += random.exponential(1.0 / 120))
            hits[frames(t) % n] += float(dropLevel(random, 3.0) * (random.chance(0.5) ? 1 : -1));
        const Panel panel = panelOf(random);
        for (int m = 0; m < panel.modes; ++m) {
            Samples mode = hits;
            const double hz = panel.hz[std::size_t(m)], ring = panel.ring[std::size_t(m)];
            Biquad::bandpass(hz, std::max(2.0, kTwoPi * 0.5 * hz * ring / 6.91)).runCircular(mode);
            mix(out, mode, random.range(0.5, 1.0));
        }
    }
    return out;
}

// Inside under a metal roof: the nearest drops strike the panels overhead one by one over the
// patter of the rest; gutter drips plink now and then and the gutter trickles; everything heard
// through the roof is low-passed.
Samples rainOnRoof(Random& random, std::size_t n) {
    const double seconds = double(n) / kRate;
    Samples out = roofPatter(random, n);
    normaliseRms(out, 1.0);
    Samples near(n, 0.0f);
    std::array<Panel, 6> overhead;
    for (Panel& panel : overhead)
        panel = panelOf(random);
    const Samples drift = smoothRandom(random, n, 0.02, 0.1);
    for (double t = 0; t < seconds;) {
        const Panel& panel = overhead[std::size_t(random.integer(0, int(overhead.size()) - 1))];
        const double level = dropLevel(random, 3.0) * (random.chance(0.5) ? 1 : -1);
        addAt(near, t, strikeOn(panel, random), level, true);
        t += random.exponential(1.0 / (250.0 * std::exp(0.3 * drift[frames(t) % n])));
    }
    normaliseRms(near, 1.0);
    mix(out, near, 0.7);
    // Through the roof the highs are softened, not gone: the tick of each drop still carries.
    Biquad::lowpass(7000).runCircular(out);
    const double roof = rms(out);
    for (double t = random.exponential(0.8); t < seconds; t += random.exponential(0.8))
        addBubble(out, t, random.logUniform(0.002, 0.006), roof * random.range(1.0, 2.5), true);
    Samples bed = pinkNoise(random, n, 80, 2500);
    mix(out, bed, 0.6 * roof);
    // The gutter overflowing at the corner: a low trickle under the patter.
    Samples gutter = runoffOf(random, n);
    normaliseRms(gutter, 1.0);
    mix(out, gutter, 0.25 * roof);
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
        // Heard through rain and from afar, the claps lose their spikes: a soft ceiling at
        // about twice the rumble's RMS lets the thunder roll rather than crack.
        const double knee = 2.0 * rms(thunder);
        for (float& v : thunder)
            v = float(knee * std::tanh(v / knee));
        addAt(out, at, thunder, 0.7, true);
        at += seconds / 2 + random.range(-10, 10);
    }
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
    };
}

} // namespace soundkit
