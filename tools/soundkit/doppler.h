// A source passing by: the listener hears the source as it was when the sound left it
// (t - d(t)/c), louder when near (1/d). This gives the pitch drop of a passing train, siren or
// boat without any explicit pitch shifting.
#pragma once

#include "signal.h"

namespace soundkit {

struct Pass {
    double speed;            // metres per second along a straight line
    double closest;          // metres from the listener at the nearest point
    double closestAtSeconds; // when the source is nearest (source time)
};

// Renders `seconds` of what the listener hears of `source` (rendered in source time, starting at
// 0 and at least as long). Level is normalised to 1 at the closest distance.
Samples hearPass(std::span<const float> source, const Pass& pass, double seconds);

} // namespace soundkit
