// Liquids and objects: drips in a cave, a drink poured into a glass, a cork pop, a fishing reel's
// ratchet and a boat's creak. Each is a physical sketch: bubbles for liquids, a cavity resonance
// for the cork, clicks into resonances for the reel, stick-slip pulses into wood modes for the
// creak.
#include "bubble.h"
#include "filters.h"
#include "modes.h"
#include "recipe.h"
#include "reverb.h"
#include "spectrum.h"

#include <algorithm>
#include <cmath>

namespace soundkit {
namespace {

// Drips: bubbles with a strong upward sweep (r = 3 mm rings at 1 kHz), irregular gaps.
Samples drips(Random& random, std::size_t) {
    Samples out(frames(9.0), 0.0f);
    double t = 0.05;
    while (t < 6.5) {
        addBubble(out, t, random.logUniform(0.0022, 0.004), random.jitter(1.0, 0.3), false, 0.6);
        t += random.logUniform(0.3, 3.0);
    }
    out.resize(frames(t + 2.5));
    reverberate(out, kCave, false);
    return out;
}

// Pouring: glugs at 4-10 a second, each a low bubble (150-400 Hz), over the noise of the stream,
// which rings the glass's air column; the column shortens as the glass fills, so its pitch rises
// (f = c / 4L, from 12 cm of air down to 4 cm).
Samples pour(Random& random, std::size_t) {
    const double seconds = random.range(2.5, 3.5);
    Samples out(frames(seconds + 1.0), 0.0f);
    for (double t = 0.1; t < seconds; t += 1.0 / random.range(4, 10))
        addBubble(out, t, 3.0 / random.range(150, 400), random.range(0.3, 0.7), false, 0.2);
    Samples stream(out.size());
    Svf glass(12.0);
    for (std::size_t i = 0; i < stream.size(); ++i) {
        const double x = std::min(1.0, double(i) / kRate / seconds);
        const double air = 0.12 - 0.08 * x;
        glass.tune(343.0 / (4.0 * air));
        const double flowing = double(i) / kRate < seconds ? std::min(1.0, x * 20) : 0.0;
        const float noise = float(random.gauss() * flowing);
        stream[i] = glass.bandpass(noise) * 0.6f + noise * 0.02f;
    }
    Biquad::lowpass(4000).run(stream);
    mix(out, stream, 0.4);
    Biquad::highpass(100).run(out);
    reverberate(out, kRoom, false);
    return out;
}

// Cork pop: a 0.5 ms impulse and the bottle neck's cavity ringing for 20-60 ms at 0.3-1 kHz.
Samples corkPop(Random& random, std::size_t) {
    Samples out(frames(0.8), 0.0f);
    for (std::size_t i = 0; i < 22; ++i)
        out[i + 20] = float(std::sin(kTwoPi * 0.5 * double(i) / 21.0));
    const double hz = random.range(450, 800), ring = random.range(0.02, 0.06);
    const std::array<Mode, 2> cavity{{{hz, ring, 1.0}, {hz * 2.3, ring * 0.5, 0.25}}};
    strike(out, 0.0005, cavity, 0.6, false);
    reverberate(out, kRoom, false);
    return out;
}

// Fishing reel: ratchet clicks speeding up to about 60 a second and slowing down again, each a
// 1-3 ms tick into bright resonances (3-7 kHz) and the reel's body (0.8-1.5 kHz).
Samples fishingReel(Random& random, std::size_t) {
    const double seconds = random.range(2.2, 3.0);
    Samples clicks(frames(seconds + 0.5), 0.0f);
    for (double t = 0.05; t < seconds;) {
        const double x = t / seconds;
        const double rate = 10.0 + 50.0 * std::pow(std::sin(kTwoPi * 0.5 * x), 1.5);
        const std::size_t at = frames(t), length = frames(random.range(0.001, 0.003));
        for (std::size_t i = 0; i < length; ++i)
            clicks[at + i] += float(random.gauss() * (1.0 - double(i) / double(length)));
        t += random.jitter(1.0 / rate, 0.1);
    }
    Samples out(clicks.size(), 0.0f);
    for (double hz : {random.range(3000, 4000), random.range(5000, 7000)}) {
        mix(out, filtered(clicks, Biquad::bandpass(hz, 8)), 1.0);
    }
    mix(out, filtered(clicks, Biquad::bandpass(random.range(800, 1500), 5)), 0.7);
    heardIn(out, kOpenAir, 7000, false);
    return out;
}

// Boat creak: stick-slip friction (pulses at 5-60 a second as the wood strains) into wood modes.
Samples boatCreak(Random& random, std::size_t) {
    const int creaks = random.integer(2, 3);
    Samples pulses(frames(creaks * 1.6 + 1.0), 0.0f);
    double t = 0.1;
    for (int c = 0; c < creaks; ++c) {
        const double length = random.range(0.6, 1.2);
        const double low = random.range(5, 15), high = random.range(35, 60);
        for (double u = 0; u < length;) {
            const double x = u / length;
            const double rate = low + (high - low) * std::sin(kTwoPi * 0.5 * x);
            pulses[frames(t + u)] += float(random.jitter(std::sin(kTwoPi * 0.5 * x), 0.3));
            u += random.jitter(1.0 / rate, 0.15);
        }
        t += length + random.range(0.2, 0.5);
    }
    Samples out(pulses.size(), 0.0f);
    for (int m = 0; m < 6; ++m) {
        const double hz = random.logUniform(200, 1500);
        const Samples mode = filtered(pulses, Biquad::bandpass(hz, random.range(10, 25)));
        mix(out, mode, random.range(0.4, 1.0));
    }
    Biquad::lowpass(2000).run(out);
    // The water against the hull underneath.
    Samples water = pinkNoise(random, out.size(), 80, 800);
    mix(out, water, 0.15 * rms(out));
    reverberate(out, kLake, false);
    return out;
}

} // namespace

std::vector<SoundRecipe> objectRecipes() {
    return {
        {"\\DRIPS.wav", false, 0, drips},         {"\\WHISKEY.wav", false, 0, pour},
        {"\\corkpop.wav", false, 0, corkPop},     {"\\fishingreel.wav", false, 0, fishingReel},
        {"\\boatcreak.wav", false, 0, boatCreak},
    };
}

} // namespace soundkit
