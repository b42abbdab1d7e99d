#include "core/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sylvane {
namespace {

Failure<std::string> failureOf(int error) {
    return {std::strerror(error)};
}

bool writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The file a save to path really replaces: a symbolic link is followed (a link to a link too), so
// the file it leads to gets the new contents and the link stays a link. A link that leads nowhere
// leads to the file it names, which the save makes.
std::filesystem::path replacedFile(std::filesystem::path path) {
    constexpr int kMostLinks = 40; // as many as the system follows before it gives up
    for (int links = 0; links < kMostLinks; ++links) {
        std::error_code error;
        if (!std::filesystem::is_symlink(path, error)) break;
        const std::filesystem::path leadsTo = std::filesystem::read_symlink(path, error);
        if (error) break;
        path = leadsTo.is_absolute() ? leadsTo : path.parent_path() / leadsTo;
    }
    return path;
}

} // namespace

ReplacementFile::ReplacementFile(const std::filesystem::path& target)
    : target_(replacedFile(target)) {
    // The temporary name starts with a dot and ends with six random characters, so two programs
    // writing at once never share one and a stray one (after a power cut) stays out of sight.
    temporary_ = (target_.parent_path() / ("." + target_.filename().string() + ".XXXXXX")).string();
    descriptor_ = ::mkstemp(temporary_.data());
    if (descriptor_ < 0) {
        failure_ = failureOf(errno);
        temporary_.clear();
        return;
    }
    // mkstemp makes the file readable by its owner alone; a replaced file is as readable as any
    // file the user creates.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(descriptor_, 0666 & ~mask);
}

ReplacementFile::~ReplacementFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

Result<void> ReplacementFile::commit() {
    if (descriptor_ < 0) return failure_;
    bool ok = ::fsync(descriptor_) == 0;
    int error = errno;
    if (::close(descriptor_) != 0 && ok) {
        ok = false;
        error = errno;
    }
    descriptor_ = -1;
    if (ok && ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) return failureOf(error); // the destructor removes the temporary file
    temporary_.clear();
    return {};
}

Result<void> replaceFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    ReplacementFile replacement(path);
    if (replacement.descriptor() < 0) return replacement.failure();
    if (!writeAll(replacement.descriptor(), contents)) return failureOf(errno);
    return replacement.commit();
}

} // namespace sylvane
