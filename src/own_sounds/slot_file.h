// The small file that says which slot plays which of the user's own sounds ("sounds.txt" in the
// folder of stored sounds). A slot is a catalogue entry: the loop of a background box or the sound
// of a random row. One line a slot, three fields apart by tabs:
//
//     32	32-1f3a9c.wav	Rain on my window.flac
//
// the entry, the stored sound's file in the same folder, and the name the sound came with (shown
// as "Your sound: NAME"). Blank lines and lines starting with '#' are passed over. A line that
// does not read so is left out with a problem in words, so one damaged line costs its slot alone.
// The file is replaced atomically, so a crash leaves the old map or the new one.
#pragma once

#include "core/atomic_file.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sylvane::own_sounds {

struct OwnSound {
    std::string storedFile; // a plain file name within the folder of stored sounds
    std::string name;       // what the user's file was called
    friend bool operator==(const OwnSound&, const OwnSound&) = default;
};

using SlotMap = std::map<int, OwnSound>; // by catalogue entry

struct SlotFileRead {
    SlotMap sounds;                    // by slot
    std::vector<std::string> problems; // one per line left out, or one for an unreadable file
};

inline constexpr const char* kSlotFileName = "sounds.txt";

// takesOwnSound: whether an entry is a slot at all.
SlotFileRead parseSlotFile(std::string_view text, const std::function<bool(int)>& takesOwnSound);
std::string formatSlotFile(const SlotMap& sounds);

// A missing file is an empty map without a problem.
SlotFileRead readSlotFile(const std::filesystem::path& file,
                          const std::function<bool(int)>& takesOwnSound);
Result<void> writeSlotFile(const std::filesystem::path& file, const SlotMap& sounds);

// The name as it can stand in the file and in a tool tip: tabs, line ends and other control
// characters become spaces.
std::string printableName(std::string_view name);

} // namespace sylvane::own_sounds
