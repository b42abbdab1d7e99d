// The bubble of van den Doel's liquid sound model: a sine whose frequency rises slightly as it
// decays, radius r in metres giving 3/r Hz. Streams, rain plinks, drips and foam are clouds of
// these.
#pragma once

#include <span>

namespace soundkit {

// Adds one bubble of the given radius starting at `at` seconds, peak level `gain`.
void addBubble(std::span<float> out, double at, double radius, double gain, bool wrap,
               double rise = 0.1);

} // namespace soundkit
