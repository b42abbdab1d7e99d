/*
 * Judges a save by comparing a file's existence, write time and size before and after it, then
 * opening the file with libsndfile to confirm it is a WAV file.
 */
#include "recorder/written_wave_check.h"

#include <sndfile.h>

namespace sylvane::recorder {
namespace fs = std::filesystem;

WrittenWaveCheck::WrittenWaveCheck(fs::path path)
    : path_(std::move(path)), before_(stampOf(path_)) {}

WrittenWaveCheck::Stamp WrittenWaveCheck::stampOf(const fs::path& path) {
    std::error_code error;
    // The error_code overloads keep this from throwing: a missing or non-regular path gives a
    // stamp that does not exist.
    if (!fs::is_regular_file(path, error)) return {};
    Stamp stamp{true, fs::last_write_time(path, error), fs::file_size(path, error)};
    return stamp;
}

std::string WrittenWaveCheck::problem() const {
    const Stamp after = stampOf(path_);
    if (!after.exists) return "No file was written.";
    // The same write time and the same size count as not written.
    if (after == before_) return "The file was not written; the one there is unchanged.";
    SF_INFO info{};
    SNDFILE* file = sf_open(path_.c_str(), SFM_READ, &info);
    if (!file)
        return std::string("The file written is not a readable wave file (") +
               sf_strerror(nullptr) + ").";
    sf_close(file);
    // Only the major format is compared, so a WAV file of any sample encoding passes.
    if ((info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_WAV)
        return "The file written is not a WAV file.";
    return {};
}

} // namespace sylvane::recorder
