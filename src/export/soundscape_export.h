// Exporting a soundscape to a file: its length, format, seam and seed; the render second by second
// into the file, with the progress told as it goes and a cancel looked at between seconds. A
// cancelled or failed export leaves no file behind (sound_file_writer.h).
//
// Runs wholly on the thread that calls it; the console's own program is not touched (the set-up
// gets the export's own program).
#pragma once

#include "export/export_format.h"
#include "export/soundscape_render.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace sylvane::exporting {

inline constexpr int kFewestMinutes = 1;
inline constexpr int kMostMinutes = 600;
inline constexpr int kDefaultMinutes = 60;

struct ExportRequest {
    std::filesystem::path file;
    ExportFormat format = ExportFormat::Flac;
    int minutes = kDefaultMinutes;
    bool seamless = false;
    std::uint64_t seed = 1;
    // The settings file whose soundscape the export's program starts from; empty: none.
    std::filesystem::path settingsFile = {};
    // The folder of the user's own sounds: each stored there takes its slot in the export's
    // program as at the console's start, so the file sounds as the console does; empty: the kit's
    // sounds only.
    std::filesystem::path ownSoundsFolder = {};
};

struct ExportProgress {
    std::int64_t secondsDone = 0;
    std::int64_t secondsInAll = 0;
};

struct ExportOutcome {
    enum class Result { Written, Cancelled, Failed };
    Result result = Result::Failed;
    // One line for the user: what was written where, or what went wrong.
    std::string message;
};

// Renders the soundscape that setUp puts on a fresh program of the kit in programFolder into the
// requested file. progress is called after every second rendered (on this thread); cancel is read
// as often.
ExportOutcome exportSoundscape(const ExportRequest& request,
                               const std::filesystem::path& programFolder,
                               const SoundscapeRender::SetUp& setUp,
                               const std::function<void(const ExportProgress&)>& progress,
                               const std::atomic<bool>& cancel);

} // namespace sylvane::exporting
