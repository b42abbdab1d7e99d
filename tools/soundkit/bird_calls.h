// Sparse bird calls scattered over a loop (the river's birds, the jungle's distant whistles): short
// phrases of swept syllables at random times, wrapping round the loop's end. Memorable songs belong
// to the one-shots; these stay brief and in the background.
#pragma once

#include "random.h"
#include "signal.h"

namespace soundkit {

struct BirdCalls {
    double perSecond;           // mean rate of phrases
    double lowHz, highHz;       // the phrase's base pitch
    int fewestNotes, mostNotes; // syllables per phrase
    double shortest, longest;   // syllable length, seconds
    double trillChance;         // share of trilled syllables
    double quietest, loudest;   // level of a syllable
};

void addBirdCalls(std::span<float> out, Random& random, const BirdCalls& calls);

} // namespace soundkit
