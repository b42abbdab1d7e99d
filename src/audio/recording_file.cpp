// The recording's temporary file and its copy into a wave file.
#include "audio/recording_file.h"

#include "core/atomic_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sndfile.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace sylvane::audio {

namespace {

std::string reasonOf(int error) {
    return std::strerror(error);
}

} // namespace

// A relative XDG_CACHE_HOME is skipped, and with HOME unset too the folder becomes
// /tmp/.cache/sylvane-lite.
std::filesystem::path userCacheFolder() {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome && std::filesystem::path(cacheHome).is_absolute())
        return std::filesystem::path(cacheHome) / "sylvane-lite";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : "/tmp") / ".cache" / "sylvane-lite";
}

std::string RecordingFile::startEmpty() {
    bytes_ = 0;
    // An open file is emptied in place rather than replaced, so the descriptor and its nameless
    // file stay the same across recordings.
    if (descriptor_ >= 0) {
        if (::ftruncate(descriptor_, 0) != 0)
            return "cannot empty the recording: " + reasonOf(errno);
        return {};
    }
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) return "cannot create " + folder_.string() + ": " + error.message();
    std::string name = (folder_ / "recording-XXXXXX").string();
    // mkostemp fills in the XXXXXX of name itself; O_CLOEXEC keeps the descriptor out of programs
    // started later.
    descriptor_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor_ < 0)
        return "cannot create a file in " + folder_.string() + ": " + reasonOf(errno);
    ::unlink(name.c_str()); // nameless from now on: it goes when it is closed
    return {};
}

std::string RecordingFile::append(const std::uint8_t* bytes, std::size_t count) {
    if (descriptor_ < 0) return "the recording has no file";
    while (count > 0) {
        // Writing at bytes_ instead of the file position makes the offset depend only on what was
        // counted as written.
        const ssize_t written = ::pwrite(descriptor_, bytes, count, static_cast<off_t>(bytes_));
        if (written < 0 && errno == EINTR) continue;
        // A partial write still advances bytes_ and the loop retries the rest, so only a write of
        // nothing or an error stops it.
        if (written <= 0) {
            appendError_ = written == 0 ? ENOSPC : errno; // nothing written: the disk is full
            const std::string reason = reasonOf(appendError_);
            // An odd count is rounded down to even, e.g. 1001 bytes become 1000, dropping a half
            // frame left by a partial write.
            bytes_ -= bytes_ % 2; // the recording keeps whole frames
            return "cannot write the recording: " + reason;
        }
        bytes_ += static_cast<std::uint64_t>(written);
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return {};
}

std::size_t RecordingFile::readAt(std::uint64_t offset, std::uint8_t* bytes,
                                  std::size_t count) const {
    if (descriptor_ < 0 || offset >= bytes_) return 0;
    // Reads never pass the counted bytes: with bytes_ 100, offset 90 and count 64, only 10 are
    // asked for.
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, bytes_ - offset));
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got =
            ::pread(descriptor_, bytes + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        // On an error or an early end it returns what it has, which can be fewer than count.
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

std::string RecordingFile::saveAsWave(const std::filesystem::path& path) const {
    // The wave is written beside the target and takes its place only once it is whole, so a save
    // that fails (a full disk) leaves an earlier file of that name as it was.
    ReplacementFile replacement(path);
    if (replacement.descriptor() < 0)
        return "cannot write " + path.string() + ": " + replacement.failure().error();
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = kChannels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_U8;
    // SF_FALSE leaves the descriptor open when libsndfile closes, so it stays with the
    // replacement.
    SNDFILE* wave = sf_open_fd(replacement.descriptor(), SFM_WRITE, &info, SF_FALSE);
    if (!wave) return "cannot write " + path.string() + ": " + sf_strerror(nullptr);

    std::string failure;
    std::vector<std::uint8_t> chunk(std::size_t{1} << 16);
    for (std::uint64_t offset = 0; offset < bytes_ && failure.empty();) {
        const std::size_t got = readAt(offset, chunk.data(), chunk.size());
        // A read of nothing ends the loop with a failure, since offset would otherwise never
        // advance.
        if (got == 0) {
            failure = "cannot read the recording";
        } else if (sf_write_raw(wave, chunk.data(), static_cast<sf_count_t>(got)) !=
                   static_cast<sf_count_t>(got)) {
            failure = "cannot write " + path.string() + ": " + sf_strerror(wave);
        }
        offset += got;
    }
    // The wave is closed even after a failure; its own failure is reported only when nothing
    // failed earlier.
    if (sf_close(wave) != 0 && failure.empty())
        failure = "cannot finish " + path.string() + ": " + sf_strerror(nullptr);
    if (!failure.empty()) return failure;
    // The replacement is committed only after every byte was written and the wave closed cleanly.
    if (const Result<void> done = replacement.commit(); !done)
        return "cannot finish " + path.string() + ": " + done.error();
    return {};
}

void RecordingFile::close() {
    if (descriptor_ >= 0) ::close(descriptor_);
    // Resetting both fields makes a second close, including the destructor's, do nothing.
    descriptor_ = -1;
    bytes_ = 0;
}

} // namespace sylvane::audio
