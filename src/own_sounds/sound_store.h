// Where the user's own sounds are kept: the folder "sylvane-lite/sounds" in the user's data
// folder ($XDG_DATA_HOME, or ~/.local/share when that is unset or not an absolute path), holding
// each sound converted (16-bit WAV at the mix rate, ready to play as it is) and the map of slots
// (slot_file.h). A sound is written under a name of its own that no other write uses, through a
// temporary file that is flushed and renamed, so a crash leaves no half sound under a stored name.
#pragma once

#include "audio/sample_buffer.h"

#include <filesystem>
#include <string>

namespace sylvane::own_sounds {

// Empty when the user has no home folder to be found.
std::filesystem::path ownSoundsFolder();

struct StoredSound {
    std::string file;    // the stored file's name within the folder; empty on failure
    std::string problem; // why it could not be stored
};

// Makes the folder when it is missing. Any thread; writes the disk.
StoredSound storeSound(const std::filesystem::path& folder, int entry,
                       const audio::SampleBuffer& sound);

} // namespace sylvane::own_sounds
