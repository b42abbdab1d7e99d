// Where a one-shot was heard. A call recorded in a field does not pop out of digital silence and
// stop dead: the air, the leaves or the distant water of its place lie under it, and the place
// answers its last sound with a short tail. Every one-shot is set in its place: a little lead-in
// of that bed before the sound, the place's reflections after it, then the bed again, faded in
// and out at the file's ends, 30-50 dB below the sound's loud moments.
#pragma once

#include "random.h"
#include "signal.h"

#include <string_view>

namespace soundkit {

enum class Place {
    Field,   // open country: moving air and a far-off rumble
    Paddock, // the same country heard beside a loud, close sound (hooves on firm ground)
    Wood,    // under trees: leaves stirring over the air
    Night,   // still night air, very soft
    Shore,   // the sea far off along the beach
    Lake,    // still water and the air over it
    Room,    // indoors: the room's quiet hum of air
    Street,  // a town: distant traffic
    Harbour, // water against the quay and the town beyond
    Summer,  // a hot afternoon under trees: a low hum of air and distant country
    Storm,   // the low roar of a storm's wind far off
};

// The place a one-shot of the catalogue belongs to (the open field for a file not listed).
Place placeOf(std::string_view file);

// The sound with its place's lead-in, tail and bed; the bed's own generator is `random`.
Samples setInPlace(Samples sound, Place place, Random& random);

} // namespace soundkit
