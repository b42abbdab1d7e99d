// Pausing the whole output on the offline output: the fade to silence is even in loudness over one
// second, the silence holds, resuming fades back to full level, and the voices play on underneath
// (a loop's position keeps moving, its volume stays as it was set).
#include "engine_rig.h"

#include <cmath>
#include <gtest/gtest.h>

namespace sylvane::audio {
namespace {

using testing::kCatalogueLevel;

constexpr int kFireLoop = 1; // "\fire.wav" played as a loop; the fixture file is a constant level

// The fire loop playing for 100 ms on the started engine.
struct FadeRig : testing::EngineRig {
    FadeRig() {
        EXPECT_TRUE(startOnCatalogue().ok);
        engine.playLooping(kFireLoop);
        time.advanceBy(100);
    }

    // The level of the last frame rendered after ms more, in dB of the file's level (-inf for
    // silence), and whether every frame of the stretch was silent.
    double levelAfter(std::int64_t ms) {
        return 20 * std::log10(std::fabs(heard(ms).back()) / kCatalogueLevel);
    }
    bool silentThroughout(std::int64_t ms) {
        for (float sample : heard(ms))
            if (sample != 0.0f) return false;
        return true;
    }
};

TEST(OutputFade, PauseFadesEvenlyInDecibelsToSilenceWithinASecondAndHoldsIt) {
    FadeRig rig;
    ASSERT_NEAR(rig.levelAfter(10), 0.0, 1e-4);
    rig.engine.pauseOutput();
    EXPECT_TRUE(rig.engine.outputPaused());
    // The fade runs from 0 dB to -60 dB over the second, then to nothing.
    EXPECT_NEAR(rig.levelAfter(250), -15.0, 0.05);
    EXPECT_NEAR(rig.levelAfter(250), -30.0, 0.05);
    EXPECT_NEAR(rig.levelAfter(250), -45.0, 0.05);
    EXPECT_NEAR(rig.levelAfter(249), -59.94, 0.05);
    rig.levelAfter(1);
    EXPECT_TRUE(rig.silentThroughout(3000));
}

TEST(OutputFade, ResumeFadesBackToFullLevelWithinASecond) {
    FadeRig rig;
    rig.engine.pauseOutput();
    rig.levelAfter(2000);
    rig.engine.resumeOutput();
    EXPECT_FALSE(rig.engine.outputPaused());
    EXPECT_NEAR(rig.levelAfter(250), -45.0, 0.05);
    EXPECT_NEAR(rig.levelAfter(500), -15.0, 0.05);
    EXPECT_NEAR(rig.levelAfter(250), 0.0, 1e-4);
    EXPECT_NEAR(rig.levelAfter(1000), 0.0, 1e-4) << "full level holds";
}

TEST(OutputFade, AFadeTurnedRoundHalfWayGoesBackFromWhereItIs) {
    FadeRig rig;
    rig.engine.pauseOutput();
    EXPECT_NEAR(rig.levelAfter(400), -24.0, 0.05);
    rig.engine.resumeOutput();
    EXPECT_NEAR(rig.levelAfter(100), -18.0, 0.05);
    EXPECT_NEAR(rig.levelAfter(300), 0.0, 1e-4);
}

TEST(OutputFade, TheVoicesPlayOnUnderneathAtTheVolumesTheyWereGiven) {
    FadeRig rig;
    rig.engine.setVolume(kFireLoop, -600);
    rig.engine.pauseOutput();
    rig.levelAfter(1500);
    const std::int64_t before = rig.engine.position(kFireLoop);
    ASSERT_TRUE(rig.silentThroughout(1234));
    EXPECT_TRUE(rig.engine.isPlaying(kFireLoop));
    // The fixture loop is 0.1 s long: 1234 ms moves it on by 34 ms of frames, round the loop.
    const std::int64_t loopFrames = frameAtMs(100);
    EXPECT_EQ(rig.engine.position(kFireLoop), (before + frameAtMs(1234)) % loopFrames);
    EXPECT_EQ(rig.engine.volume(kFireLoop), -600);
    rig.engine.resumeOutput();
    EXPECT_NEAR(rig.levelAfter(1000), -6.0, 1e-3);
}

} // namespace
} // namespace sylvane::audio
