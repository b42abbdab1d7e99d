// The slots a user's own sound can take, and the controls that offer them: each background check
// box offers its loop, each random sound's caption its sound. A slot is the catalogue entry whose
// buffer the sound replaces, so it plays wherever that entry plays. "Brook" and "Heavy Rain" share
// one loop, so they offer one slot.
#pragma once

#include "console/console_controls.h"

#include <vector>

namespace sylvane::own_sounds {

struct SoundSlot {
    ControlId control; // a background box or a random sound's caption
    int entry;         // the catalogue entry replaced
    bool loop;         // a background loop (else a random one-shot)
};

// The boxes in order, then the bank-1 captions, then the bank-2 captions.
const std::vector<SoundSlot>& soundSlots();
// Whether an entry is a slot at all.
bool takesOwnSound(int entry);

} // namespace sylvane::own_sounds
