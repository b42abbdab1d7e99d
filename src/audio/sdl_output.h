// The SDL2 output: the program's real sound card. SDL's audio thread calls back for each period
// (2048 frames, 44 100 Hz, stereo float) and the voice mixer renders into it.
//
// SDL picks its driver from SDL_AUDIODRIVER; tests and CI name one (dummy, disk), because on a
// machine without a desktop SDL's own choice can fail or hang. SDL must leave SIGINT and SIGTERM to
// the program, so its signal handlers stay off. When the device we play on is removed SDL keeps
// calling us and throws the sound away; polling the events from the user-interface thread notices
// it and reopens the system's default output, every voice carrying on where it was. Suspended
// (OutputDevice::setSuspended), the device keeps its stream on the sound system open but SDL's
// audio thread is held still, so an idle program does no audio work at all.
#pragma once

#include "audio/output_device.h"

#include <memory>

namespace sylvane::audio {

// A root that initialises SDL's audio (and its events) for as long as it lives. When SDL has no
// working driver it lists no device and opens none. User-interface thread only.
std::unique_ptr<AudioSystem> makeSdlAudioSystem();

} // namespace sylvane::audio
