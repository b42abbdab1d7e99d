// The slots a user's own sound can take, and the controls that offer them: each background check
// box offers its loop, each random sound's caption its sound. A slot is the catalogue entry whose
// buffer the sound replaces, so it plays wherever that entry plays. "Brook" and "Heavy Rain" share
// one loop, so they offer one slot.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sylvane::own_sounds {

struct SoundSlot {
    std::string control; // "Check12", "Label1(6)", "Label15(3)"
    int entry;           // the catalogue entry replaced
    bool loop;           // a background loop (else a random one-shot)
};

// The boxes in order, then the bank-1 captions, then the bank-2 captions.
const std::vector<SoundSlot>& soundSlots();
// The slot a control offers, or null.
const SoundSlot* slotOf(std::string_view control);
// Whether an entry is a slot at all.
bool takesOwnSound(int entry);

} // namespace sylvane::own_sounds
