// Writing a converted sound with libsndfile, through a temporary file.
#include "own_sounds/sound_store.h"

#include "core/user_folders.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sndfile.h>
#include <system_error>
#include <unistd.h>

namespace sylvane::own_sounds {

namespace {

// Eight hex digits from random_device: entry 32 might give "32-1f3a9c07.wav". Each write gets a
// new name, so a new sound never overwrites a file that a line of the current map still names.
std::string freshName(int entry) {
    std::random_device seed;
    char tag[16];
    std::snprintf(tag, sizeof tag, "%08x", seed());
    return std::to_string(entry) + "-" + tag + ".wav";
}

StoredSound cannotWrite(const std::filesystem::path& folder, const std::string& reason) {
    return {{}, "your sounds cannot be kept in " + folder.string() + " (" + reason + ")"};
}

// Writes the samples into an open descriptor as WAV; libsndfile leaves the descriptor open.
bool writeWave(int fd, const audio::SampleBuffer& sound) {
    SF_INFO info{};
    info.samplerate = audio::kMixRate;
    info.channels = sound.channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // SF_FALSE keeps the descriptor open, because storeSound still has to fsync and close it.
    SNDFILE* file = sf_open_fd(fd, SFM_WRITE, &info, SF_FALSE);
    if (!file) return false;
    const sf_count_t written = sf_writef_short(file, sound.samples.data(), sound.frames());
    const bool ok = written == sound.frames() && sf_error(file) == SF_ERR_NO_ERROR;
    // sf_close runs even after a failed write so the handle is released.
    return sf_close(file) == 0 && ok;
}

} // namespace

std::filesystem::path ownSoundsFolder() {
    const std::filesystem::path data = xdgFolder("XDG_DATA_HOME", ".local/share");
    // An empty data folder stays empty, which storeSound reports as having no home folder.
    return data.empty() ? data : data / "sylvane-lite" / "sounds";
}

StoredSound storeSound(const std::filesystem::path& folder, int entry,
                       const audio::SampleBuffer& sound) {
    if (folder.empty()) return {{}, "there is no home folder to keep your sounds in"};
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return cannotWrite(folder, error.message());
    const std::string name = freshName(entry);
    // The leading dot hides the temporary file. mkstemp rewrites the XXXXXX in place, so the path
    // must be a mutable string.
    std::string temporary = (folder / ("." + name + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return cannotWrite(folder, std::strerror(errno));
    bool ok = writeWave(fd, sound) && ::fsync(fd) == 0;
    // errno is read before close can change it. EIO stands in when libsndfile failed without
    // setting errno.
    int reason = ok ? 0 : (errno != 0 ? errno : EIO);
    // A close failure counts only when all went well, so the first reason is kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    // The data was flushed before this, and rename within one folder swaps the name in whole.
    if (ok && ::rename(temporary.c_str(), (folder / name).c_str()) != 0) {
        ok = false;
        reason = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return cannotWrite(folder, std::strerror(reason));
    }
    return {name, {}};
}

} // namespace sylvane::own_sounds
