// The program as the desktop's media controls see it (the media keys, the sound menu): it plays or
// is paused, and what plays has a title and a picture. Playing and pausing only fade the whole
// output in and out (Engine::pauseOutput): no control changes, nothing is saved, and the voices go
// on underneath, so the console is exactly as the user left it. The title is the caption of the
// last preset applied, or "My soundscape" before any; the picture is the scene picture on show.
#pragma once

#include "console/control_lookup.h"
#include "core/signal.h"

#include <filesystem>
#include <string>

namespace sylvane::audio {
class Engine;
}
namespace sylvane::soundscape {
class ScenePicture;
}

namespace sylvane {

class MediaPlayer {
  public:
    static constexpr const char* kOwnTitle = "My soundscape";

    MediaPlayer(ControlLookup& console, audio::Engine& engine, soundscape::ScenePicture& picture);
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    void play();
    void pause();
    void playPause();
    // There is no track to stop: Stop pauses.
    void stop() { pause(); }

    bool playing() const;
    const std::string& title() const { return title_; }
    // The scene picture's file; empty before any picture is on show.
    const std::filesystem::path& pictureFile() const;

    // Raised when playing, the title or the picture changes.
    Signal<> changed;

  private:
    audio::Engine& engine_;
    soundscape::ScenePicture& picture_;
    std::string title_ = kOwnTitle;
};

} // namespace sylvane
