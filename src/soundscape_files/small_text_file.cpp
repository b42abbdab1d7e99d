/*
 * Reads at most limit + 1 bytes of a file with POSIX open and read. It reports the strerror text
 * when the file cannot be opened or read, TooLarge when more than limit bytes arrive, and the
 * contents otherwise.
 */
#include "soundscape_files/small_text_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace sylvane::soundscape_files {

SmallFileRead readSmallTextFile(const std::filesystem::path& path, std::size_t limit) {
    SmallFileRead result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.reason = std::strerror(errno);
        return result;
    }
    // One byte beyond the limit tells a file that is too large from one that just fits.
    std::string contents(limit + 1, '\0');
    std::size_t filled = 0;
    while (filled < contents.size()) {
        const ssize_t got = ::read(fd, contents.data() + filled, contents.size() - filled);
        // A read interrupted by a signal is retried rather than reported.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.reason = std::strerror(errno);
            ::close(fd);
            return result;
        }
        // End of file ends the loop early; an empty file yields Read with empty contents.
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    // With limit 10, a file of 11 or more bytes fills all 11 bytes and is TooLarge.
    if (filled > limit) {
        result.outcome = SmallFileRead::Outcome::TooLarge;
        return result;
    }
    contents.resize(filled);
    result.outcome = SmallFileRead::Outcome::Read;
    result.contents = std::move(contents);
    return result;
}

} // namespace sylvane::soundscape_files
