// Phrase times are a Poisson process; every syllable of a phrase glides around the phrase's pitch.
#include "bird_calls.h"

#include "syllable.h"

namespace soundkit {

// Phrase start times are drawn as exponential gaps with mean 1/perSecond; for example, perSecond
// 0.25 places a phrase about every 4 s on average.
void addBirdCalls(std::span<float> out, Random& random, const BirdCalls& calls) {
    const double seconds = double(out.size()) / kRate;
    const double meanGap = 1.0 / calls.perSecond;
    for (double t = random.exponential(meanGap); t < seconds; t += random.exponential(meanGap)) {
        const double base = random.range(calls.lowHz, calls.highHz);
        const int notes = random.integer(calls.fewestNotes, calls.mostNotes);
        double at = t;
        for (int i = 0; i < notes; ++i) {
            const bool trilled = random.chance(calls.trillChance);
            // Each syllable glides from 0.85 to 1.25 times the phrase's base pitch to 0.7 to 1.35
            // times it; a trilled syllable gets a 40 Hz trill at depth 0.04.
            const Syllable note{random.range(calls.shortest, calls.longest),
                                base * random.range(0.85, 1.25),
                                base * random.range(0.7, 1.35),
                                trilled ? 40.0 : 0.0,
                                trilled ? 0.04 : 0.0,
                                random.range(-3, 3)};
            addAt(out, at, renderSyllable(random, note),
                  random.range(calls.quietest, calls.loudest), true);
            // Syllables advance the local position only, so a long phrase can run into the next
            // phrase, whose start comes from t.
            at += note.seconds + random.range(0.04, 0.2);
        }
    }
}

} // namespace soundkit
