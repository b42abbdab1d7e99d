// Where the recorder keeps its recording: a temporary file in the user's cache folder, not memory
// (an hour of 8-bit stereo at 44 100 Hz is 318 MB). The file has no name: it is created and its
// name removed at once, so it goes away when it is closed or the program ends, even by a crash,
// and it never lies about in the cache folder. It holds the recording's bytes exactly as they are
// written into a wave file (unsigned 8-bit, two channels, interleaved), and saving copies them
// into a RIFF WAVE file with libsndfile.
//
// User-interface thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace sylvane::audio {

// $XDG_CACHE_HOME/sylvane-lite, else ~/.cache/sylvane-lite (a relative $XDG_CACHE_HOME does not
// count).
std::filesystem::path userCacheFolder();

class RecordingFile {
  public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    explicit RecordingFile(std::filesystem::path folder) : folder_(std::move(folder)) {}
    ~RecordingFile() { close(); }
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    // Makes the recording empty, creating the folder and the file when they are missing. Returns
    // an empty text, or why it could not.
    std::string startEmpty();
    // Appends bytes; returns an empty text, or why not all of them could be written.
    std::string append(const std::uint8_t* bytes, std::size_t count);
    // The errno of the last append that failed (ENOSPC for a full disk), 0 while none has.
    int appendError() const { return appendError_; }
    // Reads up to count bytes from offset; returns how many it read.
    std::size_t readAt(std::uint64_t offset, std::uint8_t* bytes, std::size_t count) const;
    std::uint64_t bytes() const { return bytes_; }

    // Writes the recording to path as a RIFF WAVE file, 8-bit unsigned PCM, replacing a file of
    // that name only once the new one is whole. Returns an empty text, or what went wrong; after
    // a failure an earlier file of that name is as it was and nothing else is left behind.
    std::string saveAsWave(const std::filesystem::path& path) const;

    // Drops the recording and the file.
    void close();

  private:
    std::filesystem::path folder_;
    int descriptor_ = -1;
    std::uint64_t bytes_ = 0;
    int appendError_ = 0;
};

} // namespace sylvane::audio
