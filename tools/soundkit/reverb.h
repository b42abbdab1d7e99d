// A small feedback delay network (eight lines, Householder mixing, damped) standing in for a room,
// a forest or open water. On a loop it runs circularly so its tail wraps into the start.
#pragma once

#include <span>

namespace soundkit {

struct Space {
    double decaySeconds; // time to fall by 60 dB
    double wet;          // level of the reverberant sound against the dry one
    double dampingHz;    // the tail loses highs above this
    double size;         // scales the delay lengths; 1 is a mid-sized room
};

inline constexpr Space kForest{1.2, 0.25, 4000, 1.3};
inline constexpr Space kOpenAir{0.8, 0.15, 5000, 1.6};
inline constexpr Space kRoom{0.5, 0.18, 6000, 0.7};
inline constexpr Space kCave{2.2, 0.45, 3500, 1.4};
inline constexpr Space kLake{2.5, 0.35, 3000, 2.0};

// Adds the space to x in place. For a one-shot, leave room at the end for the tail.
void reverberate(std::span<float> x, const Space& space, bool circular);

// A sound heard a little way off in the space: the air takes its highs above lowpassHz, then the
// space adds its reverb (both circular on a loop).
void heardIn(std::span<float> x, const Space& space, double lowpassHz, bool circular);

} // namespace soundkit
