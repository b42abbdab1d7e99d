// Horns, sirens and engines. Horns are band-limited sawtooth chords (harmonics summed up to a
// cut-off) with a soft attack and a slight droop; the tables give each horn its notes, length and
// brightness. The train, the siren and the outboard motor pass by the listener (see doppler.h),
// and everything is heard at a distance, low-passed and in the open air.
#include "doppler.h"
#include "filters.h"
#include "modes.h"
#include "recipe.h"
#include "reverb.h"
#include "spectrum.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace soundkit {
namespace {

struct Horn {
    std::vector<double> notesHz;
    double blastSeconds;
    double attackSeconds;
    double cutoffHz;   // harmonics above this are left out
    double saturation; // 0 clean, higher drives a tanh
    double droop;      // fall of pitch over a blast, as a fraction
    double bellHz = 0; // the horn's flare resonates here, lifting the harmonics near it
    double bellDb = 0;
    double releaseSeconds = 0.15; // how long the blast takes to die away
};

// One blast of the horn: every note a sawtooth of harmonics up to the cut-off, detuned by up to
// 0.2 % so the chord beats gently. The harmonics start in phases of their own, as a horn's
// resonances leave them: all in phase they would sum to a click every period, heard as a buzz.
Samples blast(Random& random, const Horn& horn) {
    Samples out(frames(horn.blastSeconds));
    for (double note : horn.notesHz) {
        const double hz = random.jitter(note, 0.002);
        const int harmonics = std::max(1, int(horn.cutoffHz / hz));
        std::vector<double> offsets(std::size_t(harmonics) + 1);
        for (double& offset : offsets)
            offset = random.range(0, kTwoPi);
        double phase = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double x = double(i) / double(out.size());
            phase += kTwoPi * hz * (1.0 - horn.droop * x) / kRate;
            double saw = 0;
            for (int k = 1; k <= harmonics; ++k)
                saw += std::sin(k * phase + offsets[std::size_t(k)]) / k;
            out[i] += float(saw);
        }
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double envelope = std::min(1.0, t / horn.attackSeconds) *
                                std::min(1.0, (horn.blastSeconds - t) / horn.releaseSeconds);
        double v = out[i] * envelope;
        if (horn.saturation > 0) v = std::tanh(horn.saturation * v) / horn.saturation;
        out[i] = float(v);
    }
    Biquad::lowpass(horn.cutoffHz).run(out);
    if (horn.bellDb != 0) Biquad::peak(horn.bellHz, 1.0, horn.bellDb).run(out);
    return out;
}

struct HornCall {
    Horn horn;
    std::vector<double> blastStarts; // seconds
    Space space;
    double echoSeconds; // 0 for none: a ship's horn comes back off the water
};

Samples hornCall(Random& random, const HornCall& call) {
    const double end = call.blastStarts.back() + call.horn.blastSeconds + call.echoSeconds +
                       call.space.decaySeconds + 0.5;
    Samples out(frames(end), 0.0f);
    for (double start : call.blastStarts) {
        const Samples sound = blast(random, call.horn);
        addAt(out, start, sound, 1.0, false);
        if (call.echoSeconds > 0) {
            addAt(out, start + call.echoSeconds,
                  filtered(sound, Biquad::lowpass(call.horn.cutoffHz * 0.5)), 0.25, false);
        }
    }
    reverberate(out, call.space, false);
    return out;
}

// A diaphone fog horn is a low note, but its flare makes it blare: most of what carries over the
// water lies between 300 Hz and 1 kHz. It swells in over half a second and dies away as slowly, a
// steady tone.
const HornCall kFogHorn{{{110}, 5.0, 0.6, 1600, 0.5, 0.01, 650, 15, 0.8}, {0.05}, kLake, 1.4};
// A ship's air horn: two notes over the octave below, deep and steady, blown twice.
const HornCall kAirHorn{
    {{165, 330, 415}, 1.8, 0.3, 1900, 0.4, 0.005, 400, 6, 0.5}, {0.05, 2.6}, kLake, 0.9};
// A car horn: two notes, strong in their fundamentals; its brass lies in the first few harmonics.
const HornCall kCarHorn{{{415, 500}, 0.35, 0.01, 1500, 1.0, 0, 450, 6}, {0.05, 0.55}, kOpenAir, 0};

// The train: its five-note horn blown on the approach, rail clacks in pairs (each wheel over a rail
// joint) over the roar of wheels on rail, all passing the listener. A wheel striking a joint rings
// the steel of wheel and rail (partials near 700 Hz, 1.6 kHz and 2.8 kHz), so the clatter is
// tonal; the roar is heard from the trackside, where the ground swallows the rumble below 200 Hz.
void railClack(Samples& source, Random& random, double at, double gain) {
    const double pitch = random.jitter(1.0, 0.04);
    const std::array<Mode, 3> steel{{{random.range(650, 780) * pitch, 0.12, 1.0},
                                     {random.range(1500, 1700) * pitch, 0.08, 0.4},
                                     {random.range(2600, 3000) * pitch, 0.06, 0.15}}};
    strike(source, at, steel, gain * 0.35, false);
    Samples knock(frames(0.02));
    for (std::size_t i = 0; i < knock.size(); ++i)
        knock[i] = float(random.gauss() * std::exp(-double(i) / 120.0));
    Biquad::bandpass(random.range(450, 1000), 3).run(knock);
    addAt(source, at, knock, gain, false);
}

Samples railroad(Random& random, std::size_t) {
    const double seconds = 14.0, speed = 22.0, nearest = 7.5;
    Samples source(frames(seconds + 2.0), 0.0f);
    Horn horn{{311, 370, 415, 494, 622}, 2.2, 0.08, 1800, 0.6, 0};
    addAt(source, 1.5, blast(random, horn), 0.7, false);
    horn.blastSeconds = 1.2;
    addAt(source, 4.2, blast(random, horn), 0.7, false);
    Samples roar = pinkNoise(random, source.size(), 250, 700);
    mix(source, roar, 0.08);
    Samples hiss = pinkNoise(random, source.size(), 800, 5000);
    mix(source, hiss, 0.008);
    const double carLength = 20.0, bogieGap = 2.5;
    for (double car = 0; car < 200.0; car += carLength)
        for (double axle : {0.0, bogieGap, carLength - bogieGap, carLength})
            for (double joint = -300; joint < 300; joint += 25.0) {
                const double t = (joint + car + axle) / speed + nearest;
                if (t > 0 && t < seconds)
                    railClack(source, random, t, 1.5 * std::exp(-std::fabs(joint) / 80.0));
            }
    Samples out = hearPass(source, {speed, 25.0, nearest}, seconds);
    for (int stage = 0; stage < 3; ++stage)
        Biquad::highpass(260).run(out);
    Biquad::lowpass(4000).run(out);
    fadeEnds(out, 0.5, 1.5);
    reverberate(out, kOpenAir, false);
    return out;
}

// A siren wailing 500-1400 Hz on a four-second cycle, passing at a distance.
Samples siren(Random& random, std::size_t) {
    const double seconds = 13.0;
    Samples source(frames(seconds + 2.0));
    double phase = 0;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const double t = double(i) / kRate;
        const double wail = 0.5 - 0.5 * std::cos(kTwoPi * t / 4.0);
        phase += kTwoPi * (500.0 + 900.0 * wail) / kRate;
        source[i] = float(std::sin(phase) + 0.3 * std::sin(3 * phase) + 0.15 * std::sin(5 * phase));
    }
    Samples out = hearPass(source, {15.0, 120.0, 7.0}, seconds);
    Biquad::lowpass(2500).run(out);
    fadeEnds(out, 1.5, 2.0);
    reverberate(out, {1.5, 0.5, 2500, 2.0}, false);
    return out;
}

// Outboard motor: a two-stroke twin at about 5000 rpm (167 exhaust pulses a second), jittered,
// with the slap of the hull on the water, passing by.
Samples outboard(Random& random, std::size_t) {
    const double seconds = 12.0;
    Samples source(frames(seconds + 2.0), 0.0f);
    Samples pop(frames(0.004));
    for (double t = 0; t < seconds + 1.5; t += random.jitter(1.0 / 167.0, 0.04)) {
        for (std::size_t i = 0; i < pop.size(); ++i)
            pop[i] = float(random.gauss() * std::exp(-double(i) / 40.0));
        addAt(source, t, pop, random.jitter(1.0, 0.2), false);
    }
    Biquad::bandpass(700, 1.2).run(source);
    Samples slap(source.size(), 0.0f);
    for (double t = 0; t < seconds + 1.5; t += random.exponential(0.35)) {
        Samples splash(frames(0.12));
        for (std::size_t i = 0; i < splash.size(); ++i)
            splash[i] = float(random.gauss() * std::exp(-double(i) / kRate / 0.03));
        addAt(slap, t, splash, random.range(0.5, 1.2), false);
    }
    Biquad::lowpass(900).run(slap);
    mix(source, slap, 0.6);
    Samples out = hearPass(source, {9.0, 30.0, 6.5}, seconds);
    Biquad::lowpass(2500).run(out);
    fadeEnds(out, 1.0, 2.0);
    reverberate(out, kLake, false);
    return out;
}

SoundRecipe hornRow(std::string_view file, const HornCall& call) {
    return {file, false, 0, [call](Random& r, std::size_t) { return hornCall(r, call); }};
}

} // namespace

std::vector<SoundRecipe> engineRecipes() {
    return {
        hornRow("\\foghornwav.wav", kFogHorn), hornRow("\\boatairhorn2.wav", kAirHorn),
        hornRow("\\car2.wav", kCarHorn),       {"\\railroad.wav", false, 0, railroad},
        {"\\ambulance.wav", false, 0, siren},  {"\\outboard2.wav", false, 0, outboard},
    };
}

} // namespace soundkit
