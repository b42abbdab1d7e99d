// The slots, from the console's tables of channels and random sounds.
#include "own_sounds/sound_slots.h"

#include "console/channel_table.h"
#include "console/random_sound_table.h"

#include <algorithm>

namespace sylvane::own_sounds {

// Built once, on first call. Channels come first, then random sounds. Channels that share a loop
// each push a slot, so one entry can appear more than once.
const std::vector<SoundSlot>& soundSlots() {
    static const std::vector<SoundSlot> all = [] {
        std::vector<SoundSlot> made;
        for (const console::ChannelRow& channel : console::channelTable())
            made.push_back({Ctl::channel(channel.checkBox), channel.loopEntry, true});
        for (const console::RandomSoundRow& sound : console::randomSoundTable())
            made.push_back({Ctl::bankCaption(sound.bank, sound.row), sound.entry, false});
        return made;
    }();
    return all;
}

// A linear scan over every slot. parseSlotFile calls this once per line read.
bool takesOwnSound(int entry) {
    const auto& all = soundSlots();
    return std::any_of(all.begin(), all.end(),
                       [entry](const SoundSlot& slot) { return slot.entry == entry; });
}

} // namespace sylvane::own_sounds
