// Swamp, jungle and night beds, and the bullfrog. A bed is insects (cricket-like voices between 3
// and 8 kHz, each with its own pitch and period), a frog chorus whose callers overlap or alternate,
// pink noise below 2 kHz about 20 dB down, and by day a few distant bird whistles. The night bed is
// crickets and a very low wind. Rows of the bed table give each bed its mix: the swamp at dusk is
// frogs croaking and trilling over the insects, with no birds; the jungle by day a denser, higher
// insect chorus with birds whistling through it and hardly a frog, so the two sound apart.
#include "bird_calls.h"
#include "cricket.h"
#include "filters.h"
#include "frog.h"
#include "recipe.h"
#include "reverb.h"
#include "spectrum.h"

#include <cmath>

namespace soundkit {
namespace {

struct Bed {
    int chorus;  // distant insects singing together
    int insects; // nearer ones that stand out now and then
    double insectLowHz, insectHighHz;
    int treeCrickets; // trilling near 2-3 kHz
    int treeFrogs;
    int bullfrogs;
    double birdsPerSecond;
    double airLevel;
    double airLowHz, airHighHz;
};

constexpr Bed kSwamp{90, 4, 3000, 7000, 3, 5, 4, 0.0, 0.05, 30, 2000};
constexpr Bed kJungle{120, 6, 4000, 8000, 4, 1, 0, 0.3, 0.05, 30, 2000};
// At night the air barely moves: a breath of wind, high-passed so it does not boom.
constexpr Bed kNight{60, 3, 3800, 5000, 3, 0, 0, 0.0, 0.004, 150, 1200};

void addFrogs(std::span<float> out, Random& random, const FrogCall& call, double meanGap,
              double level) {
    const double seconds = double(out.size()) / kRate;
    for (double t = random.exponential(meanGap); t < seconds; t += random.exponential(meanGap)) {
        const int repeats = random.integer(1, 3);
        for (int r = 0; r < repeats; ++r)
            addAt(out, t + r * call.seconds * 1.3, renderFrogCall(random, call),
                  level * random.jitter(1.0, 0.2), true);
    }
}

Samples renderBed(Random& random, std::size_t n, const Bed& bed) {
    Samples out(n, 0.0f);
    addCricketChorus(out, random, bed.chorus, bed.insectLowHz, bed.insectHighHz, 0.1);
    for (int i = 0; i < bed.treeCrickets; ++i) {
        CricketVoice voice = randomTreeCricket(random);
        voice.level = random.range(0.04, 0.08);
        addCricket(out, random, voice, true, random.range(0, 5));
    }
    for (int i = 0; i < bed.insects; ++i) {
        CricketVoice voice = randomCricket(random, bed.insectLowHz, bed.insectHighHz);
        voice.level = random.range(0.05, 0.15);
        voice.restSeconds = 8;
        if (random.chance(0.3)) { // a katydid-like trill instead of chirps
            voice.pulses = random.integer(12, 30);
            voice.pulseHz = random.range(30, 80);
            voice.periodSeconds = random.range(1.2, 2.5);
        }
        addCricket(out, random, voice, true);
    }
    Biquad::lowpass(9000).runCircular(out);
    for (int i = 0; i < bed.treeFrogs; ++i)
        addFrogs(out, random, kTreeFrog, random.range(2, 5), random.range(0.04, 0.09));
    for (int i = 0; i < bed.bullfrogs; ++i)
        addFrogs(out, random, kBullfrog, random.range(6, 12), random.range(0.08, 0.16));
    if (bed.birdsPerSecond > 0)
        addBirdCalls(out, random,
                     {bed.birdsPerSecond, 1800, 3500, 2, 4, 0.12, 0.3, 0.0, 0.03, 0.07});
    reverberate(out, kForest, true);
    Samples air = pinkNoise(random, n, bed.airLowHz, bed.airHighHz);
    const Samples gust = smoothRandom(random, n, 0.03, 0.12);
    for (std::size_t i = 0; i < n; ++i)
        air[i] *= float(std::exp(0.35 * gust[i]));
    mix(out, air, bed.airLevel);
    return out;
}

Samples bullfrog(Random& random, std::size_t) {
    const int croaks = random.integer(3, 5);
    Samples out(frames(croaks * 1.0 + 1.5), 0.0f);
    double t = 0.05;
    for (int i = 0; i < croaks; ++i) {
        FrogCall call = kBullfrogNear;
        call.seconds = random.range(0.5, 0.8);
        call.pitchHz = random.jitter(call.pitchHz, 0.08);
        addAt(out, t, renderFrogCall(random, call), random.jitter(1.0, 0.15), false);
        t += call.seconds + random.range(0.1, 0.3) + random.exponential(0.15);
    }
    // The rasp of the call reaches a few octaves above its 1.4 kHz ring, not to the top.
    Biquad::lowpass(6000).run(out);
    heardIn(out, kLake, 6000, false);
    return out;
}

} // namespace

std::vector<SoundRecipe> wetlandRecipes() {
    return {
        {"\\swamp.wav", true, 75, [](Random& r, std::size_t n) { return renderBed(r, n, kSwamp); }},
        {"\\jungle2.wav", true, 60,
         [](Random& r, std::size_t n) { return renderBed(r, n, kJungle); }},
        {"\\night.wav", true, 75, [](Random& r, std::size_t n) { return renderBed(r, n, kNight); }},
        {"\\bullfrog.wav", false, 0, bullfrog},
    };
}

} // namespace soundkit
