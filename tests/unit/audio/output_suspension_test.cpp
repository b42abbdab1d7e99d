// The output device sleeping while nothing can be heard, on the offline output driven by virtual
// time with the engine polled every 250 ms as the program polls it: an idle engine suspends its
// device, a play wakes it before the next block, a one-shot that ends lets it sleep again, a loop
// keeps it awake whatever its volume, the recorder keeps it awake while it records or plays, and a
// pause suspends it only once the fade is silent, the loops moving on by the time slept.
#include "engine_rig.h"
#include "support/heard_output.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace sylvane::audio {
namespace {

using testing::kCatalogueLevel;

constexpr int kFireLoop = 1;      // a loop of the fixture catalogue, 0.1 s of a constant level
constexpr int kOneShot = 10;      // played once: 0.1 s
constexpr int kPollEveryMs = 250; // as the program polls its engine

// The started engine, polled as the program polls it.
struct SleepRig : testing::EngineRig {
    SleepRig() {
        queue.add("DevicePoll", kPollEveryMs, true).tick.connect([this] { engine.pollEvents(); });
        EXPECT_TRUE(startOnCatalogue().ok);
    }

    // The loudest sample of a stretch of virtual time.
    float peakOver(std::int64_t ms) { return sylvane::testing::peakOver(offline, time, ms); }
    // Whether the very first frame of the next stretch is heard.
    bool firstFrameHeard() { return heard(1).front() != 0.0f; }
};

TEST(OutputSuspension, AnIdleEngineSleepsAPlayWakesItAtOnceAndAnEndedOneShotLetsItSleepAgain) {
    SleepRig rig;
    EXPECT_FALSE(rig.offline.suspended()) << "a device opens awake";
    rig.time.advanceBy(kPollEveryMs);
    ASSERT_TRUE(rig.offline.suspended()) << "nothing plays, so the first poll suspends it";
    EXPECT_TRUE(rig.engine.outputSuspended());

    rig.engine.playOnce(kOneShot);
    EXPECT_FALSE(rig.offline.suspended()) << "woken by the play itself, not by a poll";
    EXPECT_TRUE(rig.firstFrameHeard()) << "the one-shot starts in the very next block";
    EXPECT_NEAR(rig.peakOver(50), kCatalogueLevel, 1e-4);

    rig.time.advanceBy(2 * kPollEveryMs); // the 0.1 s one-shot has ended by the next poll
    EXPECT_FALSE(rig.engine.isPlaying(kOneShot));
    EXPECT_TRUE(rig.offline.suspended());
    EXPECT_EQ(rig.offline.suspensionCount(), 2);
    EXPECT_EQ(rig.peakOver(1000), 0.0f);

    // A stop, a volume or a pan changes nothing that could be heard: the device sleeps on.
    rig.engine.stop(kFireLoop);
    rig.engine.setVolume(kFireLoop, -600);
    rig.engine.setPan(kFireLoop, 2000);
    EXPECT_TRUE(rig.offline.suspended());
}

TEST(OutputSuspension, APlayingLoopKeepsTheDeviceAwakeEvenAtTheLowestVolume) {
    SleepRig rig;
    rig.engine.setVolume(kFireLoop, -10000);
    rig.engine.playLooping(kFireLoop);
    rig.time.advanceBy(3000);
    EXPECT_FALSE(rig.offline.suspended());
    EXPECT_EQ(rig.offline.suspensionCount(), 0);
    rig.engine.stop(kFireLoop);
    rig.time.advanceBy(kPollEveryMs); // the stop's fade-out has ended by the next poll
    EXPECT_TRUE(rig.offline.suspended());
}

TEST(OutputSuspension, TheRecorderKeepsTheDeviceAwakeWhileItRecordsOrPlaysBack) {
    SleepRig rig;
    CaptureDevice& capture = rig.engine.capture();
    capture.send("open new type waveaudio alias capture");
    rig.time.advanceBy(kPollEveryMs);
    ASSERT_TRUE(rig.offline.suspended()) << "an open recorder that does nothing keeps nothing";

    capture.send("record capture");
    EXPECT_FALSE(rig.offline.suspended()) << "woken by the command itself";
    rig.time.advanceBy(2000);
    EXPECT_FALSE(rig.offline.suspended());
    EXPECT_EQ(rig.offline.suspensionCount(), 1);
    capture.send("stop capture");
    // Every block of the two seconds went into the take, silent as they were.
    EXPECT_EQ(capture.lengthBytes(), static_cast<std::uint64_t>(frameAtMs(2000)) * 2);

    rig.time.advanceBy(kPollEveryMs);
    ASSERT_TRUE(rig.offline.suspended());
    capture.send("play capture from 0");
    EXPECT_FALSE(rig.offline.suspended());
    rig.time.advanceBy(1500);
    EXPECT_FALSE(rig.offline.suspended()) << "the playback is still going";
    rig.time.advanceBy(1000);
    EXPECT_EQ(capture.mode(), CaptureDevice::Mode::Stopped);
    EXPECT_TRUE(rig.offline.suspended()) << "the playback has ended";
}

TEST(OutputSuspension, APauseSleepsOnlyOnceSilentAndTheLoopsMoveOnByTheTimeSlept) {
    SleepRig rig;
    rig.engine.playLooping(kFireLoop);
    rig.time.advanceBy(100);
    rig.engine.pauseOutput();
    rig.time.advanceBy(3 * kPollEveryMs); // 750 ms into the one-second fade, polled three times
    EXPECT_FALSE(rig.offline.suspended()) << "the fade is still heard";
    const std::int64_t since = rig.clock.nowMs();
    const std::int64_t before = rig.engine.position(kFireLoop);

    rig.time.advanceBy(2 * kPollEveryMs); // polled 900 ms and 1150 ms into the fade
    EXPECT_TRUE(rig.offline.suspended());
    EXPECT_EQ(rig.offline.suspensionCount(), 1);
    EXPECT_EQ(rig.peakOver(2345), 0.0f);
    EXPECT_TRUE(rig.engine.isPlaying(kFireLoop)) << "the loop plays on, silently";

    rig.engine.resumeOutput();
    EXPECT_FALSE(rig.offline.suspended()) << "woken by the resume itself";
    rig.time.advanceBy(10);
    // The loop is where it would have been had every frame been rendered: 0.1 s round.
    const std::int64_t rendered = frameAtMs(rig.clock.nowMs()) - frameAtMs(since);
    EXPECT_EQ(rig.engine.position(kFireLoop), (before + rendered) % frameAtMs(100));
    rig.time.advanceBy(1000);
    EXPECT_NEAR(rig.peakOver(100), kCatalogueLevel, 1e-4) << "back at full level";
    EXPECT_FALSE(rig.offline.suspended());
}

} // namespace
} // namespace sylvane::audio
