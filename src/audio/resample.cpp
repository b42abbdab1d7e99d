// Load-time resampling with libsoxr, with circular padding for loops.
#include "audio/resample.h"

#include "audio/sample_buffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <soxr.h>

namespace sylvane::audio {

namespace {

// About this many frames of the loop's own sound on each side give the filter its full length.
constexpr std::int64_t kLoopPadFrames = 1024;
// Padding is rounded up to whole periods of the rate ratio, so the crop falls on an exact output
// sample; ratios with a longer period than this are cropped at the nearest sample instead.
constexpr std::int64_t kLongestExactPeriod = 8192;

std::int64_t padFramesFor(int fromRate) {
    const std::int64_t period = fromRate / std::gcd(fromRate, kMixRate);
    if (period > kLongestExactPeriod) return kLoopPadFrames;
    return (kLoopPadFrames + period - 1) / period * period;
}

// The loop laid out as [last pad frames][the loop][first pad frames], wrapping as often as a short
// loop needs.
std::vector<float> circularlyPadded(std::span<const float> interleaved, int channels,
                                    std::int64_t pad) {
    const std::int64_t frames = static_cast<std::int64_t>(interleaved.size()) / channels;
    std::vector<float> padded(static_cast<std::size_t>((frames + 2 * pad) * channels));
    for (std::int64_t out = 0; out < frames + 2 * pad; ++out) {
        const std::int64_t in = ((out - pad) % frames + frames) % frames;
        std::copy_n(interleaved.begin() + in * channels, channels, padded.begin() + out * channels);
    }
    return padded;
}

std::vector<float> oneShot(std::span<const float> input, int channels, int fromRate,
                           std::string& error) {
    const std::size_t inFrames = input.size() / channels;
    const auto outFrames =
        static_cast<std::size_t>(std::llround(static_cast<double>(inFrames) * kMixRate / fromRate));
    // libsoxr writes through a null output even when asked for no frames.
    if (outFrames == 0) return {};
    std::vector<float> output(outFrames * channels);
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    std::size_t done = 0;
    const soxr_error_t failure =
        soxr_oneshot(fromRate, kMixRate, channels, input.data(), inFrames, nullptr, output.data(),
                     outFrames, &done, &io, &quality, nullptr);
    if (failure) {
        error = std::string("resampling failed: ") + failure;
        return {};
    }
    output.resize(done * channels);
    return output;
}

} // namespace

Resampled resampleToMixRate(std::span<const float> interleaved, int channels, int fromRate,
                            bool circular) {
    Resampled result;
    const std::int64_t frames = static_cast<std::int64_t>(interleaved.size()) / channels;
    if (!circular || frames == 0) {
        result.samples = oneShot(interleaved, channels, fromRate, result.error);
        return result;
    }
    const std::int64_t pad = padFramesFor(fromRate);
    const std::vector<float> padded = circularlyPadded(interleaved, channels, pad);
    const std::vector<float> long_ = oneShot(padded, channels, fromRate, result.error);
    if (!result.error.empty()) return result;
    const std::int64_t cropStart = std::llround(static_cast<double>(pad) * kMixRate / fromRate);
    const std::int64_t cropFrames = std::llround(static_cast<double>(frames) * kMixRate / fromRate);
    const std::int64_t available = static_cast<std::int64_t>(long_.size()) / channels - cropStart;
    const std::int64_t kept =
        std::clamp<std::int64_t>(cropFrames, 0, std::max<std::int64_t>(available, 0));
    result.samples.assign(long_.begin() + cropStart * channels,
                          long_.begin() + (cropStart + kept) * channels);
    return result;
}

} // namespace sylvane::audio
