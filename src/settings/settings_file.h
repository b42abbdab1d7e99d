// The settings file: the console's colours, every slider and every background check box, kept
// between runs as one line of 60 values (see settings_fields_table.h). The closing sequence
// writes it from the controls as they stand; the deferred initialiser reads it back into the
// same controls, each write running the control's change handler as a user's change would.
//
// A file is read and checked whole before any value is applied: one that ends early, holds
// something that is not an integer or a value its control cannot take is ignored as a whole, with
// one line on stderr naming the file, the value and what was found, so the console starts as on
// a first run. A missing file is the normal first run and says nothing. The file is replaced
// atomically, so a crash or a full disk leaves the previous file; a failed write is told on
// stderr in one line and the close goes on.
#pragma once

#include "saved_state/console_codec.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace sylvane::settings {

class SettingsFile {
  public:
    // A larger file is not a settings file (the longest written line has under 400 bytes).
    static constexpr std::uintmax_t kLargestFile = 64 * 1024;

    // path: where the file lives; an empty path keeps no settings at all.
    SettingsFile(ControlLookup& console, std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }

    // The line the controls give now, as write() writes it.
    std::string currentLine() const;

    // Writes the current line, creating the file's folder when it is missing. False, with the
    // old file left as it was and one line on stderr, when the file cannot be written.
    bool write();

    // Reads the file and, if every value is good, applies them all in the application order.
    void readAndApply();

  private:
    void ignoreFile(const std::string& problem) const;

    saved_state::ConsoleCodec codec_;
    std::filesystem::path path_;
};

} // namespace sylvane::settings
