// The scene both mixers render in the benchmarks: a number of looping mono voices, 10 s each (far
// more than the caches hold, like the real loops), every voice with its own volume and pan, all at
// 44 100 Hz into 16-bit stereo. One implementation drives our voice mixer, the other OpenAL Soft
// through its loopback device, so the two do the same work.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace sylvane::bench {

class MixerScene {
  public:
    virtual ~MixerScene() = default;
    // Renders interleaved stereo frames.
    virtual void render(std::span<std::int16_t> interleavedStereo) = 0;
};

// How the voices play: plain loops; beds, as the program plays its background loops (walking the
// loop, heard wide by two walks); or beds whose every stretch stands out, so that every read is
// interpolated at a rate of its own (the dearest a bed can be); or the kit's own background loops
// as beds, loaded as the program loads them, so that their stretches play at rates of their own
// only where the material stands out (what the program pays).
enum class Beds { None, Walked, Rated, Kit };

// recording: the recorder's capture tap takes every block (its ring emptied after each render,
// as the user-interface thread does).
// With Beds::Kit the voices are the kit's background loops from kitFolder in catalogue order, round
// again when there are more voices than loops; null, with a message, when one does not load.
std::unique_ptr<MixerScene> makeSylvaneScene(int voices, bool recording = false,
                                             Beds beds = Beds::None,
                                             const std::filesystem::path& kitFolder = {});
// Null, with a message on stderr, when OpenAL Soft's loopback device is not available.
std::unique_ptr<MixerScene> makeOpenAlScene(int voices);

} // namespace sylvane::bench
