// The true-peak meter reads what a BS.1770 meter (libebur128) reads, though it oversamples only
// the stretches that can hold the peak: sounds whose peak lies between the samples, whose
// highest sample is not where the peak is, and loud bursts among long quiet passages.
#include "own_sounds/true_peak.h"

#include <algorithm>
#include <cmath>
#include <ebur128.h>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace sylvane::own_sounds {
namespace {

constexpr int kRate = 44100;

// libebur128's true peak over all channels of interleaved samples. The meter's filter lags the
// samples it is given, so it is given a little silence after them: the points between the last
// samples are read too, as the sound is followed by silence.
double meteredPeak(std::vector<float> interleaved, int channels) {
    ebur128_state* meter =
        ebur128_init(static_cast<unsigned>(channels), kRate, EBUR128_MODE_TRUE_PEAK);
    interleaved.resize(interleaved.size() + 16 * static_cast<std::size_t>(channels), 0.0f);
    ebur128_add_frames_float(meter, interleaved.data(), interleaved.size() / channels);
    double peak = 0.0;
    for (int c = 0; c < channels; ++c) {
        double channelPeak = 0.0;
        ebur128_true_peak(meter, static_cast<unsigned>(c), &channelPeak);
        peak = std::max(peak, channelPeak);
    }
    ebur128_destroy(&meter);
    return peak;
}

std::vector<float> noise(std::size_t samples, float level, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> uniform(-level, level);
    std::vector<float> made(samples);
    for (float& sample : made)
        sample = uniform(random);
    return made;
}

// A quarter of the sampling rate, sampled 45 degrees off its crests: every sample is 0.707 of
// the wave's height.
std::vector<float> offCrestWave(std::size_t samples, float level) {
    std::vector<float> made(samples);
    for (std::size_t i = 0; i < samples; ++i)
        made[i] =
            level * static_cast<float>(std::sin(M_PI / 2 * static_cast<double>(i) + M_PI / 4));
    return made;
}

struct Case {
    std::string what;
    std::vector<float> samples;
    int channels;
};

std::vector<Case> cases() {
    std::vector<Case> made;
    made.push_back({"stereo noise", noise(2 * kRate * 2, 0.3f, 1), 2});
    made.push_back({"a wave sampled off its crests", offCrestWave(kRate, 0.5f), 1});
    std::vector<float> steps(kRate);
    std::mt19937 random(2);
    for (float& sample : steps)
        sample = random() % 2 ? 0.5f : -0.5f;
    made.push_back({"random full steps", steps, 1});
    // One high sample, and far from it a lower wave whose crests between the samples rise above
    // it.
    std::vector<float> apart(3 * kRate, 0.0f);
    apart[1000] = 0.9f;
    const std::vector<float> wave = offCrestWave(4000, 0.8f);
    std::copy(wave.begin(), wave.end(), apart.begin() + 2 * kRate);
    made.push_back({"the highest sample away from the peak", apart, 1});
    // Half-second bursts among quiet passages, stereo.
    std::vector<float> bursts = noise(6 * kRate * 2, 0.01f, 3);
    for (std::size_t frame = 0; frame < 6 * kRate; ++frame)
        if ((frame / (kRate / 2)) % 4 == 1)
            for (int c = 0; c < 2; ++c)
                bursts[frame * 2 + c] *= 80.0f;
    made.push_back({"bursts among quiet passages", bursts, 2});
    made.push_back({"a sound shorter than the filter", {0.0f, 0.7f, -0.7f}, 1});
    return made;
}

TEST(TruePeak, ReadsWhatABs1770MeterReads) {
    for (const Case& sound : cases()) {
        const double metered = meteredPeak(sound.samples, sound.channels);
        const double ours = truePeak(sound.samples, sound.channels, Ends::Silence);
        EXPECT_NEAR(20 * std::log10(ours), 20 * std::log10(metered), 0.001) << sound.what;
    }
}

TEST(TruePeak, ALoopIsReadRoundItsWrap) {
    // The wave's crests fall between its last sample and its first only when it goes round.
    std::vector<float> loop(kRate, 0.0f);
    const std::vector<float> wave = offCrestWave(8, 0.8f);
    std::copy(wave.begin(), wave.begin() + 4, loop.end() - 4);
    std::copy(wave.begin() + 4, wave.end(), loop.begin());
    std::vector<float> round(loop.end() - 16, loop.end());
    round.insert(round.end(), loop.begin(), loop.begin() + 16);
    const double metered = meteredPeak(round, 1);
    EXPECT_NEAR(truePeak(loop, 1, Ends::Wrap), metered, 1e-6);
    EXPECT_LT(truePeak(loop, 1, Ends::Silence), metered - 0.01);
}

TEST(TruePeak, APartIsReadWithTheSamplesAroundIt) {
    const std::vector<float> sound = noise(3 * kRate * 2, 0.4f, 4);
    const std::size_t frames = sound.size() / 2;
    const double whole = truePeak(sound, 2, Ends::Wrap);
    const double halves = std::max(truePeak(sound, 2, Ends::Wrap, 0, frames / 2),
                                   truePeak(sound, 2, Ends::Wrap, frames / 2, frames));
    EXPECT_DOUBLE_EQ(whole, halves);
}

} // namespace
} // namespace sylvane::own_sounds
