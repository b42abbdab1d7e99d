// Dogs: barks in irregular runs. A bark is a short voice pushed hard: it breaks into period
// doubling, whose half pitch and the chest's thump under it give the bark its body below 200 Hz,
// its vocal tract puts most of its power at 200-800 Hz, and the push flattens its peaks (a
// recorded bark's crest is 12-14 dB, a clean pulse train's near 20). A run is one to four barks
// in quick succession; the runs come after uneven pauses, so no two gaps are alike.
#include "filters.h"
#include "recipe.h"
#include "reverb.h"
#include "voice.h"

#include <algorithm>
#include <cmath>

namespace soundkit {
namespace {

struct Dog {
    Voice bark;
    double chestHz;                 // the thump of the chest under each bark
    double chestLevel;              // its RMS against the bark's
    double drive;                   // how hard the bark is pushed (tanh drive, 1 is clean)
    int fewestBarks, mostBarks;     // in the file
    int longestRun;                 // barks in a run: mostly two to this many, now and then one
    double barkGapLow, barkGapHigh; // from one bark's end to the next one's start, in a run
    double pauseLow, pauseHigh;     // between runs
    Space space;
    double lowpassHz; // the dog heard from a little way off
};

// A big dog in a yard: pitch near 350 Hz breaking to its half. A puppy indoors: higher, shorter
// yips, softer breaks. The barks' columns: length (s); pitch at the start, the peak and the end
// (Hz) and where the peak falls; no vibrato; the formants at the start and at the end (Hz) and
// their bandwidth; aspiration, open quotient, jitter, shimmer, attack (s), no lift of the upper
// harmonics, the fall (dB) and the period doubling.
// clang-format off
//                       length start peak end  peak  vibrato  formants from       formants to        width asp.  open  jitter shimmer attack bright fall sub
constexpr Voice kYardBark{0.15, 330,  400, 260, 0.25, 0, 0,    {600, 1250, 2400},  {500, 1100, 2200}, 180,  0.35, 0.6,  0.05,  0.25,   0.004, 0,     12,  0.55};
constexpr Voice kPuppyYip{0.11, 620,  720, 520, 0.3,  0, 0,    {1000, 1900, 3000}, {850, 1700, 2800}, 200,  0.3,  0.55, 0.04,  0.2,    0.006, 0,     8,   0.35};

// The dogs' columns: the bark; the chest's pitch (Hz) and level; the drive; the fewest and most
// barks and the longest run; the gaps between barks and the pauses between runs (s); the space and
// the low-pass.
//                   bark       chest        drive  barks      run  bark gaps    pauses     space     low-pass
const Dog kYardDog{  kYardBark, 130, 0.1,    3.0,   9,  13,    5,   0.04, 0.15,  0.2, 0.6,  kOpenAir, 6000};
const Dog kPuppy{    kPuppyYip, 170, 0.12,   4.5,   10, 13,    4,   0.04, 0.15,  0.2, 0.5,  kRoom,    5000};
// clang-format on

// The chest: a low resonance struck at the bark's start, dying within the bark.
Samples chestThump(Random& random, double hz, std::size_t length) {
    Samples thump(length, 0.0f);
    const double f = random.jitter(hz, 0.1);
    for (std::size_t i = 0; i < length; ++i) {
        const double t = double(i) / kRate;
        thump[i] = float(std::min(1.0, t / 0.004) * std::exp(-t / 0.05) * std::sin(kTwoPi * f * t) +
                         0.3 * random.gauss() * std::exp(-t / 0.02));
    }
    Biquad::lowpass(hz * 2).run(thump);
    return thump;
}

Samples bark(Random& random, const Dog& dog) {
    Voice voice = varied(random, dog.bark, 0.25, 0.08);
    voice.subharmonic = std::clamp(random.jitter(voice.subharmonic, 0.3), 0.0, 0.9);
    Samples out = renderVoice(random, voice);
    Samples chest = chestThump(random, dog.chestHz, out.size());
    normaliseRms(chest, dog.chestLevel);
    mix(out, chest, 1.0);
    float peak = 0;
    for (float v : out)
        peak = std::max(peak, std::fabs(v));
    const double squash = std::tanh(dog.drive);
    for (float& v : out)
        v = float(std::tanh(dog.drive * v / peak) / squash);
    return out;
}

Samples barking(Random& random, const Dog& dog) {
    const int barks = random.integer(dog.fewestBarks, dog.mostBarks);
    const double longest = barks * (dog.bark.seconds * 1.3 + dog.barkGapHigh + dog.pauseHigh);
    Samples out(frames(longest + dog.space.decaySeconds + 0.3), 0.0f);
    double t = 0.05;
    for (int done = 0; done < barks;) {
        const int run =
            std::min(barks - done, random.chance(0.2) ? 1 : random.integer(2, dog.longestRun));
        for (int b = 0; b < run; ++b) {
            const Samples one = bark(random, dog);
            // The first bark of a run is the loudest; the others follow a little softer.
            addAt(out, t, one, (b == 0 ? 1.0 : 0.9) * random.jitter(1.0, 0.08), false);
            t += double(one.size()) / kRate + random.range(dog.barkGapLow, dog.barkGapHigh);
        }
        done += run;
        t += random.range(dog.pauseLow, dog.pauseHigh);
    }
    out.resize(std::min(out.size(), frames(t + dog.space.decaySeconds + 0.3)));
    Biquad::lowpass(dog.lowpassHz).run(out);
    heardIn(out, dog.space, dog.lowpassHz, false);
    return out;
}

} // namespace

std::vector<SoundRecipe> dogRecipes() {
    return {
        {"\\dogbark1.wav", false, 0, [](Random& r, std::size_t) { return barking(r, kYardDog); }},
        {"\\PUPPY2.wav", false, 0, [](Random& r, std::size_t) { return barking(r, kPuppy); }},
    };
}

} // namespace soundkit
