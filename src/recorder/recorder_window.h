// The recorder window "Sound Recorder" (Form8) as a model: its controls, built from the design
// table with the button pictures of the program's folder, and its three timers. It only builds,
// finds and puts itself back to the state it opens in; the recorder (recorder.h) gives it its
// behaviour.
#pragma once

#include "core/button.h"
#include "core/label.h"
#include "core/text_box.h"
#include "core/timer.h"
#include "core/timer_queue.h"
#include "core/window_model.h"

#include <filesystem>

namespace sylvane::recorder {

class RecorderWindow : public WindowModel {
  public:
    // Button pictures that are missing or cannot be decoded are reported on stderr; the buttons
    // then show their captions alone.
    RecorderWindow(TimerQueue& timers, const std::filesystem::path& programFolder);

    // Every control and timer as the design has it when the window opens. The timers run only
    // while the window is open; until then, and after stopTimers(), none of them ticks.
    void applyOpeningState();
    void stopTimers();

    Label& sizeDisplay() { return *sizeDisplay_; }  // Label3, in the "Information" frame
    TextBox& elapsedBox() { return *elapsedBox_; }  // Text1, the elapsed recording time
    Label& modeLine() { return *modeLine_; }        // Label1, what the device is doing
    Button& saveButton() { return *save_; }         // Command5 "Save "
    Button& recordButton() { return *record_; }     // Command2 "Record"
    Button& stopButton() { return *stop_; }         // Command3 "Stop"
    Button& playButton() { return *play_; }         // Command4 "Play"
    Button& resetButton() { return *reset_; }       // Command1 "Reset"
    Button& helpButton() { return *help_; }         // Command6 "Help"
    Timer& modeTimer() { return modeTimer_; }       // Timer1, refreshes the mode line
    Timer& sizeTimer() { return sizeTimer_; }       // Timer2, refreshes the size display
    Timer& elapsedTimer() { return elapsedTimer_; } // Timer3, refreshes the elapsed time

  private:
    void applyControlsOpeningState();
    void buildControls(const std::filesystem::path& programFolder);
    template <typename T>
    T& named(std::string_view name);

    Timer& modeTimer_;
    Timer& sizeTimer_;
    Timer& elapsedTimer_;
    Label* sizeDisplay_ = nullptr;
    TextBox* elapsedBox_ = nullptr;
    Label* modeLine_ = nullptr;
    Button *save_ = nullptr, *record_ = nullptr, *stop_ = nullptr, *play_ = nullptr,
           *reset_ = nullptr, *help_ = nullptr;
};

} // namespace sylvane::recorder
