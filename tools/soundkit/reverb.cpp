// The delay network: eight mutually prime delays, each with a one-pole damping filter and a
// feedback gain that gives the requested decay time, mixed through a Householder matrix.
#include "reverb.h"

#include "filters.h"
#include "signal.h"

#include <array>
#include <cmath>
#include <vector>

namespace soundkit {
namespace {

// Delay lengths in samples for size 1; the constructor scales them by Space::size and truncates,
// so for kRoom (size 0.7) the first line holds 721 samples (1031 × 0.7 = 721.7).
constexpr std::array<int, 8> kBaseDelays{1031, 1171, 1303, 1451, 1583, 1741, 1867, 1997};

class Network {
  public:
    explicit Network(const Space& space) {
        // The one-pole coefficient 1 − exp(−2π·dampingHz/kRate). A higher dampingHz brings it
        // nearer 1, so the lowpass in process follows the feedback more closely and dulls it less.
        const double damping = 1.0 - std::exp(-kTwoPi * space.dampingHz / kRate);
        for (std::size_t i = 0; i < kBaseDelays.size(); ++i) {
            const auto length = static_cast<std::size_t>(kBaseDelays[i] * space.size);
            lines_[i].assign(length, 0.0f);
            // Each trip round a line of L samples scales the signal by 10^(−3L/(T·kRate)). After
            // T·kRate samples, which is T·kRate/L trips, the product is 10^−3, a 60 dB fall,
            // whatever the line's length.
            gains_[i] = std::pow(10.0, -3.0 * double(length) / (space.decaySeconds * kRate));
        }
        damping_ = damping;
    }

    float process(float input) {
        std::array<double, 8> outs{};
        double sum = 0;
        for (std::size_t i = 0; i < 8; ++i) {
            // One counter serves every line. Taken modulo each line's own length, it indexes that
            // line as a ring, so the slot read holds what was written one full length ago.
            outs[i] = lines_[i][position_ % lines_[i].size()];
            sum += outs[i];
        }
        // Subtracting 2/8 of the sum from each output applies the Householder reflection I −
        // (2/N)·11ᵀ with N = 8. This feeds every line into every other without adding energy.
        const double householder = sum * 2.0 / 8.0;
        double output = 0;
        for (std::size_t i = 0; i < 8; ++i) {
            const double feedback = (outs[i] - householder) * gains_[i];
            lowpass_[i] += damping_ * (feedback - lowpass_[i]);
            // The value is written into the slot just read, so each line's delay is exactly its
            // length. The dry input enters all eight lines alike.
            lines_[i][position_ % lines_[i].size()] = static_cast<float>(lowpass_[i] + input);
            output += (i % 2 ? -outs[i] : outs[i]);
        }
        ++position_;
        return static_cast<float>(output / 8.0);
    }

  private:
    std::array<std::vector<float>, 8> lines_;
    std::array<double, 8> gains_{};
    std::array<double, 8> lowpass_{};
    double damping_ = 0;
    std::size_t position_ = 0;
};

} // namespace

void reverberate(std::span<float> x, const Space& space, bool circular) {
    Network network(space);
    // The settling pass discards its output. It only fills the lines, so the second pass starts
    // with the loop end's tail already ringing.
    if (circular)
        for (float v : x)
            network.process(v); // one settling pass: the tail of the loop's end reaches its start
    // For kRoom, wet 0.18 becomes a gain of 0.45 on the network output, which process has already
    // divided by 8.
    const auto wet = static_cast<float>(space.wet * 2.5);
    for (float& v : x)
        v += wet * network.process(v);
}

void heardIn(std::span<float> x, const Space& space, double lowpassHz, bool circular) {
    if (circular)
        Biquad::lowpass(lowpassHz).runCircular(x);
    else
        Biquad::lowpass(lowpassHz).run(x);
    // Filtering comes first, so the reverb works on the already dulled sound.
    reverberate(x, space, circular);
}

} // namespace soundkit
