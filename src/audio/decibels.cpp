// Hundredths of a decibel to linear gains.
#include "audio/decibels.h"

#include <algorithm>
#include <cmath>

namespace sylvane::audio {

namespace {
// Hundredths over 2000 is the amplitude exponent: -600 is -6 dB, giving 10^-0.3 ≈ 0.501.
float gainOfHundredths(int hundredthsDb) {
    return static_cast<float>(std::pow(10.0, hundredthsDb / 2000.0));
}
} // namespace

float volumeGain(int hundredthsDb) {
    return gainOfHundredths(std::clamp(hundredthsDb, kSilentHundredths, 0));
}

// Only the side away from the pan is attenuated: -3000 keeps left at 1 and gives right 10^-1.5 ≈
// 0.032.
StereoGains panGains(int hundredthsDb) {
    const int pan = std::clamp(hundredthsDb, kSilentHundredths, -kSilentHundredths);
    if (pan < 0) return {1.0f, gainOfHundredths(pan)};
    return {gainOfHundredths(-pan), 1.0f};
}

} // namespace sylvane::audio
