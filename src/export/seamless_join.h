// A seamless export: the file's end flows into its start, so a player that repeats it never
// clicks. The sound is rendered for the file's length plus the join; the first seconds are held
// back, the rest is written, and the last seconds are the sound that follows the end crossfaded
// into the held start, at equal power. The file therefore ends on the very frame that comes before
// the first one written: a repeat continues the sound instead of jumping.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace sylvane::exporting {

class SeamlessJoin {
  public:
    // How long the crossfade at the join lasts.
    static constexpr int kJoinSeconds = 10;

    // Holds the sound rendered first, to be crossfaded in at the end.
    void hold(std::span<const float> interleaved);
    // Crossfades the sound that follows the file's end (interleaved stereo, in order, the held
    // length in all) into the held start, in place.
    void crossfade(std::span<float> interleaved);

  private:
    std::vector<float> held_;
    std::size_t faded_ = 0; // frames crossfaded so far
};

} // namespace sylvane::exporting
