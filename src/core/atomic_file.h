// Replacing a file so that a crash, a kill or a full disk at any moment leaves either the old file
// or the new one, never a part of one: the new contents go to a temporary file in the same folder,
// are flushed to the disk, and the temporary file is then renamed over the old one (a rename within
// one folder is atomic). The settings file, the soundscape files and saved recordings are written
// this way.
#pragma once

#include "core/result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace sylvane {

// A temporary file beside the file it is to replace (for a symbolic link, beside the file the link
// leads to, which is then replaced while the link stays). Write into descriptor(), then commit() to
// put it in the target's place; a replacement that is not committed is removed with the object.
class ReplacementFile {
  public:
    explicit ReplacementFile(const std::filesystem::path& target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // -1 when the temporary file could not be made; failure() then says why.
    int descriptor() const { return descriptor_; }
    const Result<void>& failure() const { return failure_; }
    // Flushes the file to the disk, closes it and renames it over the target. After a failure the
    // target is as it was and the temporary file is gone.
    Result<void> commit();

  private:
    std::filesystem::path target_;
    std::string temporary_;
    int descriptor_ = -1;
    Result<void> failure_;
};

// Writes contents to path as described above. On failure the old file, if any, is left as it
// was and no temporary file remains; the error says why, for a message ("Permission denied", "No
// space left on device").
Result<void> replaceFileAtomically(const std::filesystem::path& path, std::string_view contents);

} // namespace sylvane
