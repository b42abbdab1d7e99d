// Reading a sound file the user chose, whole, into floating-point samples at the mix rate: any
// format libsndfile reads (WAV, FLAC, Ogg Vorbis, Opus, MP3, AIFF and the rest), any rate, mono or
// stereo. The file is decoded in blocks that go straight through a streaming libsoxr resampler, so
// at no moment is more than the converted sound and one block held. Everything that can be wrong
// with the file is said in words fit for a message: a file that is not a sound, is empty, is cut
// short, lasts 30 minutes or more, lies in a folder that cannot be read.
//
// The same decoding reads a file already in memory (for the fuzz target, which feeds it bytes).
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace sylvane::own_sounds {

struct DecodedSound {
    int channels = 0;           // 1 or 2
    std::vector<float> samples; // interleaved, at the mix rate, full scale +-1
    std::string problem;        // empty on success; else why the file cannot be used

    bool ok() const { return problem.empty(); }
    std::int64_t frames() const {
        return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0;
    }
};

// The longest sound a slot takes: a sound of this length or more is refused before it is read.
inline constexpr int kLongestMinutes = 30;

// Any thread; blocks on the disk; allocates.
DecodedSound decodeSoundFile(const std::filesystem::path& path);
DecodedSound decodeSoundBytes(std::span<const std::byte> bytes);

} // namespace sylvane::own_sounds
