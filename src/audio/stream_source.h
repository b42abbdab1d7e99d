// A sound the voice mixer plays that is not one of the console's voices: the recorder's playback
// of its recording. The mixer adds it to the output after the capture tap has taken the block, so
// what the recorder plays back is heard but never recorded into itself.
#pragma once

#include <cstddef>

namespace sylvane::audio {

class StreamSource {
  public:
    virtual ~StreamSource() = default;
    // Called on the audio thread with each rendered block: adds frames of sound, full scale ±1.0,
    // into the two channel sums (silence where it has nothing); false when it added nothing at
    // all, so the block stays as it is. Must not lock, allocate, wait or do I/O.
    virtual bool addInto(float* left, float* right, std::size_t frames) noexcept = 0;
};

} // namespace sylvane::audio
