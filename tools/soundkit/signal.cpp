// Event placement and small buffer operations.
#include "signal.h"

#include <algorithm>
#include <cmath>

namespace soundkit {

// The gain is converted to float once, and the lambda walks an iterator over the event. addDrawn
// calls next() at most event.size() times, in order, so the iterator never passes the event's end.
// Samples that fall before the buffer start are still drawn, which keeps the event's timing.
void addAt(std::span<float> out, double startSeconds, std::span<const float> event, double gain,
           bool wrap) {
    const auto g = static_cast<float>(gain);
    auto sample = event.begin();
    addDrawn(out, startSeconds, static_cast<long>(event.size()), wrap,
             [&] { return g * *sample++; });
}

void multiply(std::span<float> out, std::span<const float> envelope) {
    // Only the common length is scaled, so any tail of out beyond the envelope keeps its values.
    const std::size_t n = std::min(out.size(), envelope.size());
    for (std::size_t i = 0; i < n; ++i)
        out[i] *= envelope[i];
}

void mix(std::span<float> out, std::span<const float> in, double gain) {
    const std::size_t n = std::min(out.size(), in.size());
    const auto g = static_cast<float>(gain);
    for (std::size_t i = 0; i < n; ++i)
        out[i] += g * in[i];
}

double rms(std::span<const float> x) {
    double sum = 0;
    for (float v : x)
        sum += double(v) * v;
    // An empty span gives 0 rather than dividing by zero.
    return x.empty() ? 0.0 : std::sqrt(sum / double(x.size()));
}

void normaliseRms(std::span<float> x, double target) {
    const double level = rms(x);
    // A silent or empty buffer is returned unchanged instead of being scaled by an infinite gain.
    if (level <= 0) return;
    const auto g = static_cast<float>(target / level);
    for (float& v : x)
        v *= g;
}

void fadeEnds(std::span<float> x, double inSeconds, double outSeconds) {
    // Both fade lengths are clamped to the buffer, so an over-long fade covers the whole buffer.
    // If the two fades overlap, they multiply.
    const std::size_t in = std::min(frames(inSeconds), x.size());
    const std::size_t out = std::min(frames(outSeconds), x.size());
    // This is half a cosine period from 0 to nearly 1. With 441 frames (0.01 s), sample 0 is
    // silenced and sample 220 is scaled by about 0.5. The fade-out mirrors this, so the last
    // sample ends at exactly 0.
    for (std::size_t i = 0; i < in; ++i)
        x[i] *= float(0.5 - 0.5 * std::cos(kTwoPi * 0.5 * double(i) / double(in)));
    for (std::size_t i = 0; i < out; ++i)
        x[x.size() - 1 - i] *= float(0.5 - 0.5 * std::cos(kTwoPi * 0.5 * double(i) / double(out)));
}

} // namespace soundkit
