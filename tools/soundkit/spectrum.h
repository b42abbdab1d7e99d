// Noise shaped in the frequency domain. A buffer made this way is periodic by construction (its
// length is the period), so a loop built from it has no seam, and its DC is exactly zero. The same
// routine draws slow random modulators: a band of 0.05 to 0.2 Hz holds only whole cycles per loop.
#pragma once

#include "random.h"
#include "signal.h"

#include <functional>

namespace soundkit {

// Gaussian noise of n samples whose amplitude spectrum follows magnitude(hz); RMS 1.
Samples shapedNoise(Random& random, std::size_t n, const std::function<double(double)>& magnitude);

// Pink noise (-3 dB per octave) between lowHz and highHz, rolling off 12 dB per octave beyond;
// RMS 1.
Samples pinkNoise(Random& random, std::size_t n, double lowHz = 20, double highHz = 20000);

// Filters x in the frequency domain by gain(hz), treating x as one period of a loop: the result
// wraps without a seam, whatever the slope of the curve.
void filterCircular(Samples& x, const std::function<double(double)>& gain);

// A smooth random curve with components between lowHz and highHz only; mean 0, RMS 1.
Samples smoothRandom(Random& random, std::size_t n, double lowHz, double highHz);

} // namespace soundkit
