/*
 * Drives the export window on the user-interface thread. The console's Export menu opens it.
 * "Export..." checks the length, asks for a file and starts an ExportJob from a snapshot of the
 * console. A timer then polls that job to fill the bar, show the time left and report the outcome.
 * job_ holds at most one export, and resetting it cancels it and joins its thread. setRunning
 * switches the timer and the input controls together.
 */
#include "export/soundscape_exporter.h"

#include "core/dialogs.h"
#include "core/timer_queue.h"
#include "core/windows.h"
#include "export/console_snapshot.h"
#include "export/soundscape_set_ups.h"
#include "program/program.h"

#include <charconv>
#include <cstdio>

namespace sylvane::exporting {
namespace {

std::string timeLeftText(std::int64_t milliseconds) {
    // Rounds up to whole seconds. For example, 61 001 ms gives 62 s, shown as "1:02 left".
    const std::int64_t seconds = (milliseconds + 999) / 1000;
    char text[48];
    std::snprintf(text, sizeof text, "%lld:%02lld left", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

} // namespace

SoundscapeExporter::SoundscapeExporter(Program& program, TimerQueue& timers, Windows& windows,
                                       Dialogs& dialogs, Places places,
                                       std::function<std::uint64_t()> seeds)
    : program_(program), timers_(timers), windows_(windows), dialogs_(dialogs),
      places_(std::move(places)), seeds_(std::move(seeds)),
      progressTimer_(timers.add("ExportProgress", kProgressInterval, false)) {
    program_.console().menu(Menu::Export).clicked.connect([this] { open(); });
    window_.exportButton().clicked.connect([this] { startExport(); });
    window_.cancelButton().clicked.connect([this] { cancelOrClose(); });
    progressTimer_.tick.connect([this] { showProgress(); });
    // Closing the window while it exports cancels the export and waits for its thread.
    window_.onCloseRequested = [this] {
        // The job's destructor cancels and joins, so closing blocks for up to about one second of
        // rendering.
        job_.reset();
        setRunning(false);
        return true;
    };
}

SoundscapeExporter::~SoundscapeExporter() {
    // Joins the worker before the window and timer it reports to are destroyed.
    job_.reset();
}

void SoundscapeExporter::open() {
    // While an export runs, the bar and status line are left as they are, so reopening the window
    // shows its progress.
    if (!running()) {
        window_.showShare(0);
        window_.statusLine().setCaption("");
    }
    windows_.show(window_);
}

std::optional<int> SoundscapeExporter::minutesChosen() {
    const std::string& text = window_.minutesBox().text();
    int minutes = 0;
    // The whole text must be digits. "60 ", "" and "+5" are rejected, and so is a number too large
    // for int.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), minutes);
    if (error != std::errc{} || end != text.data() + text.size() || minutes < kFewestMinutes ||
        minutes > kMostMinutes)
        return std::nullopt;
    return minutes;
}

void SoundscapeExporter::startExport() {
    if (running()) return;
    const auto minutes = minutesChosen();
    if (!minutes) {
        dialogs_.message(ExportWindow::kCaption,
                         "The length must be a whole number of minutes from " +
                             std::to_string(kFewestMinutes) + " to " +
                             std::to_string(kMostMinutes) + ".",
                         Dialogs::Icon::Warning);
        return;
    }
    // A list index below 0 is taken as the first format.
    const int index = std::max(0, window_.formatBox().listIndex());
    const ExportFormatRow& format = exportFormats()[static_cast<std::size_t>(index)];
    FileRequest request;
    request.purpose = FileRequest::Purpose::Save;
    request.title = ExportWindow::kCaption;
    request.filter = {std::string(format.caption) + " (*" + std::string(format.extension) + ")",
                      "*" + std::string(format.extension)};
    request.startName =
        (places_.musicFolder / ("Soundscape" + std::string(format.extension))).string();
    std::error_code ignored;
    // Made so the dialog can start inside it. A failure is ignored, and the dialog is shown
    // anyway.
    std::filesystem::create_directories(places_.musicFolder, ignored);
    auto chosen = dialogs_.chooseFile(request);
    if (!chosen) return;
    // Only a name without an extension gets the format's. A name with another extension keeps it,
    // and the export still uses the format chosen in the list.
    if (!chosen->has_extension()) *chosen += std::string(format.extension);

    ExportRequest job;
    job.file = *chosen;
    job.format = format.format;
    job.minutes = *minutes;
    job.seamless = window_.seamlessBox().value() == 1;
    job.seed = lastSeed_ = seeds_();
    job.ownSoundsFolder = places_.ownSoundsFolder;
    // The console is read now, on this thread. The job gets a set-up built from that snapshot, so
    // later changes at the console do not reach the export.
    job_ = std::make_unique<ExportJob>(job, places_.programFolder,
                                       snapshotSetUp(takeSnapshot(program_)));
    startedMs_ = timers_.nowMs();
    window_.showShare(0);
    window_.statusLine().setCaption("Starting...");
    setRunning(true);
}

void SoundscapeExporter::cancelOrClose() {
    if (running()) {
        job_->cancel();
        // Only raises the flag. The timer still collects the Cancelled outcome, whose message
        // replaces this one.
        window_.statusLine().setCaption("Cancelling...");
        return;
    }
    windows_.close(window_);
}

void SoundscapeExporter::setRunning(bool running) {
    // The Cancel button is left out, so it stays usable during an export.
    progressTimer_.setEnabled(running);
    for (Control* control :
         std::initializer_list<Control*>{&window_.minutesBox(), &window_.formatBox(),
                                         &window_.seamlessBox(), &window_.exportButton()})
        control->setEnabled(!running);
}

void SoundscapeExporter::showProgress() {
    if (!job_) return setRunning(false);
    if (const auto outcome = job_->outcome()) {
        setRunning(false);
        // Only a written file leaves the bar full. A cancelled or failed export empties it.
        window_.showShare(outcome->result == ExportOutcome::Result::Written ? 1 : 0);
        window_.statusLine().setCaption(outcome->message);
        if (outcome->result == ExportOutcome::Result::Failed)
            dialogs_.message(ExportWindow::kCaption, outcome->message, Dialogs::Icon::Warning);
        return;
    }
    const ExportProgress progress = job_->progress();
    // Before the first second is done the share would be 0, making the time left a division by
    // zero. "Starting..." stays shown until then.
    if (progress.secondsInAll <= 0 || progress.secondsDone <= 0) return;
    const double share = static_cast<double>(progress.secondsDone) / progress.secondsInAll;
    window_.showShare(share);
    // Time left is spent / share − spent. For example, 30 s spent at share 0.25 gives 120 − 30 =
    // 90 s, shown as "1:30 left". The percentage is truncated.
    const auto spent = static_cast<double>(timers_.nowMs() - startedMs_);
    window_.statusLine().setCaption(std::to_string(static_cast<int>(share * 100)) + " %, " +
                                    timeLeftText(static_cast<std::int64_t>(spent / share - spent)));
}

} // namespace sylvane::exporting
