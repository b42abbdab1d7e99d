// The sample buffer that every recipe renders into, and how events are laid into it. Sounds are
// mono float at 44 100 Hz while they are built; only the finishing stage turns them into 16-bit.
// A loop buffer is circular: an event that runs past its end continues at its start, so the wrap
// point is like any other point in the file.
#pragma once

#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace soundkit {

inline constexpr double kRate = 44100.0;
inline constexpr double kTwoPi = 6.283185307179586;

using Samples = std::vector<float>;

inline std::size_t frames(double seconds) {
    return static_cast<std::size_t>(seconds * kRate + 0.5);
}

// Adds `length` samples, drawn one by one from next(), into out from startSeconds on; when wrap is
// true indices past the end wrap to the start, otherwise the rest is dropped. Samples before the
// buffer's start are drawn but not added, so an event keeps its own time. Events made by a
// recurrence (a decaying rotator) add themselves this way without a buffer of their own.
template <class Next>
void addDrawn(std::span<float> out, double startSeconds, long length, bool wrap, Next&& next) {
    const auto size = static_cast<long>(out.size());
    if (size == 0) return;
    long index = std::lround(startSeconds * kRate);
    if (wrap) index = ((index % size) + size) % size;
    for (long i = 0; i < length; ++i, ++index) {
        if (index >= size) {
            if (!wrap) return;
            index -= size;
        }
        const float sample = next();
        if (index >= 0) out[static_cast<std::size_t>(index)] += sample;
    }
}

// Adds event * gain into out at start; when wrap is true indices past the end wrap to the start,
// otherwise they are dropped.
void addAt(std::span<float> out, double startSeconds, std::span<const float> event, double gain,
           bool wrap);

// Multiplies out by envelope sample by sample (both of the same length).
void multiply(std::span<float> out, std::span<const float> envelope);

// out += in * gain (same length).
void mix(std::span<float> out, std::span<const float> in, double gain);

double rms(std::span<const float> x);

// Scales x to the given RMS.
void normaliseRms(std::span<float> x, double target = 1.0);

// Short raised-cosine fades at both ends of a one-shot, so it starts and stops without a click.
void fadeEnds(std::span<float> x, double inSeconds, double outSeconds);

} // namespace soundkit
