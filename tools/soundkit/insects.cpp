// Crickets and cicadas: the crickets loop (five crickets at their own pitches and periods, never
// in step), the short cricket episode fired at random, and the cicada's swelling buzz (tymbal
// clicks at 300-400 a second, each ringing a resonance near 4.3 kHz, after Bennet-Clark and Young).
#include "cricket.h"
#include "filters.h"
#include "recipe.h"
#include "reverb.h"
#include "spectrum.h"

#include <cmath>

namespace soundkit {
namespace {

// Quiet night air under the insects, so the gaps between chirps are not digital silence.
void addNightAir(std::span<float> out, Random& random, double level) {
    Samples air = pinkNoise(random, out.size(), 40, 1200);
    const Samples gust = smoothRandom(random, out.size(), 0.03, 0.15);
    for (std::size_t i = 0; i < air.size(); ++i)
        air[i] *= float(std::exp(0.4 * gust[i]));
    mix(out, air, level);
}

Samples cricketsLoop(Random& random, std::size_t n) {
    Samples out(n, 0.0f);
    // The field: a chorus of distant crickets, and tree crickets trilling lower, near 2-3 kHz.
    addCricketChorus(out, random, 70, 4000, 5200, 0.15);
    for (int i = 0; i < 3; ++i) {
        CricketVoice voice = randomTreeCricket(random);
        voice.level = random.range(0.05, 0.09);
        addCricket(out, random, voice, true, random.range(0, 5));
    }
    heardIn(out, kOpenAir, 7000, true);
    // A few singers close by, standing out of the chorus now and then.
    Samples near(n, 0.0f);
    for (int i = 0; i < 3; ++i) {
        CricketVoice voice = randomCricket(random);
        voice.level = random.range(0.1, 0.2);
        voice.restSeconds = 8;
        addCricket(near, random, voice, true);
    }
    heardIn(near, kOpenAir, 9000, true);
    mix(out, near, 1.0);
    addNightAir(out, random, 0.02);
    return out;
}

Samples cricketEpisode(Random& random, std::size_t) {
    const double seconds = random.range(5, 7);
    Samples out(frames(seconds + 1), 0.0f);
    const double end = seconds - random.range(0, 1.0);
    for (int i = 0; i < 50; ++i) {
        CricketVoice voice = randomCricket(random, 4000, 5200);
        voice.level = 0.15 * std::pow(10.0, -0.4 * random.uniform());
        voice.boutSeconds = 100;
        addCricket(out, random, voice, false, random.range(0, 1.0), end);
    }
    for (int i = 0; i < 2; ++i) {
        CricketVoice voice = randomCricket(random, 4000, 5000);
        voice.level = random.range(0.1, 0.2);
        voice.boutSeconds = 100;
        addCricket(out, random, voice, false, random.range(0, 1.0), end);
    }
    heardIn(out, kOpenAir, 9000, false);
    addNightAir(out, random, 0.0015);
    fadeEnds(out, 0.6, 0.8);
    return out;
}

Samples cicada(Random& random, std::size_t) {
    const double swell = random.range(1.5, 2.5), hold = random.range(2, 3),
                 fall = random.range(1, 2);
    const double seconds = swell + hold + fall;
    Samples clicks(frames(seconds + 0.6), 0.0f);
    const double rate = random.range(300, 400);
    for (double t = 0.01; t < seconds; t += random.jitter(1.0 / rate, 0.08)) {
        const double level = t < swell          ? std::pow(t / swell, 1.5)
                             : t < swell + hold ? 1.0
                                                : 1.0 - (t - swell - hold) / fall;
        const std::size_t at = frames(t);
        clicks[at] += float(level * random.jitter(1.0, 0.2));
        clicks[at + 1] -= float(level * 0.5);
    }
    Samples out = filtered(clicks, Biquad::bandpass(random.jitter(4300, 0.02), 12));
    mix(out, filtered(clicks, Biquad::bandpass(random.jitter(5200, 0.02), 6)), 0.3);
    heardIn(out, kForest, 7000, false);
    return out;
}

} // namespace

std::vector<SoundRecipe> insectRecipes() {
    return {
        {"\\cricket2.wav", true, 60, cricketsLoop},
        {"\\cricketnight.wav", false, 0, cricketEpisode},
        {"\\CICADA3.wav", false, 0, cicada},
    };
}

} // namespace soundkit
