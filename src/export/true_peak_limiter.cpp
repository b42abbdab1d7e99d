#include "export/true_peak_limiter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace sylvane::exporting {
namespace {

constexpr int kTaps = 8; // samples -3 to +4 about the interpolated point's left neighbour

// Lanczos (a = 4) weights for the points a quarter, a half and three quarters of the way from one
// sample to the next, each phase normalised to pass a constant unchanged.
struct Interpolator {
    std::array<std::array<float, kTaps>, 3> phase{};
    float gainBound = 1; // the largest sum of absolute weights: |estimate| <= bound * max|x|

    Interpolator() {
        const auto sinc = [](double x) {
            return x == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
        };
        for (int p = 0; p < 3; ++p) {
            const double offset = (p + 1) / 4.0;
            double sum = 0, absolute = 0;
            std::array<double, kTaps> w{};
            for (int j = 0; j < kTaps; ++j) {
                const double x = (j - 3) - offset;
                w[j] = sinc(x) * sinc(x / 4);
                sum += w[j];
            }
            for (int j = 0; j < kTaps; ++j) {
                phase[p][j] = static_cast<float>(w[j] / sum);
                absolute += std::fabs(w[j] / sum);
            }
            gainBound = std::max(gainBound, static_cast<float>(absolute));
        }
    }
};

const Interpolator kInterpolator;
const float kCeiling = static_cast<float>(std::pow(10.0, TruePeakLimiter::kCeilingDb / 20));

} // namespace

float TruePeakLimiter::blockTarget(std::size_t firstFrame) const {
    // window_ frame f lies at index f; the block's frames and their neighbours the weights reach.
    const float* x = window_.data();
    const std::size_t from = firstFrame - kBefore, to = firstFrame + kBlockFrames + kAfter;
    float samplePeak = 0;
    for (std::size_t i = 2 * from; i < 2 * to; ++i)
        samplePeak = std::max(samplePeak, std::fabs(x[i]));
    // Most blocks: no estimate between the samples can reach the ceiling.
    if (samplePeak * kInterpolator.gainBound <= kCeiling) return 1;
    float peak = 0;
    for (std::size_t f = firstFrame; f < firstFrame + kBlockFrames; ++f)
        for (std::size_t c = 0; c < 2; ++c) {
            peak = std::max(peak, std::fabs(x[2 * f + c]));
            for (const auto& weights : kInterpolator.phase) {
                float estimate = 0;
                for (int j = 0; j < kTaps; ++j)
                    estimate += weights[j] * x[2 * (f + j - 3) + c];
                peak = std::max(peak, std::fabs(estimate));
            }
        }
    return peak > kCeiling ? kCeiling / peak : 1.0f;
}

std::vector<float> TruePeakLimiter::limitHeld(std::span<const float> next) {
    const std::size_t heldFrames = held_.size() / 2;
    window_.assign(history_.begin(), history_.end());
    window_.insert(window_.end(), held_.begin(), held_.end());
    window_.insert(window_.end(), next.begin(), next.end());
    const std::size_t blocks = heldFrames / kBlockFrames;
    // Each block's gain glides from where the last ended to the lower of its own target and the
    // next block's, so it never stands above its own target and is down before a peak arrives.
    std::vector<float> targets;
    for (std::size_t b = 0; b <= blocks; ++b)
        targets.push_back(b < blocks || next.size() >= 2 * (kBlockFrames + kAfter)
                              ? blockTarget(kBefore + b * kBlockFrames)
                              : 1.0f);
    if (gainBefore_ < 0) gainBefore_ = targets[0];
    std::vector<float> limited(held_);
    for (std::size_t b = 0; b < blocks; ++b) {
        const float start = gainBefore_, end = std::min(targets[b], targets[b + 1]);
        gainBefore_ = end;
        if (start == 1 && end == 1) continue;
        for (std::size_t i = 0; i < kBlockFrames; ++i) {
            const float gain = start + (end - start) * static_cast<float>(i + 1) / kBlockFrames;
            limited[2 * (b * kBlockFrames + i)] *= gain;
            limited[2 * (b * kBlockFrames + i) + 1] *= gain;
        }
    }
    std::copy(held_.end() - 2 * kBefore, held_.end(), history_.begin());
    return limited;
}

std::vector<float> TruePeakLimiter::push(std::span<const float> interleaved) {
    if (interleaved.size() % (2 * kBlockFrames) != 0 || interleaved.size() < 2 * kBlockFrames)
        throw std::invalid_argument("the limiter takes whole blocks");
    std::vector<float> limited;
    if (!held_.empty()) limited = limitHeld(interleaved);
    held_.assign(interleaved.begin(), interleaved.end());
    return limited;
}

std::vector<float> TruePeakLimiter::finish() {
    if (held_.empty()) return {};
    // After the last stretch comes silence.
    const std::vector<float> silence(2 * (kBlockFrames + kAfter), 0.0f);
    std::vector<float> limited = limitHeld(silence);
    held_.clear();
    return limited;
}

} // namespace sylvane::exporting
