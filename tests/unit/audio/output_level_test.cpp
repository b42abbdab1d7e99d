// The output level on a steady block of samples: full level leaves the output as it is, a new
// level is reached along a straight line over the glide (no step larger than the line's), a level
// changed half-way glides on from where it is, and a level holds once reached.
#include "audio/output_level.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace sylvane::audio {
namespace {

constexpr float kSample = 0.5f;

// The gain of each frame of `blocks` blocks of `frames`, read off a steady stereo signal.
std::vector<float> gainsOver(OutputLevel& level, int blocks, std::size_t frames = 512) {
    std::vector<float> gains;
    for (int b = 0; b < blocks; ++b) {
        std::vector<float> block(2 * frames, kSample);
        level.planBlock(frames);
        level.applyTo(block.data(), frames);
        for (std::size_t i = 0; i < frames; ++i) {
            EXPECT_EQ(block[2 * i], block[2 * i + 1]) << "both channels alike";
            gains.push_back(block[2 * i] / kSample);
        }
    }
    return gains;
}

TEST(OutputLevel, FullLevelLeavesTheOutputAsItIs) {
    OutputLevel level;
    for (float gain : gainsOver(level, 3))
        EXPECT_EQ(gain, 1.0f);
}

TEST(OutputLevel, ANewLevelIsReachedAlongAStraightLineAndHolds) {
    struct Case {
        float from, to;
    };
    for (const Case c : {Case{1.0f, 0.25f}, Case{0.001f, 1.0f}, Case{0.5f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        OutputLevel level;
        level.set(c.from);
        gainsOver(level, 4);
        level.set(c.to);
        const std::vector<float> gains = gainsOver(level, 4);
        const float step = (c.to - c.from) / OutputLevel::kRampFrames;
        float before = c.from;
        for (int i = 0; i < OutputLevel::kRampFrames; ++i) {
            EXPECT_NEAR(gains[i] - before, step, 1e-6f) << "frame " << i;
            before = gains[i];
        }
        for (std::size_t i = OutputLevel::kRampFrames; i < gains.size(); ++i)
            ASSERT_EQ(gains[i], c.to) << "frame " << i;
    }
}

TEST(OutputLevel, ALevelChangedHalfWayGlidesOnFromWhereItIs) {
    OutputLevel level;
    level.set(0.0f);
    const float halfWay = gainsOver(level, 1, OutputLevel::kRampFrames / 2).back();
    EXPECT_NEAR(halfWay, 0.5f, 1e-3f);
    level.set(1.0f);
    const std::vector<float> gains = gainsOver(level, 3);
    EXPECT_NEAR(gains.front(), halfWay + 0.5f / OutputLevel::kRampFrames, 1e-6f) << "no jump";
    EXPECT_EQ(gains[OutputLevel::kRampFrames - 1], 1.0f);
}

} // namespace
} // namespace sylvane::audio
