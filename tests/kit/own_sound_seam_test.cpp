// The seam of a user's recording made into a loop, measured as the kit's loops are measured: the
// wrap point against 300 random cut points on the sample jump, the RMS step and the third-octave
// band step must rank below the 99th percentile. A recording whose ends do not meet fails that
// as it comes, and passes once made seamless; the blend keeps the level of the texture.
#include "measures.h"
#include "own_sounds/seamless_loop.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Deep, smooth noise (white noise through a leaky integrator) whose level swells from 1 to 4
// and falls back to 2.5 at the end, so the raw ends differ in level and in value.
std::vector<float> swellingTexture(double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * kitcheck::kRate);
    std::vector<float> x(frames);
    std::uint32_t state = 12345;
    double smooth = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        state = state * 1664525u + 1013904223u;
        smooth = 0.97 * smooth + (static_cast<double>(state >> 8) / (1 << 24) - 0.5);
        const double t = static_cast<double>(i) / frames;
        const double swell = t < 0.8 ? 1.0 + 3.0 * t / 0.8 : 4.0 - 1.5 * (t - 0.8) / 0.2;
        x[i] = static_cast<float>(0.02 * swell * smooth);
    }
    return x;
}

double rms(const float* x, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = 0; i < count; ++i)
        sum += double(x[i]) * x[i];
    return std::sqrt(sum / count);
}

TEST(OwnSoundSeam, ARecordingWhoseEndsDoNotMeetLoopsWithoutAJoinToBeHeard) {
    std::vector<float> loop = swellingTexture(30.0);
    bool rawFails = false;
    for (const kitcheck::SeamFigure& figure : kitcheck::seamTest(loop))
        rawFails = rawFails || figure.percentile >= 99.0;
    EXPECT_TRUE(rawFails) << "the raw recording's seam is audible, or the test shows nothing";

    sylvane::own_sounds::makeSeamless(loop, 1);
    for (const kitcheck::SeamFigure& figure : kitcheck::seamTest(loop))
        EXPECT_LT(figure.percentile, 99.0) << figure.measure << " " << figure.seam;
}

TEST(OwnSoundSeam, TheBlendKeepsTheLevelOfASteadyTexture) {
    // Steady noise: the middle of the blend is as loud as the rest (a linear blend dips 3 dB).
    std::vector<float> steady(static_cast<std::size_t>(20 * kitcheck::kRate));
    std::uint32_t state = 99;
    for (float& sample : steady) {
        state = state * 1664525u + 1013904223u;
        sample = static_cast<float>(static_cast<double>(state >> 8) / (1 << 24) - 0.5) * 0.2f;
    }
    const double before = rms(steady.data(), steady.size());
    sylvane::own_sounds::makeSeamless(steady, 1);
    const auto fade = static_cast<std::size_t>(
        sylvane::own_sounds::crossfadeFramesFor(static_cast<std::int64_t>(20 * kitcheck::kRate)));
    EXPECT_EQ(steady.size(), static_cast<std::size_t>(20 * kitcheck::kRate) - fade);
    const std::size_t middle = fade / 2 - 2205;
    EXPECT_NEAR(20 * std::log10(rms(steady.data() + middle, 4410) / before), 0.0, 0.5);
}

} // namespace
