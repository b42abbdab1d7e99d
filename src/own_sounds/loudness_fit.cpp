// Loudness matching: one measurement decides the gain; only a sound whose true peak would pass
// the ceiling is limited and measured again, since scaling moves loudness and peak by the same
// number of decibels.
#include "own_sounds/loudness_fit.h"

#include "audio/sample_buffer.h"
#include "own_sounds/true_peak.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <ebur128.h>
#include <memory>
#include <thread>

namespace sylvane::own_sounds {

namespace {

struct StateDeleter {
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};
using Meter = std::unique_ptr<ebur128_state, StateDeleter>;

constexpr std::size_t kMomentaryStep = audio::kMixRate / 10;   // 100 ms
constexpr std::size_t kShortestMeasured = audio::kMixRate / 2; // one-shots padded to 0.5 s
constexpr std::size_t kShortestLoopMeasured = 3 * audio::kMixRate;
constexpr std::size_t kSplitLoopFrames = 20 * audio::kMixRate;
// Each limiting round aims this far below the ceiling, as the true peak between samples may
// stand above the highest sample.
constexpr double kSampleHeadroomDb = 0.6;
constexpr int kLimitingRounds = 5;
// The limiter looks this far either side of a peak: about 2 ms, short enough to be unheard,
// long enough not to distort.
constexpr std::ptrdiff_t kLimiterReach = 96;

double gainOf(double db) {
    return std::pow(10.0, db / 20.0);
}

void scale(std::span<float> samples, double gain) {
    const auto factor = static_cast<float>(gain);
    for (float& sample : samples)
        sample *= factor;
}

// The gain each frame may have so that no sample passes `ceiling`: the smallest need within the
// reach either side (a sliding minimum), then smoothed by a moving average of the same width,
// which never rises above any need it covers. A loop's window wraps round.
void limit(std::span<float> samples, int channels, double ceiling, bool loop) {
    const auto frames = static_cast<std::ptrdiff_t>(samples.size()) / channels;
    if (frames == 0) return;
    std::vector<float> need(static_cast<std::size_t>(frames), 1.0f);
    bool any = false;
    for (std::ptrdiff_t f = 0; f < frames; ++f) {
        float peak = 0.0f;
        for (int c = 0; c < channels; ++c)
            peak = std::max(peak, std::fabs(samples[f * channels + c]));
        if (peak > ceiling) {
            need[f] = static_cast<float>(ceiling / peak);
            any = true;
        }
    }
    if (!any) return;
    const auto at = [&](std::ptrdiff_t f) {
        if (loop) return need[static_cast<std::size_t>(((f % frames) + frames) % frames)];
        return need[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(f, 0, frames - 1))];
    };
    // Sliding minimum over [f - reach, f + reach] with a queue of candidate frames.
    std::vector<float> lowest(static_cast<std::size_t>(frames));
    std::deque<std::ptrdiff_t> candidates;
    for (std::ptrdiff_t f = -kLimiterReach; f < frames + kLimiterReach; ++f) {
        while (!candidates.empty() && at(candidates.back()) >= at(f))
            candidates.pop_back();
        candidates.push_back(f);
        const std::ptrdiff_t centre = f - kLimiterReach;
        if (centre < 0) continue;
        while (candidates.front() < centre - kLimiterReach)
            candidates.pop_front();
        lowest[static_cast<std::size_t>(centre)] = at(candidates.front());
    }
    const auto lowestAt = [&](std::ptrdiff_t f) {
        if (loop) return lowest[static_cast<std::size_t>(((f % frames) + frames) % frames)];
        return lowest[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(f, 0, frames - 1))];
    };
    const double width = 2.0 * kLimiterReach + 1.0;
    double sum = 0.0;
    for (std::ptrdiff_t k = -kLimiterReach; k <= kLimiterReach; ++k)
        sum += lowestAt(k);
    for (std::ptrdiff_t f = 0; f < frames; ++f) {
        const auto gain = static_cast<float>(sum / width);
        for (int c = 0; c < channels; ++c)
            samples[f * channels + c] *= gain;
        sum += lowestAt(f + kLimiterReach + 1) - lowestAt(f - kLimiterReach);
    }
}

} // namespace

namespace {

Meter meterFor(int channels, int mode) {
    Meter meter(ebur128_init(static_cast<unsigned>(channels), audio::kMixRate, mode));
    if (meter && channels == 1) ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO);
    return meter;
}

double decibelsOf(double peak) {
    return peak > 0.0 ? 20.0 * std::log10(peak) : -HUGE_VAL;
}

// A long loop is measured in two halves at once, one on a thread of its own, as measuring is
// the slowest step of an import; the halves' gating blocks are pooled, so only the few 400 ms
// blocks across the middle are left out. Each half's true peak is read with the samples round
// it, so it is the whole sound's.
Loudness measureLongLoop(std::span<const float> interleaved, int channels) {
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
    const std::size_t half = frames / 2;
    Meter first = meterFor(channels, EBUR128_MODE_I);
    Meter second = meterFor(channels, EBUR128_MODE_I);
    if (!first || !second) return {-HUGE_VAL, -HUGE_VAL};
    double secondPeak = 0.0;
    std::thread other([&] {
        ebur128_add_frames_float(second.get(), interleaved.data() + half * channels, frames - half);
        secondPeak = truePeak(interleaved, channels, Ends::Wrap, half, frames);
    });
    ebur128_add_frames_float(first.get(), interleaved.data(), half);
    const double firstPeak = truePeak(interleaved, channels, Ends::Wrap, 0, half);
    other.join();
    ebur128_state* both[] = {first.get(), second.get()};
    Loudness measured{-HUGE_VAL, decibelsOf(std::max(firstPeak, secondPeak))};
    ebur128_loudness_global_multiple(both, 2, &measured.lufs);
    return measured;
}

} // namespace

Loudness measureLoudness(std::span<const float> interleaved, int channels, bool loop) {
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
    if (loop && frames >= kSplitLoopFrames) return measureLongLoop(interleaved, channels);
    Meter meter = meterFor(channels, loop ? EBUR128_MODE_I : EBUR128_MODE_M);
    if (!meter) return {-HUGE_VAL, -HUGE_VAL};
    double loudest = -HUGE_VAL;
    const auto feed = [&](const float* samples, std::size_t count) {
        ebur128_add_frames_float(meter.get(), samples, count);
    };
    if (loop) {
        // A loop is heard going round: a short one is measured over as many turns as make
        // kShortestLoopMeasured, since integrated loudness needs whole 400 ms blocks.
        std::size_t fed = 0;
        do {
            feed(interleaved.data(), frames);
            fed += frames;
        } while (frames > 0 && fed < kShortestLoopMeasured);
    } else {
        // Momentary loudness is read every 100 ms once the first 400 ms window is full; a short
        // sound is followed by silence to half a second, so one whole window covers it.
        const std::vector<float> silence(kMomentaryStep * static_cast<std::size_t>(channels));
        const std::size_t total = std::max(frames, kShortestMeasured);
        for (std::size_t start = 0; start < total; start += kMomentaryStep) {
            const std::size_t count = std::min(kMomentaryStep, total - start);
            const std::size_t real = start < frames ? std::min(count, frames - start) : 0;
            if (real > 0) feed(interleaved.data() + start * channels, real);
            if (count > real) feed(silence.data(), count - real);
            double momentary = -HUGE_VAL;
            if (start + count >= 4 * kMomentaryStep &&
                ebur128_loudness_momentary(meter.get(), &momentary) == EBUR128_SUCCESS)
                loudest = std::max(loudest, momentary);
        }
    }
    Loudness measured{
        loudest, decibelsOf(truePeak(interleaved, channels, loop ? Ends::Wrap : Ends::Silence))};
    if (loop) ebur128_loudness_global(meter.get(), &measured.lufs);
    return measured;
}

LoudnessFit fitLoudness(std::vector<float>& interleaved, int channels, bool loop) {
    LoudnessFit fit;
    fit.before = measureLoudness(interleaved, channels, loop);
    if (!std::isfinite(fit.before.lufs) || !std::isfinite(fit.before.truePeakDb)) return fit;
    const double target = loop ? kLoopLoudness : kOneShotLoudness;
    Loudness now = fit.before;
    double ceiling = gainOf(kTruePeakCeiling - kSampleHeadroomDb);
    for (int round = 0; round < kLimitingRounds; ++round) {
        const double gainDb = target - now.lufs;
        scale(interleaved, gainOf(gainDb));
        // Scaling moves both figures by the gain; only a peak above the ceiling needs more.
        now = {target, now.truePeakDb + gainDb};
        if (now.truePeakDb <= kTruePeakCeiling) break;
        limit(interleaved, channels, ceiling, loop);
        now = measureLoudness(interleaved, channels, loop);
        if (!std::isfinite(now.lufs)) return fit;
        if (std::fabs(now.lufs - target) < 0.2 && now.truePeakDb <= kTruePeakCeiling) break;
        if (now.truePeakDb > kTruePeakCeiling) ceiling *= gainOf(kTruePeakCeiling - now.truePeakDb);
    }
    // A sound the limiter could not tame in its rounds is turned down until its peaks fit: the
    // ceiling holds whatever happens, the loudness then a little below the kit's.
    if (now.truePeakDb > kTruePeakCeiling) {
        const double downDb = kTruePeakCeiling - now.truePeakDb;
        scale(interleaved, gainOf(downDb));
        now = {now.lufs + downDb, kTruePeakCeiling};
    }
    fit.after = now;
    fit.ok = true;
    return fit;
}

} // namespace sylvane::own_sounds
