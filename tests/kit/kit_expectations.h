// What each file of the kit should measure: whether it loops, its category, the band its median
// spectral centroid should fall in, and for tonal sounds the partials or the pitch it must carry.
// The bands follow the sound design: crickets and cicada 4-5.5 kHz; the others are set from each
// sound's described pitch and resonances. A band of 0 to 0 means the file's centroid is held to
// real recordings of its kind by the naturalness tables instead (sea, streams, rain, the cow, the
// bullfrog), measured the way those recordings were, or that its strongest peak holds its pitch
// (the owls, whose breath lifts this centroid measure far above the hoot).
#pragma once

#include <ostream>
#include <span>
#include <string_view>
#include <vector>

namespace kitcheck {

struct SoundExpectation {
    std::string_view file; // name in the program's folder
    bool loop;
    std::string_view category;
    double centroidLowHz, centroidHighHz;
    std::vector<double> partialsHz;         // each must stand out as a spectral peak within +-1 %
    double pitchLowHz = 0, pitchHighHz = 0; // where the strongest spectral peak lies, if set
};

std::span<const SoundExpectation> soundExpectations();

// How a bed's texture should measure: transients per second (fire and light rain click a few
// times a second, a downpour, a stream or the surf hardly ever) and, for noise beds, the median
// octave flatness (0 to skip).
struct TextureExpectation {
    std::string_view file;
    double fewestTransients, mostTransients; // per second
    double flatnessLow = 0, flatnessHigh = 0;
};

std::span<const TextureExpectation> textureExpectations();
void PrintTo(const TextureExpectation& texture, std::ostream* out);

// Test output names a row by its file.
void PrintTo(const SoundExpectation& sound, std::ostream* out);

} // namespace kitcheck
