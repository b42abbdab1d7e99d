// Which audio back end plays the program's sound, chosen each time a root is made.
//
// Where the user has named SDL's driver (SDL_AUDIODRIVER), SDL plays, with that driver. Otherwise:
// PipeWire through SDL's PipeWire driver where a PipeWire server answers (through its PulseAudio
// layer every block would cross one more process); else the program's own PulseAudio client where
// a PulseAudio server answers (SDL's asks the server for a game's short latency, and the server
// then wakes every few milliseconds); else SDL's remaining drivers, ALSA at last.
#pragma once

#include "audio/output_device.h"

#include <memory>

namespace sylvane::audio {

std::unique_ptr<AudioSystem> makeAudioSystem();

} // namespace sylvane::audio
