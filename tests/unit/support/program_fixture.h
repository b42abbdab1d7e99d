// A whole program on virtual time: the console with its engine on the offline output, a program
// folder of small generated wave and picture files, scripted dialogs and windows, a fixed wall
// clock and a scripted capture device that saves into the folder "Music" of the program folder.
#pragma once

#include "audio/offline_output.h"
#include "core/clock.h"
#include "core/time_text.h"
#include "core/virtual_time.h"
#include "program/program.h"
#include "support/scripted_command_device.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_windows.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace sylvane::testing {

class FixedWallClock final : public WallClock {
  public:
    TimeOfDay now() const override { return time; }
    TimeOfDay time{10, 30, 0};
};

// A temporary program folder with every wave file of the catalogue (short tones; loops of 0.5 s,
// one-shots of 0.2 s) and every picture; files named in `leaveOut` are not written.
class ProgramFolder {
  public:
    explicit ProgramFolder(const std::set<std::string>& leaveOut = {});
    ~ProgramFolder();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

class ProgramFixture {
  public:
    // settingsFile: where the program keeps its settings; empty: a file in the program folder.
    // ownSoundsFolder: where it keeps the user's own sounds; empty: a folder in the program folder.
    explicit ProgramFixture(const std::set<std::string>& leaveOut = {},
                            std::vector<std::string> devices = {"Offline output"},
                            std::filesystem::path settingsFile = {},
                            std::filesystem::path ownSoundsFolder = {});

    // Creation, then the first tick of the deferred initialiser one second later.
    void createAndStart();
    // As createAndStart, then the resume pass half a second later.
    void startFully();

    ProgramFolder folder;
    std::filesystem::path ownSoundsFolder; // where the program keeps the user's own sounds
    VirtualClock clock;
    TimerQueue queue{clock};
    VirtualTime time{clock, queue};
    audio::OfflineOutput output;
    ScriptedDialogs dialogs;
    ScriptedWindows windows;
    FixedWallClock wallClock;
    ScriptedCommandDevice captureDevice{clock};
    std::unique_ptr<Program> program;
    Console& console() { return program->console(); }
    audio::Engine& engine() { return program->engine(); }
};

} // namespace sylvane::testing
