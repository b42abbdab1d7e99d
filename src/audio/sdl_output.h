// The SDL2 output: the program's real sound card. SDL's audio thread calls back for each period
// (4096 frames, 44 100 Hz, stereo float) and the voice mixer renders into it.
//
// SDL takes the driver named in SDL_AUDIODRIVER; tests and CI name one (dummy, disk), because on
// a machine without a desktop a guess can fail or hang. Unnamed, the program chooses which drivers
// SDL may try (output_choice.h): PipeWire's, or where neither PipeWire nor PulseAudio answers,
// PipeWire's, PulseAudio's and ALSA's in that order. SDL must leave SIGINT and SIGTERM to
// the program, so its signal handlers stay off. When the device we play on is removed SDL keeps
// calling us and throws the sound away; polling the events from the user-interface thread notices
// it and reopens the system's default output, every voice carrying on where it was; on PipeWire,
// where SDL tells of no lost server, a device that has asked for nothing for a while counts as
// removed. Suspended (OutputDevice::setSuspended), the device is closed, so neither an idle
// program nor its sound server does any audio work for it; woken, it opens again. Those openings
// run on a helper thread, so a server that never links the new stream (PipeWire without its
// session manager) cannot freeze the user interface.
#pragma once

#include "audio/output_device.h"

#include <memory>

namespace sylvane::audio {

// A root that initialises SDL's audio (and its events) for as long as it lives. When SDL has no
// working driver it lists no device and opens none. User-interface thread only.
std::unique_ptr<AudioSystem> makeSdlAudioSystem();
// The same with only the drivers named (as SDL_AUDIODRIVER names them), unless the user has named
// SDL's driver; null when none of them starts.
std::unique_ptr<AudioSystem> makeSdlAudioSystemOn(const char* drivers);
// Whether the user has named SDL's driver in SDL_AUDIODRIVER.
bool userNamedDriver();

} // namespace sylvane::audio
