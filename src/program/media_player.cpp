/*
 * Keeps the media-control view in step with the console. Preset button clicks set the title,
 * picture changes and play/pause switches are passed on as one changed signal, and playing is read
 * from the engine's paused state rather than kept here.
 */
#include "program/media_player.h"

#include "audio/engine.h"
#include "core/button.h"
#include "core/check_box.h"
#include "core/label.h"
#include "core/slider.h"
#include "core/text_box.h"
#include "core/window_model.h"
#include "presets/preset_table.h"
#include "soundscape/scene_picture.h"

namespace sylvane {

MediaPlayer::MediaPlayer(ControlLookup& console, audio::Engine& engine,
                         soundscape::ScenePicture& picture)
    : engine_(engine), picture_(picture) {
    for (const presets::PresetRow& preset : presets::presetTable())
        console.get(Ctl::command(preset.button)).clicked.connect([this, &preset] {
            // Clicking the preset that already gives the title raises nothing.
            if (title_ == preset.caption) return;
            title_ = std::string(preset.caption);
            changed.notify();
        });
    picture_.shownChanged.connect([this] { changed.notify(); });
}

// Play and pause return early when already in that state, so changed fires only on a real switch.
void MediaPlayer::play() {
    if (playing()) return;
    engine_.resumeOutput();
    changed.notify();
}

void MediaPlayer::pause() {
    if (!playing()) return;
    engine_.pauseOutput();
    changed.notify();
}

void MediaPlayer::playPause() {
    if (playing())
        pause();
    else
        play();
}

bool MediaPlayer::playing() const {
    return !engine_.outputPaused();
}

const std::filesystem::path& MediaPlayer::pictureFile() const {
    return picture_.shownFile();
}

} // namespace sylvane
