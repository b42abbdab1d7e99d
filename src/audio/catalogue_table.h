// The sound catalogue: the 57 sound buffers the engine loads at start-up, in loading order, with
// the wave file each is loaded from (a literal joined to the program's folder) and how it is
// played: the background channels loop theirs, the random sounds play theirs once, the alarm loops
// the last. Entry n is at index n - 1. Several entries may name the same file; each is still a
// buffer of its own.
#pragma once

#include <span>
#include <string_view>

namespace sylvane::audio {

enum class PlayMode { Loop, Once, Never };

struct CatalogueEntry {
    int number;            // 1 to 57, the loading order
    std::string_view file; // e.g. "\\fire.wav"; begins with a backslash
    PlayMode mode;         // Never: loaded and in the volume groups, but nothing plays it
};

inline constexpr int kCatalogueSize = 57;
inline constexpr int kAlarmEntry = 57;

std::span<const CatalogueEntry> catalogue();
const CatalogueEntry& catalogueEntry(int number);

// A background bed: an entry that loops as a background channel (every looping entry but the
// alarm). Beds walk their loops and are heard wide (bed_walk.h); everything else plays its file
// straight round in its own channels.
bool isBed(const CatalogueEntry& entry);

} // namespace sylvane::audio
