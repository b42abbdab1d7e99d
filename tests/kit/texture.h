// Measures of a bed's texture: how often it clicks (transients above 1 kHz standing out of their
// surroundings) and how noise-like its spectrum is octave by octave. Crackling fire and light rain
// should click a few times a second, a stream or the surf hardly ever; a noise bed that is too
// tonal rings, one that is too flat crackles like static.
#pragma once

#include <span>
#include <vector>

namespace kitcheck {

// Transients per second: rising edges of the 5 ms RMS above 1 kHz past its 0.5 s running median
// by 12 dB.
double transientRate(std::span<const float> x);

// Spectral flatness (geometric over arithmetic mean of the power) of 8192-sample frames in each
// octave from 63 Hz to 16 kHz that holds energy within 30 dB of the strongest octave's, averaged
// over the frames within 40 dB of the loudest. Gaussian noise gives about 0.56 in every octave; a
// ringing tone less, a lone click more.
std::vector<double> octaveFlatness(std::span<const float> x);

// The median over the octaves of octaveFlatness: one figure per bed.
double medianFlatness(std::span<const float> x);

} // namespace kitcheck
