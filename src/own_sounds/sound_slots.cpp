// The slots, from the console's tables of channels and random sounds.
#include "own_sounds/sound_slots.h"

#include "console/channel_table.h"
#include "console/random_sound_table.h"

#include <algorithm>

namespace sylvane::own_sounds {

const std::vector<SoundSlot>& soundSlots() {
    static const std::vector<SoundSlot> all = [] {
        std::vector<SoundSlot> made;
        for (const console::ChannelRow& channel : console::channelTable())
            made.push_back({"Check" + std::to_string(channel.checkBox), channel.loopEntry, true});
        for (const console::RandomSoundRow& sound : console::randomSoundTable()) {
            const std::string caption = sound.bank == 1 ? "Label1" : "Label15";
            made.push_back({caption + "(" + std::to_string(sound.row) + ")", sound.entry, false});
        }
        return made;
    }();
    return all;
}

const SoundSlot* slotOf(std::string_view control) {
    const auto& all = soundSlots();
    const auto found = std::find_if(all.begin(), all.end(), [control](const SoundSlot& slot) {
        return slot.control == control;
    });
    return found == all.end() ? nullptr : &*found;
}

bool takesOwnSound(int entry) {
    const auto& all = soundSlots();
    return std::any_of(all.begin(), all.end(),
                       [entry](const SoundSlot& slot) { return slot.entry == entry; });
}

} // namespace sylvane::own_sounds
