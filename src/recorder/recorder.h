// The sound recorder: the behaviour behind the recorder window (recorder_window.h) and its save
// dialog. The window drives the capture device with text commands only: opening the window opens a
// new, empty device, Record (re)starts a take from the beginning, Stop ends a take or a playback,
// Play plays the take from its start, Reset starts afresh with an empty device, and closing the
// window closes the device, so a recording that was not saved is lost. While the window is open
// three timers poll the device: the mode line every 500 ms, the size display every 19 ms, and,
// from Record to Stop, the elapsed time every second, measured on the program's clock.
//
// States of the window's buttons (Save and Reset keep theirs while a take is being recorded):
//   Fresh      (open, Reset)  Record only
//   Recording  (Record)       Record, Stop
//   Stopped    (Stop)         Record, Stop, Play, Save, Reset
// Playing is no state of the window: Play only sends its command.
#pragma once

#include "core/command_device.h"
#include "core/dialogs.h"
#include "core/timer_queue.h"
#include "core/windows.h"
#include "recorder/recorder_window.h"
#include "recorder/save_dialog.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sylvane::recorder {

class Recorder {
  public:
    // device may be null (no capture device): the window then works and shows what an empty
    // device would.
    Recorder(TimerQueue& timers, Windows& windows, Dialogs& dialogs, CommandDevice* device,
             const std::filesystem::path& programFolder, std::filesystem::path musicFolder);
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // The console's "Record": opens the window, or brings it to the front when it is open.
    void open();

    RecorderWindow& window() { return window_; }
    SaveDialog& saveDialog() { return saveDialog_; }

  private:
    void openSteps();
    void closeSteps();
    void record();
    void stop();
    void play();
    void reset();
    void refreshElapsed();
    void refreshMode();
    void refreshSize();
    std::string send(std::string_view command);

    TimerQueue& timers_;
    Windows& windows_;
    CommandDevice* device_;
    RecorderWindow window_;
    SaveDialog saveDialog_;
    std::optional<std::int64_t> recordingStartMs_;
};

} // namespace sylvane::recorder
