// The true peak of a sound: the highest level its waveform reaches between the samples as well
// as on them, read as a BS.1770 meter reads it, from the sound oversampled four times by a
// 49-tap Hann-windowed sinc. It is the slowest measure of an import, so only the stretches whose
// samples are high enough to raise the highest value found so far are oversampled: a stretch
// whose samples, times the most the interpolator can add up to, stay under it cannot hold the
// peak, and the figure is the one the whole oversampled sound gives.
#pragma once

#include <cstddef>
#include <span>

namespace sylvane::own_sounds {

// How the sound continues past its ends: a loop is heard going round, so its last samples lead
// into its first; anything else is silence before and after.
enum class Ends { Silence, Wrap };

// The linear true peak (full scale 1) of frames [first, end) of interleaved samples of
// `channels` channels; the samples around the range, inside the sound or past its ends as
// `ends` says, are those the interpolator reads. Any thread; does not allocate beyond a few
// kilobytes per thousand frames.
double truePeak(std::span<const float> interleaved, int channels, Ends ends, std::size_t first,
                std::size_t end);

// The same for the whole sound.
double truePeak(std::span<const float> interleaved, int channels, Ends ends);

} // namespace sylvane::own_sounds
