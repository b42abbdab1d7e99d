#include "export/sound_file_writer.h"

#include "audio/sample_buffer.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sndfile.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace sylvane::exporting {
namespace {

std::string quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

// The process's file mode mask, read without changing it (umask() can only be read by setting it,
// which would race with files made meanwhile on other threads).
mode_t currentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("Umask:"))
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    return 022;
}

} // namespace

SoundFileWriter::~SoundFileWriter() {
    abandon();
}

Result<void> SoundFileWriter::open(const std::filesystem::path& path, ExportFormat format) {
    abandon();
    path_ = path;
    // A name of our own in the same folder, so the rename at the end stays within one file system.
    std::string pattern =
        (path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path()) /
        ("." + path.filename().string() + ".partial-XXXXXX");
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0)
        return Failure{"cannot write " + quoted(path) + ": " + std::strerror(errno)};
    temporary_ = pattern;
    // mkstemp makes the file for its owner alone; the export gets what any new file gets.
    fchmod(descriptor, 0666 & ~currentUmask());
    SF_INFO info{};
    info.samplerate = audio::kMixRate;
    info.channels = 2;
    info.format = rowOf(format).sndfileFormat;
    file_ = sf_open_fd(descriptor, SFM_WRITE, &info, SF_TRUE);
    if (!file_) {
        const std::string reason = sf_strerror(nullptr);
        close(descriptor);
        abandon();
        return Failure{"cannot write " + quoted(path) + ": " + reason};
    }
    // Whatever lies beyond full scale is clipped, never wrapped round.
    sf_command(file_, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    return {};
}

Result<void> SoundFileWriter::write(std::span<const float> interleaved) {
    const auto frames = static_cast<sf_count_t>(interleaved.size() / 2);
    if (!file_) return Failure{"no file is open"};
    if (frames == 0) return {};
    if (sf_writef_float(file_, interleaved.data(), frames) != frames)
        return Failure{"cannot write " + quoted(path_) + ": " + sf_strerror(file_)};
    return {};
}

Result<void> SoundFileWriter::finish() {
    if (!file_) return Failure{"no file is open"};
    sf_write_sync(file_);
    const int closed = sf_close(file_);
    file_ = nullptr;
    if (closed != 0) {
        abandon();
        return Failure{"cannot write " + quoted(path_) + ": " + sf_error_number(closed)};
    }
    std::error_code error;
    std::filesystem::rename(temporary_, path_, error);
    if (error) {
        abandon();
        return Failure{"cannot write " + quoted(path_) + ": " + error.message()};
    }
    temporary_.clear();
    return {};
}

void SoundFileWriter::abandon() {
    if (file_) sf_close(file_);
    file_ = nullptr;
    std::error_code ignored;
    if (!temporary_.empty()) std::filesystem::remove(temporary_, ignored);
    temporary_.clear();
}

} // namespace sylvane::exporting
