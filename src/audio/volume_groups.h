// The volume groups: sets of catalogue entries that one slider or button drives together. The
// background loops follow the background volume slider, the random sounds the random slider, and
// entries 1 to 56 the mute and loud buttons. The alarm sound (entry 57) belongs to none, so no
// slider or button ever changes its volume; entry 9 is in the overall group only.
#pragma once

#include <vector>

namespace sylvane::audio {

enum class VolumeGroup { Background, Random, Overall };

// The group's entry numbers in ascending order (background: 1 to 8, then 30 to 35).
std::vector<int> groupEntries(VolumeGroup group);
bool inGroup(VolumeGroup group, int entry);

} // namespace sylvane::audio
