// Water lapping a shore: small waves every 2-4.5 s, each a splash of bright broadband noise with a
// handful of bubbles, then the backwash hissing back over sand and pebbles, darker and slower,
// and between waves the lake is nearly still. Sizes and gaps are drawn per wave.
#include "bubble.h"
#include "filters.h"
#include "recipe.h"
#include "reverb.h"
#include "spectrum.h"

#include <cmath>

namespace soundkit {
namespace {

// One lap: the splash rising over `splash` seconds and the backwash running out after it.
Samples lapOf(Random& random, double splash, double backwash) {
    Samples wave(frames(splash + 5.0 * backwash));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double u = double(i) / kRate;
        const double env = u < splash ? std::pow(std::sin(kTwoPi * 0.25 * u / splash), 2.0)
                                      : std::exp(-(u - splash) / backwash);
        wave[i] = float(random.gauss() * env);
    }
    return wave;
}

Samples lappingShore(Random& random, std::size_t n) {
    const double seconds = double(n) / kRate;
    Samples splashes(n, 0.0f), backwash(n, 0.0f), bubbles(n, 0.0f);
    for (double t = random.uniform(); t < seconds; t += random.range(2.0, 4.5)) {
        const double size = random.range(0.8, 1.0);
        const double splash = random.range(0.6, 1.0);
        addAt(splashes, t, lapOf(random, splash, random.range(0.2, 0.4)), size, true);
        addAt(backwash, t + splash, lapOf(random, random.range(0.3, 0.6), random.range(0.5, 0.9)),
              0.6 * size, true);
        const int count = random.integer(5, 30);
        for (int b = 0; b < count; ++b)
            addBubble(bubbles, t + splash * 0.6 + random.exponential(0.12),
                      random.logUniform(0.001, 0.005), 0.1 * size * random.range(0.2, 1.0), true);
    }
    // The splash is bright (up to 8 kHz), the backwash a softer hiss of water over sand.
    filterCircular(splashes, [](double hz) {
        return std::pow(hz / 400.0, 2.0) / (1.0 + std::pow(hz / 400.0, 2.0)) /
               std::sqrt(1.0 + std::pow(hz / 1600.0, 2.0)) / (1.0 + std::pow(hz / 9000.0, 4.0));
    });
    filterCircular(backwash, [](double hz) {
        return std::pow(hz / 250.0, 2.0) / (1.0 + std::pow(hz / 250.0, 2.0)) /
               std::sqrt(1.0 + std::pow(hz / 1500.0, 2.0)) / (1.0 + std::pow(hz / 6000.0, 4.0));
    });
    Samples out = splashes;
    mix(out, backwash, 1.0);
    mix(out, bubbles, rms(out) / std::max(rms(bubbles), 1e-9) * 0.3);
    Samples still = pinkNoise(random, n, 100, 3000);
    mix(out, still, 0.11 * rms(out));
    reverberate(out, kOpenAir, true);
    Biquad::highpass(40.0).runCircular(out);
    return out;
}

} // namespace

std::vector<SoundRecipe> shoreRecipes() {
    return {{"\\waterlap_shore.wav", true, 60, lappingShore}};
}

} // namespace soundkit
