// Bells and clocks: the tower clock (Westminster quarters and the hour), the cuckoo clock and the
// alarm ring. A church-style bell rings partials at fixed ratios to its strike note (hum 0.5,
// prime 1, tierce 1.2, quint 1.5, nominal 2, upper partials 2.5, 3, 4 and inharmonic ones up to
// over thirty times the strike note, the higher the briefer), each a close doublet that beats
// slowly. The strike is bright: its upper partials carry well above 3 kHz for a second or so
// before the hum, which rings longest, is left. The alarm is an electromechanical bell: a clapper
// striking two gongs 20-25 times a second, two seconds on, four off.
#include "filters.h"
#include "modes.h"
#include "recipe.h"
#include "reverb.h"

#include <array>
#include <cmath>
#include <vector>

namespace soundkit {
namespace {

struct Partial {
    double ratio, decaySeconds, level;
};

constexpr std::array<Partial, 17> kBellPartials{{{0.5, 7.0, 0.45},
                                                 {1.0, 5.0, 0.8},
                                                 {1.2, 4.0, 0.5},
                                                 {1.5, 2.5, 0.25},
                                                 {2.0, 3.0, 0.7},
                                                 {2.5, 2.0, 0.35},
                                                 {3.0, 1.8, 0.35},
                                                 {4.0, 1.6, 0.35},
                                                 {5.04, 1.5, 0.35},
                                                 {6.12, 1.4, 0.35},
                                                 {8.25, 1.3, 0.5},
                                                 {10.6, 1.2, 0.5},
                                                 {13.3, 1.0, 0.45},
                                                 {16.9, 0.9, 0.4},
                                                 {21.4, 0.8, 0.25},
                                                 {26.8, 0.6, 0.2},
                                                 {33.5, 0.5, 0.15}}};

void ringBell(Samples& out, Random& random, double at, double strikeHz, double gain) {
    std::vector<Mode> modes;
    for (const Partial& p : kBellPartials) {
        const double beat = random.range(0.1, 0.6);
        modes.push_back({strikeHz * p.ratio, p.decaySeconds, p.level});
        modes.push_back({strikeHz * p.ratio + beat, p.decaySeconds * 0.9, p.level * 0.6});
    }
    strike(out, at, modes, gain, false);
    // The clapper's strike: a few milliseconds of noise, swelling and fading, bright enough to
    // carry the clang of bronze well above 3 kHz.
    Samples click(frames(random.range(0.004, 0.008)));
    for (std::size_t i = 0; i < click.size(); ++i)
        click[i] =
            float(random.gauss() * std::sin(kTwoPi * 0.5 * double(i) / double(click.size())));
    Biquad::highpass(2000).run(click);
    addAt(out, at, click, gain * 0.5, false);
}

// The four quarter bells and the hour bell.
constexpr double kGSharp4 = 415.3, kFSharp4 = 370.0, kE4 = 329.6, kB3 = 246.9, kE3 = 164.8;

Samples towerClock(Random& random, std::size_t) {
    using Change = std::array<double, 4>;
    constexpr std::array<Change, 4> kHourChanges{{{kE4, kGSharp4, kFSharp4, kB3},
                                                  {kE4, kFSharp4, kGSharp4, kE4},
                                                  {kGSharp4, kE4, kFSharp4, kB3},
                                                  {kB3, kFSharp4, kGSharp4, kE4}}};
    const double crotchet = 0.62;
    const int hours = random.integer(3, 4);
    Samples out(frames(4 * 4 * crotchet * 1.5 + hours * 2.6 + 9.0), 0.0f);
    double t = 0.05;
    for (const Change& change : kHourChanges) {
        for (std::size_t i = 0; i < change.size(); ++i) {
            ringBell(out, random, t, change[i], 0.8);
            t += i + 1 == change.size() ? crotchet * 2 : crotchet;
        }
        t += crotchet;
    }
    t += crotchet;
    for (int h = 0; h < hours; ++h, t += 2.6)
        ringBell(out, random, t, kE3, 1.2);
    heardIn(out, {3.0, 0.35, 7000, 2.0}, 16000, false);
    return out;
}

// Cuckoo: the whirr of the mechanism and its clicks, then two breathy pipe notes a major third
// apart, once for each hour. The bellows never blow twice alike: each call sits a little higher or
// lower and the pauses wander.
Samples cuckoo(Random& random, std::size_t) {
    const int calls = random.integer(2, 3);
    Samples out(frames(0.8 + calls * 1.0 + 1.0), 0.0f);
    Samples whirr(frames(0.5));
    for (std::size_t i = 0; i < whirr.size(); ++i)
        whirr[i] =
            float(random.gauss() * 0.1 * (0.5 + 0.5 * std::sin(kTwoPi * 45.0 * double(i) / kRate)));
    Biquad::bandpass(2500, 2).run(whirr);
    addAt(out, 0.02, whirr, 1.0, false);
    const double pitch = random.range(460, 510);
    double t = 0.6;
    for (int c = 0; c < calls; ++c) {
        const double high = pitch * random.jitter(1.0, 0.025), low = high / 1.26;
        const std::array<Mode, 2> click{{{3200, 0.01, 1.0}, {5100, 0.008, 0.6}}};
        strike(out, t - 0.05, click, 0.15, false);
        for (double hz : {high, low}) {
            Samples note(frames(random.range(0.25, 0.32)));
            double phase = 0;
            for (std::size_t i = 0; i < note.size(); ++i) {
                const double x = double(i) / double(note.size());
                phase += kTwoPi * hz / kRate;
                const double envelope = std::min(1.0, x / 0.1) * std::min(1.0, (1.0 - x) / 0.25);
                note[i] = float(envelope * (std::sin(phase) + 0.2 * std::sin(2 * phase) +
                                            0.7 * random.gauss()));
            }
            Biquad::lowpass(hz * 3.5).run(note);
            addAt(out, t, note, 1.0, false);
            t += double(note.size()) / kRate + random.range(0.04, 0.1);
        }
        t += random.range(0.25, 0.55);
    }
    reverberate(out, kRoom, false);
    return out;
}

// The alarm: four cadences of two seconds ringing and four seconds silent, the clapper alternating
// between two gongs at 20-25 strikes a second with a little timing jitter, so that no two strikes
// ring in exactly the same phase.
Samples alarmRing(Random& random, std::size_t n) {
    Samples out(n, 0.0f);
    const std::array<Mode, 3> gongA{{{1620, 0.25, 1.0}, {2310, 0.18, 0.6}, {2890, 0.12, 0.4}}};
    const std::array<Mode, 3> gongB{{{1485, 0.25, 1.0}, {2150, 0.18, 0.6}, {2760, 0.12, 0.4}}};
    const double cadence = 6.0;
    const double seconds = double(n) / kRate;
    // The loop starts half a second before its first ring: the wrap point stays in a silence, and
    // an alarm that falls due is heard at once rather than after a pause.
    for (double start = 0.5; start < seconds; start += cadence) {
        const double rate = random.range(20, 25);
        int count = 0;
        for (double t = 0; t < 2.0; t += random.jitter(1.0 / rate, 0.08), ++count) {
            const double swell = std::min(1.0, t / 0.08);
            strike(out, start + t, count % 2 ? gongB : gongA, swell * random.jitter(0.5, 0.15),
                   true);
        }
    }
    heardIn(out, kRoom, 7000, true);
    return out;
}

} // namespace

std::vector<SoundRecipe> bellRecipes() {
    return {
        {"\\BIGBEN.wav", false, 0, towerClock},
        {"\\cuckoo.wav", false, 0, cuckoo},
        {"\\ringin1.wav", true, 24, alarmRing},
    };
}

} // namespace soundkit
