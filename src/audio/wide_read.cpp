// Working out a mono loop's wide read from the loop's correlation with itself a few seconds on.
#include "audio/wide_read.h"

#include <algorithm>
#include <cmath>

namespace sylvane::audio {

namespace {

struct Sums {
    double product = 0.0; // of a with b
    double power = 0.0;   // of a with itself
};

// The sums of products of two runs of samples, a with b and a with itself, in one pass over the
// memory. Each stretch of 4096 frames is summed in float (vectorised: this file may add in any
// order, see src/CMakeLists.txt) and goes into a double, so the sums stay within a few parts in a
// million however long the loop.
Sums sumsOf(const std::int16_t* a, const std::int16_t* b, std::int64_t count) {
    constexpr std::int64_t kStretch = 4096;
    Sums sums;
    for (std::int64_t start = 0; start < count; start += kStretch) {
        const std::int64_t end = std::min(count, start + kStretch);
        float product = 0.0f;
        float power = 0.0f;
        for (std::int64_t t = start; t < end; ++t) {
            const float now = a[t];
            product += now * float(b[t]);
            power += now * now;
        }
        sums.product += product;
        sums.power += power;
    }
    return sums;
}

// The loop's correlation with itself `lag` frames later round the circle, about zero rather than
// about the mean: the right channel's power includes any offset, so the shares must too.
double circularCorrelation(const std::int16_t* x, std::int64_t frames, std::int64_t lag) {
    const Sums before = sumsOf(x, x + lag, frames - lag);
    const Sums across = sumsOf(x + frames - lag, x, lag); // the lagged read has wrapped
    const double power = before.power + across.power;
    return power > 0.0 ? (before.product + across.product) / power : 1.0;
}

} // namespace

WideRead wideReadOf(const SampleBuffer& loop) {
    const std::int64_t frames = loop.frames();
    if (loop.channels != 1 || frames < 2) return {};
    const std::int64_t aheadFrames =
        std::min<std::int64_t>(std::llround(kAheadSeconds * kMixRate), frames / 2);
    const double r = circularCorrelation(loop.samples.data(), frames, aheadFrames);
    // Silence or the same thing throughout has nothing to widen; a loop much like its own
    // negative a distance on would need shares that cancel it against itself. Both stay mono.
    if (r >= 1.0 || r <= -kBedCorrelation) return {};
    if (r >= kBedCorrelation) return {aheadFrames, 0.0f, 1.0f};
    // common + ahead * r = target and common^2 + ahead^2 + 2 common ahead r = 1 give
    // ahead^2 (1 - r^2) = 1 - target^2.
    const double target = kBedCorrelation;
    const double ahead = std::sqrt((1.0 - target * target) / (1.0 - r * r));
    const double common = target - ahead * r;
    return {aheadFrames, static_cast<float>(common), static_cast<float>(ahead)};
}

} // namespace sylvane::audio
