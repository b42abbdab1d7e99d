// Replacing a small file so that a crash, a kill or a full disk at any moment leaves either the
// old file or the new one, never a part of one: the new contents go to a temporary file in the
// same folder, are flushed to the disk, and the temporary file is then renamed over the old one
// (a rename within one folder is atomic). The settings file and the soundscape files are written
// this way.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sylvane {

struct FileWriteResult {
    bool ok = false;
    // Why the write failed, for a message ("Permission denied", "No space left on device").
    std::string reason;
};

// Writes contents to path as described above. On failure the old file, if any, is left as it
// was and no temporary file remains.
FileWriteResult replaceFileAtomically(const std::filesystem::path& path, std::string_view contents);

} // namespace sylvane
