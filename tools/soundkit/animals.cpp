// Farm animals: calls built from the voice model (a call is one voice row, repeated with
// small variations), the horse's whinny (a low voice with a falling whistle above it, trembling at
// about 9 Hz) and hooves (short hits ringing modes at 200-600 Hz and 1.5-3 kHz).
#include "filters.h"
#include "modes.h"
#include "recipe.h"
#include "reverb.h"
#include "spectrum.h"
#include "voice.h"

#include <algorithm>
#include <cmath>

namespace soundkit {
namespace {

struct Call {
    Voice voice;
    int fewest, most;         // repetitions
    double shortGap, longGap; // between repetitions
    Space space;
    double lowpassHz; // the animal heard from a little way off
};

// Cow: pitch 80-130 Hz, a 0.45 m vocal tract (formants at odd multiples of c/4L), F1 rising as
// the mouth opens ("mm" to "oo"); the open mouth lets the upper harmonics through, so a moo is
// brighter than its low pitch suggests. A sheep's bleat carries its breath up to the top of
// hearing. The columns: length (s); pitch at the start, the peak and the end (Hz) and where the
// peak falls; vibrato rate (Hz) and depth; the formants at the start and at the end (Hz) and their
// bandwidth; aspiration, open quotient, jitter, shimmer, attack (s) and the lift of the upper
// harmonics (dB).
// clang-format off
//                    length  start peak end  peak  vibrato    formants from      formants to        width  asp.  open  jitter shimmer attack bright
constexpr Voice kMoo{  2.2,   95,   125, 85,  0.3,  4, 0.01,   {300, 750, 1600},  {480, 950, 2000},  130,   0.15, 0.45, 0.02,  0.12,   0.15,  12};
constexpr Voice kBleat{0.9,   330,  370, 300, 0.3,  7, 0.07,   {650, 1600, 2500}, {800, 1800, 2700}, 120,   0.3,  0.5,  0.03,  0.15,   0.04,  6};
// clang-format on

// Each call from a little way off: repetitions, the gaps between them, the space and the low-pass.
constexpr Call kCow{kMoo, 1, 2, 0.6, 1.2, kOpenAir, 4500};
constexpr Call kSheep{kBleat, 1, 2, 0.4, 0.9, kOpenAir, 11000};

Samples repeatCall(Random& random, const Call& call) {
    const int count = random.integer(call.fewest, call.most);
    Samples out(frames(count * (call.voice.seconds * 1.35 + call.longGap * 1.5) +
                       call.space.decaySeconds + 0.3),
                0.0f);
    double t = 0.05;
    for (int i = 0; i < count; ++i) {
        // No two calls alike: each has its own length, pitch, contour and level, and the pauses
        // are uneven.
        Voice voice = varied(random, call.voice, 0.3, 0.12);
        voice.peakAt = std::clamp(random.jitter(voice.peakAt, 0.3), 0.1, 0.9);
        addAt(out, t, renderVoice(random, voice), random.jitter(1.0, 0.3), false);
        t += voice.seconds +
             std::min(call.shortGap + random.exponential((call.longGap - call.shortGap) / 2),
                      call.longGap * 1.5);
    }
    // Two low-passes in a row: the breath noise must not hiss far above the voice.
    Biquad::lowpass(call.lowpassHz).run(out);
    heardIn(out, call.space, call.lowpassHz, false);
    return out;
}

// Rooster: 4-5 syllables over 1.5-2.5 s, the last the longest and falling.
Samples rooster(Random& random, std::size_t) {
    const std::array<double, 5> lengths{0.18, 0.14, 0.22, 0.28, 0.85};
    Samples out(frames(3.5), 0.0f);
    double t = 0.05;
    const double base = random.range(550, 650);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const bool last = i + 1 == lengths.size();
        const double hz = base * (1.0 + 0.08 * double(i)) * random.jitter(1.0, 0.03);
        const double length = random.jitter(lengths[i], 0.15);
        const Voice voice{length,
                          hz,
                          hz * 1.1,
                          last ? base * 0.75 : hz,
                          last ? 0.2 : 0.5,
                          0,
                          0,
                          {900, 1900, 2900},
                          {800, 1700, 2800},
                          180,
                          0.5,
                          0.5,
                          0.03,
                          0.15};
        addAt(out, t, renderVoice(random, voice), (last ? 1.0 : 0.85) * random.jitter(1.0, 0.1),
              false);
        t += length + random.range(0.02, 0.07);
    }
    heardIn(out, kOpenAir, 6500, false);
    return out;
}

// Whinny: the fold pitch (200-400 Hz) and a whistle above 1 kHz that falls, both trembling at
// about 9 Hz (one smooth sweep would sound like a slide whistle).
Samples whinny(Random& random, std::size_t) {
    const double seconds = random.range(1.4, 1.9);
    const Voice low{seconds,           380, 400,  230, 0.15, 9,  0.05, {700, 1300, 2500},
                    {600, 1200, 2400}, 150, 0.45, 0.5, 0.04, 0.2};
    Samples out = renderVoice(random, low);
    Samples whistle(out.size());
    double phase = 0;
    for (std::size_t i = 0; i < whistle.size(); ++i) {
        const double x = double(i) / double(whistle.size());
        const double t = double(i) / kRate;
        const double tremolo = std::sin(kTwoPi * 9.0 * t);
        phase += kTwoPi * (1900 - 800 * x) * (1.0 + 0.03 * tremolo) / kRate;
        const double envelope =
            std::min(1.0, x / 0.05) * std::pow(1.0 - x, 0.8) * (0.7 + 0.3 * tremolo);
        whistle[i] = float(envelope * (std::sin(phase) + 0.3 * std::sin(2 * phase)));
    }
    mix(out, whistle, 0.8);
    // The chest: a low voice under the whinny, resonating at about 150 Hz.
    const Voice chest{seconds,          110, 120, 90,  0.2,  9,  0.04, {250, 500, 1100},
                      {220, 450, 1000}, 100, 0.3, 0.6, 0.04, 0.2};
    Samples body = renderVoice(random, chest);
    Biquad::peak(150, 1.0, 9).run(body);
    Biquad::lowpass(900).run(body);
    mix(out, body, 0.3 * rms(out) / std::max(rms(body), 1e-9));
    Biquad::lowpass(6000).run(out);
    out.resize(out.size() + frames(1.0), 0.0f);
    reverberate(out, kOpenAir, false);
    return out;
}

// Hooves at a canter on firm ground: hard clops, about fourteen a second, each hit ringing ground
// and hoof modes briefly, with the grit under the hoof scraping for a few milliseconds after it.
// A hoof lands heel first and rolls onto its toe, so a clop is often two contacts a few
// hundredths of a second apart, the second the softer.
void clop(Samples& out, Random& random, double at, double level) {
    const double pitch = random.jitter(1.0, 0.05);
    const std::array<Mode, 4> modes{{{random.range(200, 350) * pitch, 0.05, 1.0},
                                     {random.range(400, 600) * pitch, 0.04, 0.6},
                                     {random.range(1500, 2200) * pitch, 0.03, 0.3},
                                     {random.range(2300, 3000) * pitch, 0.03, 0.2}}};
    strike(out, at, modes, level, false);
    Samples grit(frames(random.range(0.03, 0.05)));
    const double decay = random.range(0.01, 0.02);
    for (std::size_t i = 0; i < grit.size(); ++i)
        grit[i] = float(random.gauss() * std::min(1.0, double(i) / kRate / 0.002) *
                        std::exp(-double(i) / kRate / decay));
    Biquad::bandpass(random.range(1500, 3500), 1.0).run(grit);
    addAt(out, at + 0.002, grit, level * random.range(0.15, 0.3), false);
}

Samples hooves(Random& random, std::size_t) {
    const double seconds = random.range(5, 6);
    Samples out(frames(seconds + 0.8), 0.0f);
    const double stride = random.range(0.27, 0.3);
    for (double t = 0.05; t < seconds; t += random.jitter(stride, 0.04)) {
        for (double offset :
             {0.0, random.range(0.06, 0.08), random.range(0.13, 0.15), random.range(0.2, 0.22)}) {
            const double level = random.jitter(1.0, 0.2);
            clop(out, random, t + offset, level);
            if (random.chance(0.25))
                clop(out, random, t + offset + random.range(0.03, 0.045),
                     level * random.range(0.4, 0.7));
        }
    }
    heardIn(out, kOpenAir, 5000, false);
    return out;
}

SoundRecipe callRow(std::string_view file, const Call& call) {
    return {file, false, 0, [call](Random& r, std::size_t) { return repeatCall(r, call); }};
}

} // namespace

std::vector<SoundRecipe> animalRecipes() {
    return {
        callRow("\\moo3.wav", kCow),          callRow("\\sheep.wav", kSheep),
        {"\\rooster.wav", false, 0, rooster}, {"\\horse.wav", false, 0, whinny},
        {"\\horse1.wav", false, 0, hooves},
    };
}

} // namespace soundkit
