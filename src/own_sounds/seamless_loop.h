// Making a user's recording loop without a join to be heard: its last stretch is laid over its
// first with equal-power gains (sine rising on the start, cosine falling on the end), and the end
// is then cut where that stretch began. Played round, the loop runs from what was the frame
// before the stretch straight on into the stretch itself, so the wrap is as continuous as any
// moment inside the recording, and two unrelated textures blended this way keep their level
// (a linear crossfade would dip by about 3 dB in its middle).
#pragma once

#include <cstdint>
#include <vector>

namespace sylvane::own_sounds {

// The kit's own loops blend over 2 to 5 seconds; a short recording blends over a quarter of its
// length so that most of it stays as it was.
inline constexpr double kCrossfadeSeconds = 3.0;

std::int64_t crossfadeFramesFor(std::int64_t frames);

// interleaved: frames * channels samples at the mix rate; becomes frames - crossfade frames long.
// A sound of fewer than four frames is left as it is. Any thread; allocates nothing.
void makeSeamless(std::vector<float>& interleaved, int channels);

} // namespace sylvane::own_sounds
