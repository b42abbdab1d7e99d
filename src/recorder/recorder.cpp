/*
 * Connects the recorder window's buttons and timers to the capture device, which is driven only by
 * text commands passed through send(). Opening the window runs openSteps(), which resets the
 * window to its design state and opens a fresh device under the alias "capture"; closing runs
 * closeSteps(), and Reset runs both in turn. recordingStartMs_ is shared by record(), reset() and
 * refreshElapsed(), and it stays empty until the first Record or Reset.
 */
#include "recorder/recorder.h"

#include "recorder/display_texts.h"
#include "recorder/recorder_design.h"

#include <array>

namespace sylvane::recorder {
namespace {

// What Record sends, in this order: a new take from the start, in 44 100 Hz 8-bit stereo.
constexpr std::array<std::string_view, 5> kRecordCommands = {
    "seek capture to start", "set capture samplespersec 44100", "set capture bitspersample 8",
    "set capture channels 2", "record capture"};

} // namespace

Recorder::Recorder(TimerQueue& timers, Windows& windows, Dialogs& dialogs, CommandDevice* device,
                   const std::filesystem::path& programFolder, std::filesystem::path musicFolder)
    : timers_(timers), windows_(windows), device_(device), window_(timers, programFolder),
      saveDialog_(windows, dialogs, device, std::move(musicFolder)) {
    // Each signal is connected once, here, and each handler captures this, which is why the class
    // cannot be copied: a copy's handlers would still point at the original.
    window_.recordButton().clicked.connect([this] { record(); });
    window_.stopButton().clicked.connect([this] { stop(); });
    window_.playButton().clicked.connect([this] { play(); });
    window_.resetButton().clicked.connect([this] { reset(); });
    window_.saveButton().clicked.connect([this] { saveDialog_.open(); });
    window_.modeTimer().tick.connect([this] { refreshMode(); });
    window_.sizeTimer().tick.connect([this] { refreshSize(); });
    window_.elapsedTimer().tick.connect([this] { refreshElapsed(); });
    // The close is always allowed, but only after the device is closed and the timers are stopped.
    window_.onCloseRequested = [this] {
        closeSteps();
        return true;
    };
}

void Recorder::open() {
    // The opening steps run only when the window is not already open, so pressing the console's
    // "Record" again does not throw away a take in progress.
    if (!windows_.isOpen(window_)) openSteps();
    windows_.show(window_);
}

void Recorder::openSteps() {
    window_.applyOpeningState();
    send("close all");
    send("open new type waveaudio alias capture");
}

void Recorder::closeSteps() {
    send("close capture");
    window_.stopTimers();
}

void Recorder::record() {
    // The start time is taken before the first refresh, so the box reads elapsedText(0) at once
    // instead of waiting a second for the first tick.
    window_.elapsedTimer().setEnabled(true);
    window_.elapsedTimer().setInterval(design::kElapsedInterval);
    recordingStartMs_ = timers_.nowMs();
    refreshElapsed();
    // The order matters: the seek makes the new take overwrite the old one from the start, and the
    // format is set before recording begins.
    for (std::string_view command : kRecordCommands)
        send(command);
    window_.stopButton().setEnabled(true);
    window_.playButton().setEnabled(false);
}

void Recorder::stop() {
    window_.saveButton().setEnabled(true);
    window_.resetButton().setEnabled(true);
    send("stop capture");
    window_.playButton().setEnabled(true);
    // This refresh comes before the timer is disabled, so the box keeps the final time of the
    // take.
    refreshElapsed();
    window_.elapsedTimer().setEnabled(false);
}

void Recorder::play() {
    send("play capture from 0");
}

// The window closes and opens again on the spot: the device is closed and a new, empty one
// opened, and every control is as it opens, but for the elapsed time, which reads zero.
void Recorder::reset() {
    // closeSteps() stops all three timers; applyOpeningState() inside openSteps() then enables
    // Timer1 and Timer2 again as the design has them, and leaves Timer3 off.
    closeSteps();
    openSteps();
    recordingStartMs_ = timers_.nowMs();
    window_.elapsedBox().setText(elapsedText(0));
}

void Recorder::refreshElapsed() {
    // Before any Record or Reset there is no start time, so the box is left as it is.
    if (recordingStartMs_)
        window_.elapsedBox().setText(elapsedText(timers_.nowMs() - *recordingStartMs_));
}

void Recorder::refreshMode() {
    window_.modeLine().setCaption(" " + send("status capture mode"));
}

void Recorder::refreshSize() {
    // The time format is set again on every tick before the length is asked for, so the reply is
    // in bytes; for example, a reply of "1500000" shows as "MBytes :  1.5".
    send("set capture time format bytes");
    window_.sizeDisplay().setCaption(sizeDisplayText(send("status capture length")));
}

std::string Recorder::send(std::string_view command) {
    // With no device every reply is empty, so the mode line shows a single blank and the size
    // display shows 0 MBytes.
    return device_ ? device_->send(command) : std::string();
}

} // namespace sylvane::recorder
