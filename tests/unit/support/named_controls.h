// The console's families by the captions a user reads: a background channel's box and its loop, a
// random sound's slider, timer and catalogue entry. Tests name what they exercise ("Surf",
// "Thunder") rather than its number.
#pragma once

#include "console/channel_table.h"
#include "console/console.h"
#include "console/random_sound_table.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace sylvane::testing {

struct ChannelControls {
    CheckBox& box;
    int loopEntry;
};

inline ChannelControls channel(Console& console, std::string_view caption) {
    for (const auto& row : console::channelTable())
        if (row.caption == caption) return {console.get(Ctl::channel(row.checkBox)), row.loopEntry};
    throw std::invalid_argument("no channel " + std::string(caption));
}

struct RandomSoundControls {
    Slider& slider;
    Timer& timer;
    int entry;
};

// bank 0: either bank, for a caption that only one of them has.
inline RandomSoundControls randomSound(Console& console, std::string_view caption, int bank = 0) {
    const console::RandomSoundRow* found = nullptr;
    for (const auto& row : console::randomSoundTable()) {
        if (row.caption != caption || (bank != 0 && row.bank != bank)) continue;
        if (found) throw std::invalid_argument("two banks have " + std::string(caption));
        found = &row;
    }
    if (!found) throw std::invalid_argument("no random sound " + std::string(caption));
    return {console.get(Ctl::slider(found->slider)), console.timer(found->timer), found->entry};
}

} // namespace sylvane::testing
