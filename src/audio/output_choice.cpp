// The choice of the audio back end.
#include "audio/output_choice.h"

#include "audio/pulse_output.h"
#include "audio/sdl_output.h"

namespace sylvane::audio {

std::unique_ptr<AudioSystem> makeAudioSystem() {
    if (userNamedDriver()) return makeSdlAudioSystem();
    if (auto pipewire = makeSdlAudioSystemOn("pipewire")) return pipewire;
    if (auto pulse = makePulseAudioSystem()) return pulse;
    return makeSdlAudioSystem();
}

} // namespace sylvane::audio
