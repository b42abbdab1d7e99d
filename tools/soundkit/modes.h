// Modal synthesis: a struck object rings as a sum of decaying sines (its modes). Bells, the alarm
// bell, a roof's panels, hooves and wood all ring this way.
#pragma once

#include <span>

namespace soundkit {

struct Mode {
    double hz;
    double decaySeconds; // time to fall by 60 dB
    double level;        // relative amplitude
};

// Adds one strike of the modes at `at` seconds, scaled by gain. Each mode starts at zero phase
// (a sine) so the strike starts without a step.
void strike(std::span<float> out, double at, std::span<const Mode> modes, double gain, bool wrap);

} // namespace soundkit
