// Writing an exported soundscape: the sound streams block by block into a temporary file beside
// the one the user named, and only a finished file is renamed onto that name. A cancelled or
// failed export, or one whose writer is destroyed before it finished, leaves no file behind and an
// earlier file of that name as it was.
#pragma once

#include "core/result.h"
#include "export/export_format.h"

#include <filesystem>
#include <span>
#include <string>

typedef struct sf_private_tag SNDFILE;

namespace sylvane::exporting {

class SoundFileWriter {
  public:
    SoundFileWriter() = default;
    ~SoundFileWriter();
    SoundFileWriter(const SoundFileWriter&) = delete;
    SoundFileWriter& operator=(const SoundFileWriter&) = delete;

    // Opens the temporary file for 44 100 Hz stereo; on failure, why (naming the file).
    Result<void> open(const std::filesystem::path& path, ExportFormat format);
    // Interleaved stereo frames, full scale ±1; on failure, why.
    Result<void> write(std::span<const float> interleaved);
    // Closes the file and renames it onto the path; on failure, why, and nothing is left.
    Result<void> finish();
    // Closes and removes the temporary file.
    void abandon();

  private:
    std::filesystem::path path_;
    std::filesystem::path temporary_;
    SNDFILE* file_ = nullptr;
};

} // namespace sylvane::exporting
