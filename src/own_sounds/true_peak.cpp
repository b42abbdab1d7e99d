// The oversampling meter. Each channel is cut into stretches of a thousand frames; a stretch's
// reach is the highest sample its points are made from (its own and the few either side). The
// stretches are taken from the highest reach down, and the first whose reach times the
// interpolator's largest total weight is no more than the peak found so far ends the search: no
// point it or any later one makes can be higher. A steady noise has most of its stretches
// oversampled; a sound with quiet and loud passages only its loud ones.
#include "own_sounds/true_peak.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace sylvane::own_sounds {

namespace {

constexpr int kFactor = 4;
// The 49-tap filter spans six samples either side of a point; a point q/4 after sample n is
// made from samples n-5 to n+6.
constexpr int kSpan = 6;
constexpr int kTaps = 2 * kSpan;
constexpr std::ptrdiff_t kBefore = kSpan - 1;
constexpr std::ptrdiff_t kAfter = kSpan;
constexpr std::size_t kStretchFrames = 1024;
// Lanes of the running maximum, so the compiler keeps them in one vector register.
constexpr std::size_t kLanes = 8;

struct Interpolator {
    // weights[q - 1][t]: the weight of sample n - kBefore + t in the point q/4 after sample n.
    std::array<std::array<float, kTaps>, kFactor - 1> weights{};
    // The largest sum of absolute weights of one point: no point exceeds its samples' highest
    // level times this.
    double mostGain = 0.0;
};

Interpolator makeInterpolator() {
    Interpolator made;
    for (int q = 1; q < kFactor; ++q) {
        double gain = 0.0;
        for (int t = 0; t < kTaps; ++t) {
            // The distance in samples from the point to the sample, within (-kSpan, kSpan).
            const double distance = static_cast<double>(q) / kFactor + kBefore - t;
            const double x = M_PI * distance;
            const double sinc = std::sin(x) / x;
            const double hann = 0.5 * (1.0 + std::cos(M_PI * distance / kSpan));
            made.weights[q - 1][t] = static_cast<float>(sinc * hann);
            gain += std::fabs(sinc * hann);
        }
        made.mostGain = std::max(made.mostGain, gain);
    }
    // Room for the rounding of float sums, so the bound stays a bound.
    made.mostGain *= 1.0001;
    return made;
}

const Interpolator& interpolator() {
    static const Interpolator made = makeInterpolator();
    return made;
}

// One channel of the sound, read by frame, past its ends as the sound continues.
class Channel {
  public:
    Channel(std::span<const float> interleaved, int channels, int channel, Ends ends)
        : samples_(interleaved), channels_(channels), channel_(channel), ends_(ends),
          frames_(static_cast<std::ptrdiff_t>(interleaved.size()) / channels) {}

    float at(std::ptrdiff_t frame) const {
        if (frame < 0 || frame >= frames_) {
            if (ends_ == Ends::Silence) return 0.0f;
            frame = ((frame % frames_) + frames_) % frames_;
        }
        return samples_[static_cast<std::size_t>(frame * channels_ + channel_)];
    }

    // Frames [from, from + count) into `out`.
    void copy(std::ptrdiff_t from, std::size_t count, float* out) const {
        const bool inside = from >= 0 && from + static_cast<std::ptrdiff_t>(count) <= frames_;
        if (inside) {
            const float* in = samples_.data() + from * channels_ + channel_;
            for (std::size_t i = 0; i < count; ++i)
                out[i] = in[i * static_cast<std::size_t>(channels_)];
        } else {
            for (std::size_t i = 0; i < count; ++i)
                out[i] = at(from + static_cast<std::ptrdiff_t>(i));
        }
    }

  private:
    std::span<const float> samples_;
    std::ptrdiff_t channels_;
    std::ptrdiff_t channel_;
    Ends ends_;
    std::ptrdiff_t frames_;
};

float highestOf(const float* values, std::size_t count) {
    std::array<float, kLanes> lanes{};
    std::size_t i = 0;
    for (; i + kLanes <= count; i += kLanes)
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            const float value = std::fabs(values[i + lane]);
            lanes[lane] = value > lanes[lane] ? value : lanes[lane];
        }
    float highest = 0.0f;
    for (; i < count; ++i)
        highest = std::max(highest, std::fabs(values[i]));
    for (float lane : lanes)
        highest = std::max(highest, lane);
    return highest;
}

// The highest point between the samples of `count` frames, from `around`: the frames with
// kBefore before and kAfter after them.
float highestBetween(const float* around, std::size_t count) {
    std::array<float, kStretchFrames> points;
    float highest = 0.0f;
    for (const auto& weights : interpolator().weights) {
        std::fill_n(points.begin(), count, 0.0f);
        for (int t = 0; t < kTaps; ++t) {
            const float weight = weights[t];
            const float* in = around + t;
            for (std::size_t i = 0; i < count; ++i)
                points[i] += weight * in[i];
        }
        highest = std::max(highest, highestOf(points.data(), count));
    }
    return highest;
}

struct Stretch {
    float reach; // the highest sample its points are made from
    int channel;
    std::size_t first;
    std::size_t count;
};

} // namespace

double truePeak(std::span<const float> interleaved, int channels, Ends ends, std::size_t first,
                std::size_t end) {
    if (channels < 1 || interleaved.size() < static_cast<std::size_t>(channels) || end <= first)
        return 0.0;
    std::vector<Stretch> stretches;
    stretches.reserve(((end - first) / kStretchFrames + 1) * static_cast<std::size_t>(channels));
    std::array<float, kStretchFrames + kTaps> around;
    double peak = 0.0;
    for (int channel = 0; channel < channels; ++channel) {
        const Channel samples(interleaved, channels, channel, ends);
        for (std::size_t from = first; from < end; from += kStretchFrames) {
            const std::size_t count = std::min(kStretchFrames, end - from);
            const auto start = static_cast<std::ptrdiff_t>(from);
            samples.copy(start, count, around.data());
            // The samples themselves are points of the oversampled sound.
            const float own = highestOf(around.data(), count);
            peak = std::max<double>(peak, own);
            float reach = own;
            for (std::ptrdiff_t k = 1; k <= kBefore; ++k)
                reach = std::max(reach, std::fabs(samples.at(start - k)));
            for (std::ptrdiff_t k = 0; k < kAfter; ++k)
                reach = std::max(
                    reach, std::fabs(samples.at(start + static_cast<std::ptrdiff_t>(count) + k)));
            stretches.push_back({reach, channel, from, count});
        }
    }
    std::sort(stretches.begin(), stretches.end(),
              [](const Stretch& a, const Stretch& b) { return a.reach > b.reach; });
    for (const Stretch& stretch : stretches) {
        if (stretch.reach * interpolator().mostGain <= peak) break;
        const Channel samples(interleaved, channels, stretch.channel, ends);
        samples.copy(static_cast<std::ptrdiff_t>(stretch.first) - kBefore,
                     stretch.count + kBefore + kAfter, around.data());
        peak = std::max<double>(peak, highestBetween(around.data(), stretch.count));
    }
    return peak;
}

double truePeak(std::span<const float> interleaved, int channels, Ends ends) {
    const std::size_t frames =
        channels > 0 ? interleaved.size() / static_cast<std::size_t>(channels) : 0;
    return truePeak(interleaved, channels, ends, 0, frames);
}

} // namespace sylvane::own_sounds
