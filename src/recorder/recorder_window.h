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
#include "recorder/recorder_design.h"

#include <filesystem>
#include <vector>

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

    Label& sizeDisplay() { return get(design::kSizeDisplay); }
    TextBox& elapsedBox() { return get(design::kElapsedBox); }
    Label& modeLine() { return get(design::kModeLine); }
    Button& saveButton() { return get(design::kSave); }
    Button& recordButton() { return get(design::kRecord); }
    Button& stopButton() { return get(design::kStop); }
    Button& playButton() { return get(design::kPlay); }
    Button& resetButton() { return get(design::kReset); }
    Button& helpButton() { return get(design::kHelp); }
    Timer& modeTimer() { return modeTimer_; }       // Timer1, refreshes the mode line
    Timer& sizeTimer() { return sizeTimer_; }       // Timer2, refreshes the size display
    Timer& elapsedTimer() { return elapsedTimer_; } // Timer3, refreshes the elapsed time

  private:
    template <typename T>
    T& get(RowHandle<T> handle) {
        return controlAt(controls_, handle);
    }
    void loadPictures(const std::filesystem::path& programFolder);

    Timer& modeTimer_;
    Timer& sizeTimer_;
    Timer& elapsedTimer_;
    std::vector<Control*> controls_; // in the order of the design's rows
};

} // namespace sylvane::recorder
