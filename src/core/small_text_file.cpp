#include "core/small_text_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace sylvane {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

SmallFileRead readSmallTextFile(const std::filesystem::path& path, std::size_t limit) {
    SmallFileRead result;
    // Opened without waiting, so a pipe in the file's place cannot hold the program up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) result.outcome = SmallFileRead::Outcome::Missing;
        result.reason = std::strerror(errno);
        return result;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        result.reason = S_ISDIR(status.st_mode) ? std::strerror(EISDIR) : "Not a plain file";
        ::close(fd);
        return result;
    }
    // One byte beyond the limit tells a file that is too large from one that just fits.
    std::string contents(limit + 1, '\0');
    std::size_t filled = 0;
    while (filled < contents.size()) {
        const ssize_t got = ::read(fd, contents.data() + filled, contents.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.reason = std::strerror(errno);
            ::close(fd);
            return result;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (filled > limit) {
        result.outcome = SmallFileRead::Outcome::TooLarge;
        return result;
    }
    contents.resize(filled);
    // Some editors put a UTF-8 byte-order mark before the text; it is no part of it.
    if (contents.starts_with(kUtf8ByteOrderMark)) contents.erase(0, kUtf8ByteOrderMark.size());
    result.outcome = SmallFileRead::Outcome::Read;
    result.contents = std::move(contents);
    return result;
}

} // namespace sylvane
