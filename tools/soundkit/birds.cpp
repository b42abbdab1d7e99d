// Bird one-shots. Songbirds are phrases of FM syllables drawn from a style row (pitch range,
// syllable length, gaps, how often a syllable is trilled, whether a motif repeats); the
// nightingale follows a small grammar of phrases; gulls and the crow use a harsher source (a sine
// with feedback and a pulse train with noise) shaped by resonances; wings are noise flaps.
#include "filters.h"
#include "recipe.h"
#include "reverb.h"
#include "spectrum.h"
#include "syllable.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundkit {
namespace {

struct Songbird {
    int fewest, most;               // syllables in the song
    double shortest, longest;       // syllable length, seconds
    double lowHz, highHz;           // pitch range
    double sweep;                   // how far a syllable glides, as a fraction of its pitch
    double trillChance;             // share of trilled syllables
    double shortestGap, longestGap; // silence between syllables
    bool motif;                     // repeats one syllable shape, like a great tit's "tea-cher"
    int voices;                     // birds singing at once
    double rough = 0.6;             // flutter of the syllables (see syllable.h)
    double breath = 0.4;            // noise of the air through the syrinx
    double envelopePower = 2.5;     // higher makes each note swell and die faster
};

// Songbirds heard in a wood sing above 3 kHz (recordings of them hold little between 0.8 and
// 3 kHz); the notes are short and loud with longer silences between them, which is what makes a
// song sound plucked rather than droned.
constexpr Songbird kSparrow{3, 6, 0.06, 0.15, 3000, 4300, 0.25, 0.1, 0.1, 0.3, false, 1};
constexpr Songbird kTwitter{8, 16, 0.03, 0.08, 3300, 4800, 0.5, 0.2, 0.05, 0.2, false, 1};
constexpr Songbird kWhistler{3,    6,   0.15,  0.35, 2900, 4000, 0.3, 0.15,
                             0.25, 0.6, false, 1,    1.2,  0.5,  4};
constexpr Songbird kTriller{6, 12, 0.05, 0.1, 3000, 4400, 0.15, 0.6, 0.04, 0.12, false, 1};
constexpr Songbird kTitmouse{6,   10,   0.08, 0.13, 3300, 4600, 0.35,
                             0.0, 0.15, 0.3,  true, 1,    1.2,  0.5};
constexpr Songbird kChorus{10, 18, 0.04, 0.12, 3000, 4800, 0.5, 0.3, 0.06, 0.3, false, 2};

// A syllable's level: mostly moderate, now and then up to three times louder (a Pareto draw,
// clamped).
double syllableLevel(Random& random) {
    return std::min(std::pow(1.0 - random.uniform(), -1.0 / 2.5), 3.0) / 2.0;
}

Syllable drawSyllable(Random& random, const Songbird& bird) {
    const double start = random.range(bird.lowHz, bird.highHz);
    const double glide = random.range(-bird.sweep, bird.sweep);
    Syllable s{random.range(bird.shortest, bird.longest), start,
               std::clamp(start * (1 + glide), bird.lowHz * 0.9, bird.highHz * 1.2)};
    if (random.chance(bird.trillChance)) {
        s.trillHz = random.range(20, 60);
        s.trillDepth = random.range(0.03, 0.08);
    }
    s.bend = random.range(-4, 4);
    s.rough = bird.rough * random.range(0.5, 1.5);
    s.breath = bird.breath * random.range(0.5, 1.5);
    s.envelopePower = bird.envelopePower;
    return s;
}

Samples songbird(Random& random, const Songbird& bird, const Space& space) {
    Samples out(frames(8.0), 0.0f);
    double end = 0;
    for (int voice = 0; voice < bird.voices; ++voice) {
        const int count = random.integer(bird.fewest, bird.most);
        const Syllable a = drawSyllable(random, bird), b = drawSyllable(random, bird);
        double t = 0.05 + voice * random.range(0.3, 1.2);
        const double level = voice == 0 ? 1.0 : random.range(0.4, 0.7);
        for (int i = 0; i < count; ++i) {
            const Syllable s = bird.motif ? (i % 2 ? b : a) : drawSyllable(random, bird);
            // Song ends a little softer and slower, as real songs do.
            const double fade = 1.0 - 0.3 * double(i) / count;
            addAt(out, t, renderSyllable(random, s), level * fade * syllableLevel(random), false);
            t += s.seconds;
            end = std::max(end, t);
            t += random.range(bird.shortestGap, bird.longestGap);
        }
    }
    // The echo rings on for half its decay, 30 dB down, where the bed and tail of the wood the song
    // is set in take over.
    out.resize(std::min(out.size(), frames(end + 0.5 * space.decaySeconds)));
    reverberate(out, space, false);
    return out;
}

// Nightingale: phrases of repeated whistles with a crescendo, rapid trills and buzzes, each phrase
// new, over 3-6.5 kHz.
Samples nightingale(Random& random, std::size_t) {
    Samples out(frames(9.0), 0.0f);
    double t = 0.05;
    for (int phrase = 0; phrase < 5; ++phrase) {
        const int kind = (phrase + random.integer(0, 2)) % 3;
        const int repeats = kind == 0 ? random.integer(4, 8) : random.integer(8, 20);
        const double hz = random.range(3200, 5000);
        for (int i = 0; i < repeats; ++i) {
            Syllable s{};
            if (kind == 0) // a repeated whistle swelling up
                s = {random.range(0.12, 0.2), hz, hz * random.range(0.95, 1.1)};
            else if (kind == 1) // a rapid trill
                s = {random.range(0.03, 0.05), hz * 1.3, hz * 0.95, 0, 0, 3};
            else // a buzz: a fast, deep trill
                s = {random.range(0.06, 0.1), hz * 1.05, hz * 1.1, random.range(80, 120), 0.15};
            s.rough = random.range(0.3, 0.9);
            s.breath = random.range(0.25, 0.5);
            s.envelopePower = 2.5;
            const double crescendo = kind == 0 ? 0.4 + 0.6 * double(i) / repeats : 0.8;
            addAt(out, t, renderSyllable(random, s), crescendo * syllableLevel(random), false);
            t += s.seconds + (kind == 1 ? 0.015 : random.range(0.04, 0.09));
        }
        // A closing flourish: one high up-sweep.
        addAt(out, t,
              renderSyllable(random,
                             {0.12, 3200, random.range(5000, 6500), 0, 0, -3, 0.15, 0.6, 0.4}),
              0.7, false);
        t += random.range(0.4, 0.8);
        if (t > 6.5) break;
    }
    out.resize(frames(t + 1.5));
    reverberate(out, kForest, false);
    return out;
}

// A gull's call: a sine whose phase is fed back by its own output (rich and semi-chaotic as the
// feedback rises), gliding up then down, through a resonance near 2 kHz.
Samples gullCall(Random& random, double seconds, double hz) {
    Samples out(frames(seconds));
    double phase = 0, last = 0;
    const double harshness = random.range(0.7, 1.3), rise = random.range(0.15, 0.35);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = double(i) / double(out.size());
        const double contour = hz * (1.0 + rise * std::sin(kTwoPi * 0.5 * x) - 0.15 * x);
        phase += kTwoPi * contour * random.jitter(1.0, 0.02) / kRate;
        const double feedback = harshness * (0.6 + 0.4 * std::sin(kTwoPi * 0.5 * x));
        last = std::sin(phase + feedback * last);
        // The air rushing through: noise riding on the tone.
        const double voiced = last + 0.15 * random.gauss();
        out[i] = float(voiced * std::pow(std::sin(kTwoPi * 0.5 * x), 0.8));
    }
    Samples formant = filtered(out, Biquad::bandpass(random.range(1800, 2400), 2));
    mix(formant, out, 0.4);
    Biquad::lowpass(5000).run(formant);
    return formant;
}

Samples gulls(Random& random, bool withWaves) {
    const double seconds = random.range(5, 7);
    Samples out(frames(seconds + 1.5), 0.0f);
    // Gulls call in runs: a long cry, then a quick string of short "kek" calls, four or five a
    // second; another gull answers with a run of its own, nearer or further off.
    const std::array<double, 2> pitches{random.range(900, 1400), random.range(900, 1400)};
    const std::array<double, 2> levels{1.0, 0.6};
    std::size_t gull = 0;
    for (double t = 0.1; t < seconds; t += random.range(0.1, 0.4)) {
        const auto call = [&](double length) {
            addAt(out, t, gullCall(random, length, pitches[gull] * random.jitter(1.0, 0.1)),
                  levels[gull] * random.jitter(1.0, 0.3), false);
            t += length;
        };
        call(random.range(0.35, 0.6));
        t += random.range(0.05, 0.15);
        for (int kek = random.integer(6, 12); kek > 0 && t < seconds; --kek) {
            call(random.range(0.05, 0.1));
            t += 0.09 + random.exponential(0.05);
        }
        gull = random.chance(0.7) ? 1 - gull : gull;
    }
    reverberate(out, kOpenAir, false);
    if (withWaves) {
        // One soft wash of a wave behind the gulls.
        Samples sea = pinkNoise(random, out.size(), 100, 3000);
        for (std::size_t i = 0; i < sea.size(); ++i) {
            const double x = double(i) / double(sea.size());
            sea[i] *= float(0.02 * std::pow(std::sin(kTwoPi * 0.5 * x), 2.0));
        }
        mix(out, sea, 1.0);
    }
    return out;
}

// A crow: 3-4 caws, each a jittered pulse train near 550 Hz with noise, through formants at 1-3
// kHz.
Samples crow(Random& random, std::size_t) {
    const int caws = random.integer(3, 4);
    Samples out(frames(caws * 0.75 + 1.5), 0.0f);
    double t = 0.05;
    for (int c = 0; c < caws; ++c) {
        const double length = random.range(0.16, 0.28); // a caw is short and clipped
        Samples caw(frames(length));
        double phase = 0;
        const double hz = random.range(500, 600);
        for (std::size_t i = 0; i < caw.size(); ++i) {
            const double x = double(i) / double(caw.size());
            phase += kTwoPi * hz * (1.0 + 0.1 * std::sin(kTwoPi * 0.5 * x)) *
                     random.jitter(1.0, 0.08) / kRate;
            const double pulse = std::exp(8.0 * (std::cos(phase) - 1.0));
            caw[i] =
                float((pulse + 0.1 * random.gauss()) * std::pow(std::sin(kTwoPi * 0.5 * x), 0.5));
        }
        Samples shaped(caw.size(), 0.0f);
        for (double formant : {1200.0, 2000.0, 2900.0}) {
            mix(shaped, filtered(caw, Biquad::bandpass(random.jitter(formant, 0.05), 4)), 1.0);
        }
        Biquad::lowpass(4500).run(shaped);
        addAt(out, t, shaped, random.jitter(1.0, 0.15), false);
        t += length + random.range(0.2, 0.35);
    }
    reverberate(out, kForest, false);
    return out;
}

// Wings: 4-10 flaps at 5-10 a second, noise band-passed 0.3-3 kHz, fading as the bird leaves.
Samples wings(Random& random, std::size_t) {
    const int flaps = random.integer(6, 10);
    const double rate = random.range(5, 10);
    Samples out(frames(flaps / rate + 1.0), 0.0f);
    for (int f = 0; f < flaps; ++f) {
        Samples flap(frames(0.07));
        for (std::size_t i = 0; i < flap.size(); ++i) {
            const double x = double(i) / double(flap.size());
            flap[i] = float(random.gauss() * std::pow(std::sin(kTwoPi * 0.5 * x), 2.0));
        }
        Biquad::highpass(300).run(flap);
        Biquad::lowpass(3000).run(flap);
        Biquad::lowpass(2500).run(flap);
        addAt(out, f / rate * random.jitter(1.0, 0.05), flap, std::pow(0.85, f), false);
    }
    reverberate(out, kForest, false);
    return out;
}

struct Hoot {
    double at, seconds, startHz, endHz, level;
};

// Owls and the loon: near-sine notes with a little vibrato, low-passed; an owl also breathes
// audibly (breathLevel), the loon far over the lake does not.
Samples hoots(Random& random, std::span<const Hoot> notes, double lowpassHz, const Space& space,
              double breathLevel) {
    double end = 0;
    for (const Hoot& h : notes)
        end = std::max(end, h.at + h.seconds);
    Samples out(frames(end + space.decaySeconds + 0.3), 0.0f);
    Samples breaths(out.size(), 0.0f);
    for (const Hoot& h : notes) {
        Syllable s{h.seconds, h.startHz, h.endHz, random.range(4, 7),
                   0.008,     -1.5,      0.08,    breathLevel > 0.5 ? 0.3 : 0.0};
        Samples note = renderSyllable(random, s);
        // The breath through the owl's throat: noise following the hoot's envelope, spread over
        // a few octaves above it. It is not low-passed with the tone: the hiss carries further.
        Samples breath(note.size());
        OnePole follow(20);
        for (std::size_t i = 0; i < breath.size(); ++i)
            breath[i] = float(random.gauss() * follow.process(std::fabs(note[i])));
        Biquad::bandpass(h.startHz * 2, 0.4).run(breath);
        addAt(out, h.at, note, h.level, false);
        addAt(breaths, h.at, breath, h.level, false);
    }
    Biquad::lowpass(lowpassHz).run(out);
    Biquad::lowpass(6000).run(breaths);
    mix(out, breaths, breathLevel);
    reverberate(out, space, false);
    return out;
}

// The owl hoots in a series: a long hoot, then three to five more about a second apart, each
// nearly a pure tone a little below 500 Hz with hardly any breath.
Samples tawnyOwl(Random& random, std::size_t) {
    const double hz = random.range(470, 510);
    std::vector<Hoot> notes{{0.05, random.range(0.7, 0.9), hz * 1.04, hz * 0.97, 1.0}};
    double t = 0.05 + notes.front().seconds;
    for (int i = 0, count = random.integer(3, 5); i < count; ++i) {
        t += random.range(0.6, 0.9);
        const double length = random.range(0.3, 0.5);
        const double pitch = hz * random.jitter(1.0, 0.02);
        notes.push_back({t, length, pitch * 1.05, pitch * 0.97, random.range(0.7, 1.0)});
        t += length;
    }
    return hoots(random, notes, 1500, kForest, 0.05);
}

// The great horned owl: a deeper "hoo, h'hoo, hoo, hoo", as pure as the tawny owl's.
Samples greatHornedOwl(Random& random, std::size_t) {
    const double hz = random.range(280, 340);
    std::vector<Hoot> notes;
    double t = 0.05;
    for (int i = 0, count = random.integer(4, 5); i < count; ++i) {
        const double length = i == 1 || i == 2 ? 0.18 : 0.45;
        notes.push_back({t, length, hz * 1.03, hz * 0.97, i == 0 ? 0.8 : 1.0});
        t += length + (i == 0 ? 0.35 : 0.12);
    }
    return hoots(random, notes, 1500, kForest, 0.15);
}

Samples loon(Random& random, std::size_t) {
    const double hz = random.range(700, 800);
    const std::array<Hoot, 4> notes{{{0.05, 1.3, hz, hz * 1.02, 0.8},
                                     {1.6, 1.6, hz * 1.5, hz * 1.45, 1.0},
                                     {3.4, 0.9, hz * 1.45, hz * 1.8, 0.9},
                                     {4.5, 1.5, hz * 1.8, hz * 1.5, 0.9}}};
    return hoots(random, notes, 4000, kLake, 0.0);
}

SoundRecipe songRow(std::string_view file, const Songbird& bird) {
    return {file, false, 0, [bird](Random& r, std::size_t) { return songbird(r, bird, kForest); }};
}

} // namespace

std::vector<SoundRecipe> birdRecipes() {
    return {
        songRow("\\sparrow.wav", kSparrow),
        songRow("\\bird.wav", kTwitter),
        songRow("\\bird1.wav", kWhistler),
        songRow("\\bird3.wav", kTriller),
        songRow("\\bird4.wav", kTitmouse),
        songRow("\\birdies.wav", kChorus),
        {"\\nightengale.wav", false, 0, nightingale},
        {"\\seagulls_waves.wav", false, 0, [](Random& r, std::size_t) { return gulls(r, true); }},
        {"\\seagull2.wav", false, 0, [](Random& r, std::size_t) { return gulls(r, false); }},
        {"\\crowcaw.wav", false, 0, crow},
        {"\\birdflap.wav", false, 0, wings},
        {"\\owl.wav", false, 0, tawnyOwl},
        {"\\OWL2.wav", false, 0, greatHornedOwl},
        {"\\loon.wav", false, 0, loon},
    };
}

} // namespace soundkit
