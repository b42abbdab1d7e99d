/*
 * Builds the recorder window from the design tables and registers its three timers on the
 * program's timer queue, named after the window, for example "Form8.Timer1". The constructor only
 * builds; applyOpeningState() puts the controls and timers back to the design state each time the
 * window opens, and stopTimers() silences the timers when it closes.
 */
#include "recorder/recorder_window.h"

#include "core/paths.h"
#include "core/picture.h"
#include "recorder/recorder_design.h"

#include <iostream>

namespace sylvane::recorder {
namespace {

Timer& addTimer(TimerQueue& timers, const design::TimerRow& row) {
    return timers.add(std::string(design::kWindowName) + "." + std::string(row.name), row.interval,
                      false);
}

void applyTimerRow(Timer& timer, const design::TimerRow& row) {
    // The timer is disabled, given the design interval, then enabled only if the design says so;
    // Timer3 therefore stays off, with interval 0, until Record sets 1000 ms.
    timer.setEnabled(false);
    timer.setInterval(row.interval);
    timer.setEnabled(row.enabledAtOpening);
}

} // namespace

RecorderWindow::RecorderWindow(TimerQueue& timers, const std::filesystem::path& programFolder)
    : WindowModel(std::string(design::kWindowName), design::kClientArea),
      modeTimer_(addTimer(timers, design::kModeTimer)),
      sizeTimer_(addTimer(timers, design::kSizeTimer)),
      elapsedTimer_(addTimer(timers, design::kElapsedTimer)) {
    applyWindowDesign(*this, design::kWindow);
    // controls_ keeps the order of the design rows, so index i in loadPictures() matches rows[i].
    controls_ = buildControls(*this, design::controlRows());
    loadPictures(programFolder);
}

void RecorderWindow::loadPictures(const std::filesystem::path& programFolder) {
    const auto rows = design::controlRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        // In the table only button rows carry a picture, which is what makes the cast to Button
        // below match.
        if (rows[i].picture.empty()) continue;
        std::string error;
        const auto path = programFile(programFolder, rows[i].picture).string();
        if (auto picture = Picture::load(path, &error))
            static_cast<Button*>(controls_[i])->setPicture(std::move(picture));
        else
            std::cerr << "Sylvane Lite: no picture for " << rows[i].name << ": " << error << "\n";
    }
}

void RecorderWindow::applyOpeningState() {
    // Captions and enabled states come back from the rows, which undoes every button change that
    // Record, Stop and Save made.
    restoreOpeningState(controls_, design::controlRows());
    applyTimerRow(modeTimer_, design::kModeTimer);
    applyTimerRow(sizeTimer_, design::kSizeTimer);
    applyTimerRow(elapsedTimer_, design::kElapsedTimer);
}

void RecorderWindow::stopTimers() {
    for (Timer* timer : {&modeTimer_, &sizeTimer_, &elapsedTimer_})
        timer->setEnabled(false);
}

} // namespace sylvane::recorder
