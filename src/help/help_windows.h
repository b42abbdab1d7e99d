// The help, recording help and about windows and what opens and closes them. "Help!" and "About"
// on the console's Help menu show their windows, the recorder's "Help" shows the recording help;
// each window's "Close" closes it, and the about window's also brings the console to the front.
// The windows seam keeps one copy of each: showing an open window brings it to the front. The
// models live as long as the program; a window's view is made when it is shown and goes when it
// closes.
#pragma once

#include "help/text_window.h"

#include <array>
#include <filesystem>

namespace sylvane {
class MenuEntry;
class WindowModel;
class Windows;
} // namespace sylvane

namespace sylvane::help {

class HelpWindows {
  public:
    // Connects the console's "Help!" and "About" entries and each window's "Close", which brings
    // the console to the front; loads the about window's picture from the program's folder.
    HelpWindows(WindowModel& console, MenuEntry& helpEntry, MenuEntry& aboutEntry, Windows& windows,
                const std::filesystem::path& programFolder);
    HelpWindows(const HelpWindows&) = delete;
    HelpWindows& operator=(const HelpWindows&) = delete;

    void showHelp();
    void showRecordingHelp(); // for the recorder's "Help" button
    void showAbout();

    TextWindow& helpWindow() { return help_; }                   // Form3
    TextWindow& recordingHelpWindow() { return recordingHelp_; } // Form11
    TextWindow& aboutWindow() { return about_; }                 // Form2
    // All three, for the list of windows that close with the console.
    std::array<TextWindow*, 3> all() { return {&help_, &recordingHelp_, &about_}; }

  private:
    WindowModel& console_;
    Windows& windows_;
    TextWindow help_;
    TextWindow recordingHelp_;
    TextWindow about_;
};

} // namespace sylvane::help
