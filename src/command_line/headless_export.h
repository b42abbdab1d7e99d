// The command line's export: the soundscape rendered to a file with no window, no display and no
// sound device, so it works over ssh and in CI. The progress goes to stderr, and so does the one
// line that ends it: what was written, or why nothing was. SIGINT or SIGTERM cancels the export,
// leaving no file.
#pragma once

#include "command_line/command_line.h"

#include <filesystem>

namespace sylvane::command_line {

// Exit statuses besides 0 (written) and kBadArgument.
inline constexpr int kExportFailed = 1;
inline constexpr int kExportCancelled = 130;

// line.action must be Export. settingsFile: the soundscape exported when the line names none.
// ownSoundsFolder: the user's own sounds, which play in their slots as in the console (one that is
// missing or damaged is told in one line and the kit's sound plays instead).
int runHeadlessExport(const CommandLine& line, const std::filesystem::path& programFolder,
                      const std::filesystem::path& settingsFile,
                      const std::filesystem::path& ownSoundsFolder);

} // namespace sylvane::command_line
