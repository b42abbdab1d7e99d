// File > "Export Soundscape...": the export window's behaviour. "Export..." checks the length,
// asks where to save (the chooser starts in the music folder), takes a snapshot of the console as
// it plays and starts the export on a worker thread (export_job.h) with a seed of its own, the
// user's own sounds taking their slots from the folder where the console keeps them; a timer
// then shows the progress and the time left ten times a second. "Cancel" cancels a running export
// (no file is left) and otherwise closes the window; closing the window or the program cancels a
// running export too. The line beneath the bar says what became of it; a failure is also told in a
// message box.
#pragma once

#include "export/export_job.h"
#include "export/export_window.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace sylvane {
class Dialogs;
class Program;
class Timer;
class TimerQueue;
class Windows;
} // namespace sylvane

namespace sylvane::exporting {

class SoundscapeExporter {
  public:
    static constexpr int kProgressInterval = 100; // milliseconds

    struct Places {
        std::filesystem::path programFolder;   // the kit the export's program loads
        std::filesystem::path musicFolder;     // where the chooser starts
        std::filesystem::path ownSoundsFolder; // the console's own sounds, which the export plays
    };
    // seeds: where each export's seed comes from (a fresh random number in the program).
    SoundscapeExporter(Program& program, TimerQueue& timers, Windows& windows, Dialogs& dialogs,
                       Places places, std::function<std::uint64_t()> seeds);
    ~SoundscapeExporter();

    ExportWindow& window() { return window_; }
    bool running() const { return job_ && !job_->outcome(); }
    // The seed of the last export started.
    std::uint64_t lastSeed() const { return lastSeed_; }

    void open();

  private:
    void startExport();
    void cancelOrClose();
    void showProgress();
    void setRunning(bool running);
    std::optional<int> minutesChosen();

    Program& program_;
    TimerQueue& timers_;
    Windows& windows_;
    Dialogs& dialogs_;
    Places places_;
    std::function<std::uint64_t()> seeds_;
    ExportWindow window_;
    Timer& progressTimer_;
    std::unique_ptr<ExportJob> job_;
    std::int64_t startedMs_ = 0;
    std::uint64_t lastSeed_ = 0;
};

} // namespace sylvane::exporting
