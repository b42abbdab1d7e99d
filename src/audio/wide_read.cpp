// Working out a mono loop's wide read from the loop's correlation with itself a few seconds on.
#include "audio/wide_read.h"

#include <algorithm>
#include <cmath>

namespace sylvane::audio {

namespace {

// The loop's correlation with itself `lag` frames later round the circle, about zero rather than
// about the mean: the right channel's power includes any offset, so the shares must too.
double circularCorrelation(const std::int16_t* x, std::int64_t frames, std::int64_t lag) {
    double product = 0.0;
    double power = 0.0;
    for (std::int64_t t = 0; t < frames; ++t) {
        const double now = x[t];
        const std::int64_t later = t + lag < frames ? t + lag : t + lag - frames;
        product += now * x[later];
        power += now * now;
    }
    return power > 0.0 ? product / power : 1.0;
}

} // namespace

WideRead wideReadOf(const SampleBuffer& loop) {
    const std::int64_t frames = loop.frames();
    if (loop.channels != 1 || frames < 2) return {};
    const std::int64_t aheadFrames =
        std::min<std::int64_t>(std::llround(kAheadSeconds * kMixRate), frames / 2);
    const double r = circularCorrelation(loop.samples.data(), frames, aheadFrames);
    if (r >= 1.0) return {}; // silence or the same thing throughout: nothing to widen
    if (r >= kBedCorrelation) return {aheadFrames, 0.0f, 1.0f};
    // common + ahead * r = target and common^2 + ahead^2 + 2 common ahead r = 1 give
    // ahead^2 (1 - r^2) = 1 - target^2.
    const double target = kBedCorrelation;
    const double ahead = std::sqrt((1.0 - target * target) / (1.0 - r * r));
    const double common = target - ahead * r;
    return {aheadFrames, static_cast<float>(common), static_cast<float>(ahead)};
}

} // namespace sylvane::audio
