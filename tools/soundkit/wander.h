// Slow random wander: Gaussian noise through two one-pole low-passes in a row, rescaled to an RMS
// of 1. A voice's jitter and shimmer and a syllable's flutter are this noise; one pole alone leaks
// enough hiss to smear the note across the whole spectrum.
#pragma once

#include "filters.h"
#include "random.h"
#include "signal.h"

#include <cmath>

namespace soundkit {

class Wander {
  public:
    // hz is the corner of both poles, which sets how fast the wander moves.
    explicit Wander(double hz) : first_(hz), second_(hz) {
        const double c = 1.0 - std::exp(-kTwoPi * hz / kRate), a = 1.0 - c;
        // Power gain of the pair: c^4 (1 + a^2) / (1 - a^2)^3.
        scale_ = 1.0 / std::sqrt(std::pow(c, 4) * (1 + a * a) / std::pow(1 - a * a, 3));
    }
    double next(Random& random) {
        return scale_ * second_.process(first_.process(float(random.gauss())));
    }

  private:
    OnePole first_, second_;
    double scale_;
};

} // namespace soundkit
