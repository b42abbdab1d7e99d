// How the console comes up, in two stages. Creation puts every control into a quiet, locked state
// (every random sound off, the second bank hidden, most controls disabled). One second later
// Timer52 runs the deferred initialiser: it applies the settings file, reads the device list,
// unlocks the console, opens the engine and loads the catalogue. On success the engine is ready and
// Timer52 stops; on failure the user is told ("Fatal Error") and Timer52 tries everything again one
// full second after the message is answered, so there is always a moment to close the console.
// Once closing has begun, no attempt goes on. The resume pass (Timer25), armed here, then brings
// the restored soundscape to life.
#pragma once

#include <filesystem>
#include <functional>

namespace sylvane {
class Console;
class Dialogs;
class WallClock;
namespace audio {
class Engine;
}
namespace soundscape {
class ScenePicture;
}

struct StartUpHooks {
    // Lets the event loop handle what is pending, once (paints, messages, due ticks).
    std::function<void()> runEventsOnce;
    // Applies the settings file of the last run to the controls, if there is one.
    std::function<void()> applySettings;
    // Starts the alarm check again (Timer22); the alarm decides whether it runs.
    std::function<void()> resumeAlarmCheck;
    // The catalogue has just been loaded: the user's own sounds take their slots.
    std::function<void()> catalogueLoaded;
};

class StartUp {
  public:
    static constexpr const char* kFailureTitle = "Fatal Error";
    static constexpr const char* kFailureText =
        "Unable to initialise DirectSound8, please check drivers.";

    StartUp(Console& console, audio::Engine& engine, soundscape::ScenePicture& picture,
            Dialogs& dialogs, const WallClock& wallClock, std::filesystem::path programFolder,
            StartUpHooks hooks);

    // The creation steps, run once before the console is first shown.
    void createConsole();
    // One attempt of the deferred initialiser (each tick of Timer52 until one succeeds).
    void initialise();
    // Closing has begun: no further attempt, and an attempt under way goes no further than the
    // step it is in (it may be waiting for events or for the user to answer "Fatal Error").
    void stop();

  private:
    void showTime();
    void lockFirstBank();
    void unlock();
    void setChannelsEnabled(bool enabled);
    bool openEngineAndLoad();
    void fail(const std::string& what);

    Console& console_;
    audio::Engine& engine_;
    soundscape::ScenePicture& picture_;
    Dialogs& dialogs_;
    const WallClock& wallClock_;
    std::filesystem::path folder_;
    StartUpHooks hooks_;
    bool stopped_ = false;
};

} // namespace sylvane
