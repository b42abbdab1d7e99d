/*
 * Runs an export without a console. It takes the set-up from the preset, else from the soundscape
 * file, else from the settings file. Around the export it installs SIGINT and SIGTERM handlers
 * that raise an atomic flag, which is handed to exportSoundscape as its cancel signal. Progress
 * and the final line go to stderr, and the outcome becomes the exit status: 0, kExportCancelled or
 * kExportFailed.
 */
#include "command_line/headless_export.h"

#include "command_line/progress_report.h"
#include "export/soundscape_set_ups.h"

#include <atomic>
#include <csignal>
#include <iostream>
#include <unistd.h>

namespace sylvane::command_line {
namespace {

std::atomic<bool> cancelRequested{false};

// Only stores to the atomic, which is all this handler does while the export runs.
extern "C" void requestCancel(int) {
    cancelRequested.store(true);
}

// The outcome's message on one line, as a log reads best.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

} // namespace

int runHeadlessExport(const CommandLine& line, const std::filesystem::path& programFolder,
                      const std::filesystem::path& settingsFile,
                      const std::filesystem::path& ownSoundsFolder) {
    exporting::ExportRequest request = line.request;
    request.ownSoundsFolder = ownSoundsFolder;
    exporting::SoundscapeRender::SetUp setUp;
    if (line.preset)
        setUp = exporting::presetSetUp(*line.preset);
    else if (line.soundscape)
        setUp = exporting::soundscapeFileSetUp(*line.soundscape);
    else
        request.settingsFile = settingsFile;

    // The handlers are installed only around the export and set back to default afterwards, so a
    // later Ctrl-C ends the process in the usual way.
    std::signal(SIGINT, requestCancel);
    std::signal(SIGTERM, requestCancel);
    ProgressReport report(std::cerr, isatty(STDERR_FILENO) == 1);
    const auto outcome = exporting::exportSoundscape(
        request, programFolder, setUp,
        [&](const exporting::ExportProgress& progress) { report.update(progress); },
        cancelRequested);
    report.finish();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);

    using Result = exporting::ExportOutcome::Result;
    std::string message = "sylvane-lite: " + oneLine(outcome.message);
    if (outcome.result == Result::Written)
        message += " (seed " + std::to_string(request.seed) + ")";
    std::cerr << message << std::endl;
    switch (outcome.result) {
    case Result::Written:
        return 0;
    case Result::Cancelled:
        return kExportCancelled;
    case Result::Failed:
        return kExportFailed;
    }
    // Reached only if the result holds a value outside the three cases above.
    return kExportFailed;
}

} // namespace sylvane::command_line
