// Making a sound file of the user's into a sound the program plays in a slot: decoded and
// converted to the mix rate (decoded_sound.h), for a background loop made seamless
// (seamless_loop.h), brought to the kit's loudness under its true-peak ceiling (loudness_fit.h)
// and dithered to the 16-bit samples the voice mixer plays. The original file is not needed
// afterwards: the result is stored (sound_store.h).
#pragma once

#include "audio/sample_buffer.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace sylvane::own_sounds {

struct ImportedSound {
    std::shared_ptr<const audio::SampleBuffer> buffer; // null when the file cannot be used
    std::string problem;                               // why, in words for a message
};

// Any thread (the program runs it off the interface thread); reads the disk; allocates.
ImportedSound importSoundFile(const std::filesystem::path& path, bool loop);
ImportedSound importSoundBytes(std::span<const std::byte> bytes, bool loop);

} // namespace sylvane::own_sounds
