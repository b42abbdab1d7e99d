// The console with everything behind it: the controls, the audio engine and the parts of the
// program that react to the controls (background channels, random scheduler, banks, resume pass,
// master volume, alarm, sleep timer, views, colours, start-up). It is the whole program but for the
// windows, so tests run it headless on virtual time and the offline output, and main() puts Qt
// windows on top.
#pragma once

#include "alarm/alarm.h"
#include "audio/engine.h"
#include "colours/console_colours.h"
#include "console/console.h"
#include "help/help_windows.h"
#include "own_sounds/own_sounds.h"
#include "presets/preset_panel.h"
#include "program/media_player.h"
#include "program/secondary_windows.h"
#include "program/start_up.h"
#include "recorder/recorder.h"
#include "settings/settings_file.h"
#include "sleep/sleep_timer.h"
#include "soundscape/background_channels.h"
#include "soundscape/master_volume.h"
#include "soundscape/random_banks.h"
#include "soundscape/random_scheduler.h"
#include "soundscape/resume_pass.h"
#include "soundscape/scene_picture.h"
#include "soundscape_files/soundscape_files.h"
#include "views/console_views.h"

#include <filesystem>
#include <functional>

namespace sylvane {

class Dialogs;
class WallClock;
class Windows;

struct Platform {
    audio::AudioSystemFactory audio;
    Dialogs& dialogs;
    Windows& windows;
    const WallClock& wallClock;
    std::filesystem::path programFolder;
    // Lets the event loop run once; nothing to do where there is no event loop.
    std::function<void()> runEventsOnce = [] {};
    // Where the console's state is kept between runs; empty: nowhere.
    std::filesystem::path settingsFile;
    // The recorder's capture device; none: the recorder opens and records nothing.
    CommandDevice* captureDevice = nullptr;
    // Where recordings are saved; empty: the user's music folder.
    std::filesystem::path musicFolder = {};
    // Where the user's own sounds are kept; empty: nowhere (none is played or can be chosen).
    std::filesystem::path ownSoundsFolder = {};
};

class Program {
  public:
    Program(TimerQueue& timers, Platform platform);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    static constexpr const char* kExitTitle = "Confirm Quit";
    static constexpr const char* kExitQuestion = " Are you sure? ";

    // How often the sound device is asked what happened to it (a device that went away).
    static constexpr int kDevicePollInterval = 250; // milliseconds

    // The creation steps, then the console window opens; run once.
    void create();
    // The console's "Exit" button: asks first, and on OK closes the console as its close box does.
    // Cancel, or a dismissed question, changes nothing.
    void confirmExit();
    // The closing sequence; runs once, whichever way the console is closed. The console's window
    // runs it as it closes, whether by its close box or through the windows seam (File > Exit,
    // "Exit", a signal, the end of the desktop session).
    void close();

    Console& console() { return console_; }
    audio::Engine& engine() { return engine_; }
    StartUp& startUp() { return startUp_; }
    SecondaryWindows& secondaryWindows() { return secondary_; }
    alarm::Alarm& alarm() { return alarm_; }
    help::HelpWindows& helpWindows() { return help_; }
    recorder::Recorder& recorder() { return recorder_; }
    // What the desktop's media keys and sound menu play and pause.
    MediaPlayer& mediaPlayer() { return media_; }
    // The sleep timer in the alarm menu; it pauses through the media player.
    sleep::SleepTimer& sleepTimer() { return sleep_; }
    // The user's own sounds in the boxes and random sounds: their menus and dropped files.
    own_sounds::OwnSounds& ownSounds() { return ownSounds_; }
    // Saving and loading the console's soundscape.
    soundscape_files::SoundscapeFiles& soundscapeFiles() { return files_; }

  private:
    Platform platform_;
    Console console_;
    audio::Engine engine_;
    soundscape::ScenePicture picture_;
    soundscape::BackgroundChannels channels_;
    soundscape::RandomScheduler scheduler_;
    soundscape::RandomBanks banks_;
    soundscape::ResumePass resume_;
    soundscape::MasterVolume volume_;
    alarm::Alarm alarm_;
    views::ConsoleViews views_;
    colours::ConsoleColours colours_;
    presets::PresetPanel presets_;
    MediaPlayer media_;
    sleep::SleepTimer sleep_;
    soundscape_files::SoundscapeFiles files_;
    settings::SettingsFile settings_;
    own_sounds::OwnSounds ownSounds_;
    StartUp startUp_;
    help::HelpWindows help_;
    recorder::Recorder recorder_;
    SecondaryWindows secondary_;
    // Made after the console's timers, so theirs tick first when due at the same moment.
    Timer& devicePoll_;
    bool closed_ = false;
};

} // namespace sylvane
