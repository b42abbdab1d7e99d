// Volume and pan in the program's units, hundredths of a decibel, turned into linear gains.
// Volume is an attenuation: 0 plays the file at its own level, -3000 is 30 dB quieter, -10000 the
// floor. Pan attenuates one side: below 0 the right channel, above 0 the left, by |pan| / 100 dB.
#pragma once

namespace sylvane::audio {

inline constexpr int kSilentHundredths = -10000;

struct StereoGains {
    float left = 1.0f;
    float right = 1.0f;
};

// 10^(volume / 2000), volume clamped to -10000..0.
float volumeGain(int hundredthsDb);

// Pan clamped to -10000..10000: below 0 the right gets 10^(pan / 2000), above 0 the left gets
// 10^(-pan / 2000); the other side stays at 1.
StereoGains panGains(int hundredthsDb);

} // namespace sylvane::audio
