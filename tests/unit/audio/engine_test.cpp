// The audio engine on the offline output, driven by virtual time: the device list, opening,
// loading the catalogue and its failures, entry and group volumes, pans, release.
#include "core/paths.h"
#include "engine_rig.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sndfile.h>

namespace sylvane::audio {
namespace {

using testing::kCatalogueLevel;
using testing::TempFolder;
using testing::writeCatalogue;

using testing::EngineRig;

// The offline output offers the three names in the order given, and readDeviceList returns them
// unchanged. openDevice counts from 1, so index 3 opens "HDMI", the last of the three.
TEST(EngineDevices, TheListComesInOrderWithTheDefaultFirst) {
    EngineRig rig({"Default output", "USB headset", "HDMI"});
    EXPECT_EQ(rig.engine.readDeviceList(),
              (std::vector<std::string>{"Default output", "USB headset", "HDMI"}));
    EXPECT_TRUE(rig.engine.openDevice(3).ok);
    EXPECT_TRUE(rig.offline.isOpen());
}

// The first two cases ask for an index past the end of the list, and their failure text names that
// index and the list's length. The third asks for a device that exists but has its opening
// refused, and its failure text names the device and quotes the refusal.
TEST(EngineDevices, OpeningFailsForNoDeviceAndForARefusingOne) {
    struct Case {
        std::vector<std::string> devices;
        int index;
        std::string refusal;
        std::string failure;
    };
    for (const Case& c :
         {Case{{}, 1, "", "no output device 1 (the device list has 0)"},
          Case{{"Default output"}, 2, "", "no output device 2 (the device list has 1)"},
          Case{{"Default output"},
               1,
               "device busy",
               "cannot open \"Default output\": device busy"}}) {
        // A fresh rig for each case, so a refusal set for one case is not carried into the next.
        EngineRig rig(c.devices);
        rig.engine.readDeviceList();
        rig.offline.refuseOpening(c.refusal);
        const EngineStatus status = rig.engine.openDevice(c.index);
        EXPECT_FALSE(status.ok) << c.failure;
        EXPECT_EQ(status.failure, c.failure);
        EXPECT_FALSE(rig.offline.isOpen()) << c.failure;
    }
    // With no devices at all, the list reads back empty.
    EngineRig empty(std::vector<std::string>{});
    EXPECT_TRUE(empty.engine.readDeviceList().empty());
}

TEST(EngineLoading, StopsAtTheFirstMissingFileAndNamesIt) {
    struct Case {
        const char* missing;
        int loaded; // entries 1 to this many keep their buffers
    };
    for (const Case& c : {Case{"\\fire.wav", 0}, Case{"\\horse1.wav", 12},
                          Case{"\\ringin1.wav", 56}, Case{"", 57}}) {
        TempFolder folder;
        writeCatalogue(folder.path(), c.missing);
        EngineRig rig;
        const EngineStatus status = rig.start(folder.path());
        // Only a full load of all 57 entries counts as success.
        EXPECT_EQ(status.ok, c.loaded == 57) << c.missing;
        if (c.loaded < 57) {
            const std::string path = programFile(folder.path(), c.missing).string();
            // rfind with a start position of 0 matches only at the front, so this checks that the
            // failure text begins with the missing file's full path followed by ": ".
            EXPECT_EQ(status.failure.rfind(path + ": ", 0), 0u) << status.failure;
        }
        // Every entry after the missing one must lack a buffer, which shows that loading stops at
        // the missing file rather than skipping it. ASSERT ends the case at the first wrong entry.
        for (int entry = 1; entry <= 57; ++entry)
            ASSERT_EQ(rig.engine.hasBuffer(entry), entry <= c.loaded) << c.missing << " " << entry;
    }
}

// Loading before any device is open fails at once with its own text. start then opens the device
// but stops at horse1.wav (entry 13). After the full catalogue is written, reopening must drop
// entries 1 to 12, and the reload then fills all 57. openCount of 2 confirms the device really was
// opened a second time.
TEST(EngineLoading, NeedsAnOpenDeviceAndAFailedAttemptIsReplacedByTheNext) {
    TempFolder folder;
    writeCatalogue(folder.path(), "\\horse1.wav");
    EngineRig rig;
    rig.engine.readDeviceList();
    EXPECT_EQ(rig.engine.loadCatalogue(folder.path()).failure, "no output device is open");
    EXPECT_FALSE(rig.start(folder.path()).ok);
    writeCatalogue(folder.path());
    EXPECT_TRUE(rig.engine.openDevice(1).ok);
    EXPECT_FALSE(rig.engine.hasBuffer(1)) << "a new attempt starts without the old buffers";
    EXPECT_TRUE(rig.engine.loadCatalogue(folder.path()).ok);
    EXPECT_TRUE(rig.engine.hasBuffer(57));
    EXPECT_EQ(rig.offline.openCount(), 2);
}

// Entries 1 and 10 both play fire.wav. Volumes are in hundredths of a dB, so -600 gives
// 10^(-600/2000) ≈ 0.501 of full amplitude, about -6 dB. The fixture holds a constant level, so
// the two amplitudes add: 20·log10(1 + 0.501) ≈ +3.53 dB.
TEST(EngineSound, TwoEntriesFromOneFileSoundTogetherAtTheirOwnVolumes) {
    EngineRig rig;
    ASSERT_TRUE(rig.startOnCatalogue().ok);
    rig.engine.setVolume(10, -600); // "\fire.wav" as the random "Fire"
    rig.engine.playLooping(1);      // "\fire.wav" as the "Fire Crackling" loop
    rig.engine.playOnce(10);
    const double together = 20 * std::log10(1 + std::pow(10.0, -600 / 2000.0));
    EXPECT_NEAR(rig.levelAfter(50).first, together, 0.001);
    EXPECT_TRUE(rig.engine.isPlaying(1));
    EXPECT_TRUE(rig.engine.isPlaying(10));
    rig.engine.stop(1);
    // Thirty more milliseconds brings the one-shot to 80 ms, still inside its 0.1 s, so entry 10
    // is heard alone at its own -6 dB.
    EXPECT_NEAR(rig.levelAfter(30).first, -6.0, 0.001) << "entry 10 sounds on alone";
    EXPECT_FALSE(rig.engine.isPlaying(1));
    EXPECT_EQ(rig.engine.volume(10), -600);
}

// A group volume of -3000 is -30 dB. Each case plays one entry on a fresh rig and expects it
// either 30 dB down or untouched. volume() reports the group's setting for entries in the group.
// Entry 57, the alarm, is outside every group, Overall included.
TEST(EngineSound, AGroupVolumeReachesItsEntriesAndNeverTheAlarm) {
    TempFolder folder;
    writeCatalogue(folder.path());
    struct Case {
        VolumeGroup group;
        int entry;
        bool inGroup;
    };
    using enum VolumeGroup;
    for (const Case& c :
         {Case{Background, 1, true}, Case{Background, 8, true}, Case{Background, 30, true},
          Case{Background, 35, true}, Case{Background, 9, false}, Case{Background, 10, false},
          Case{Random, 10, true}, Case{Random, 29, true}, Case{Random, 36, true},
          Case{Random, 56, true}, Case{Random, 9, false}, Case{Random, 30, false},
          Case{Overall, 1, true}, Case{Overall, 9, true}, Case{Overall, 56, true},
          Case{Background, 57, false}, Case{Random, 57, false}, Case{Overall, 57, false}}) {
        EngineRig rig;
        ASSERT_TRUE(rig.start(folder.path()).ok);
        rig.engine.setGroupVolume(c.group, -3000);
        rig.engine.playLooping(c.entry);
        const auto [left, right] = rig.levelAfter(20);
        const double expected = c.inGroup ? -30.0 : 0.0;
        EXPECT_NEAR(left, expected, 0.001) << "entry " << c.entry;
        EXPECT_NEAR(right, expected, 0.001) << "entry " << c.entry;
        EXPECT_EQ(rig.engine.volume(c.entry), c.inGroup ? -3000 : 0) << "entry " << c.entry;
    }
}

// A negative pan lowers the right channel: -3000 takes it down 30 dB and leaves the left at 0 dB.
// A positive pan lowers the left instead, and the entry volume applies to both channels. For pan
// 1999 and volume -1000, left is -10 - 19.99 = -29.99 dB and right is -10 dB.
TEST(EngineSound, EntryVolumeAndPanInTheProgramsUnits) {
    EngineRig rig;
    ASSERT_TRUE(rig.startOnCatalogue().ok);
    rig.engine.playLooping(20);
    rig.engine.setPan(20, -3000);
    auto [left, right] = rig.levelAfter(20);
    EXPECT_NEAR(left, 0.0, 0.001);
    EXPECT_NEAR(right, -30.0, 0.001);
    rig.engine.setPan(20, 1999);
    rig.engine.setVolume(20, -1000);
    std::tie(left, right) = rig.levelAfter(20);
    EXPECT_NEAR(left, -29.99, 0.001);
    EXPECT_NEAR(right, -10.0, 0.001);
}

TEST(EngineSound, BedsWalkHeardWideAndOneShotsAndTheAlarmKeepTheirOwnChannels) {
    TempFolder folder;
    // fire.wav becomes 10 s of mono noise at the catalogue level, and ringin1.wav becomes 1 s of
    // different noise. This lets the rendered output be compared sample by sample with what the
    // files hold.
    const std::vector<float> fire = testing::noise(10 * kMixRate, 1, kCatalogueLevel);
    testing::writeWave(programFile(folder.path(), "\\fire.wav"), {SF_FORMAT_PCM_16, 1, kMixRate},
                       fire);
    testing::writeWave(programFile(folder.path(), "\\ringin1.wav"), {SF_FORMAT_PCM_16, 1, kMixRate},
                       testing::noise(kMixRate, 2, 0.5f));
    writeCatalogue(folder.path());
    EngineRig rig;
    ASSERT_TRUE(rig.start(folder.path()).ok);

    // 10000 ms is exactly one pass through the 10 s file.
    rig.engine.playLooping(1); // "Fire Crackling": one whole loop
    const std::vector<float> bed = rig.heard(10000);
    const std::vector<float> left = testing::channelOf(bed, 0);
    const std::vector<float> right = testing::channelOf(bed, 1);
    // A correlation of 1 would mean the same signal in both channels. The 0.3 to 0.9 band asks for
    // channels that are related but clearly different.
    const double width = testing::correlation(left, right);
    EXPECT_GE(width, 0.3);
    EXPECT_LE(width, 0.9);
    // The two channels hear mostly different stretches of the loop: equal in power to within
    // what ten seconds of different noise differ by.
    EXPECT_NEAR(testing::levelDifferenceDb(left, right), 0.0, 0.2) << "equal power";
    EXPECT_NEAR(testing::levelDifferenceDb(fire, left), 0.0, 0.2) << "the bed's own level";
    EXPECT_LT(testing::correlation(fire, left), 0.8) << "the bed walks, not straight through";

    rig.engine.stop(1);
    // These 100 ms let the stop's fade-out pass before the next measurement.
    rig.heard(100);
    rig.engine.setVolume(10, -600); // the random "Fire" on the same file, panned left
    rig.engine.setPan(10, -3000);
    rig.engine.playOnce(10);
    const std::vector<float> once = rig.heard(1000);
    // The left channel must equal the file times volumeGain(-600), to within one 16-bit step
    // (1/32768). The right channel must be exactly the left times the right-channel gain of pan
    // -3000. One second is 44100 frames, well inside the 441000 frames of fire.
    const float panRight = panGains(-3000).right; // 30 dB down
    for (std::size_t k = 0; k < once.size() / 2; ++k) {
        ASSERT_NEAR(once[2 * k], fire[k] * volumeGain(-600), 1.0 / 32768) << "frame " << k;
        ASSERT_NEAR(once[2 * k + 1], once[2 * k] * panRight, 1e-8) << "frame " << k;
    }

    rig.engine.stop(10);
    rig.heard(100);
    rig.engine.playLooping(57);
    const std::vector<float> alarm = rig.heard(500);
    // Entry 57 plays ringin1.wav, and identical channels show the alarm is not spread wide.
    EXPECT_EQ(testing::channelOf(alarm, 0), testing::channelOf(alarm, 1)) << "the alarm is mono";
}

// 1000 steps of 7 ms make 7000 ms. At 44.1 frames per ms each step holds 308.7 frames, so the
// fractions must carry from step to step for the total to come to exactly 308700 frames. The
// factor 2 is for the two stereo samples per frame.
TEST(EngineSound, VirtualTimeRenders44Point1FramesPerMillisecondWithoutLoss) {
    EngineRig rig;
    rig.engine.readDeviceList();
    ASSERT_TRUE(rig.engine.openDevice(1).ok);
    rig.offline.keepRendered(true);
    for (int i = 0; i < 1000; ++i)
        rig.time.advanceBy(7);
    EXPECT_EQ(rig.offline.rendered().size(), 2u * 308700);
}

// sheep.wav is missing, so only entries 1 to 16 load. The loop runs once with that partial load
// and once with nothing started at all. After release, the device list is empty, the output is
// closed, and playing or setting a volume does nothing. The second release must pass without harm.
TEST(EngineRelease, ReleasesWhateverExistsAndLeavesEveryEntryAlone) {
    TempFolder folder;
    writeCatalogue(folder.path(), "\\sheep.wav");
    for (bool loaded : {true, false}) {
        EngineRig rig;
        if (loaded) {
            ASSERT_FALSE(rig.start(folder.path()).ok) << "entries 1 to 16 loaded";
        }
        rig.engine.release();
        EXPECT_FALSE(rig.engine.hasBuffer(1));
        EXPECT_EQ(rig.engine.hasBuffer(2), loaded) << "the other buffers go with the engine";
        EXPECT_EQ(rig.engine.deviceCount(), 0);
        EXPECT_FALSE(rig.offline.isOpen());
        rig.engine.playLooping(1);
        rig.engine.setVolume(1, -100);
        EXPECT_FALSE(rig.engine.isPlaying(1));
        rig.engine.release();
    }
}

} // namespace
} // namespace sylvane::audio

namespace sylvane::audio {
namespace {

// A stereo buffer holding `level` (full scale 1) in both channels throughout.
std::shared_ptr<const SampleBuffer> steadyStereo(float level, std::int64_t frames) {
    // Each sample is level·32768 truncated, so a level of 0.5 gives 16384 in every sample of
    // frames·2.
    auto buffer = std::make_shared<SampleBuffer>();
    buffer->channels = 2;
    buffer->samples.assign(static_cast<std::size_t>(frames) * 2,
                           static_cast<std::int16_t>(level * 32768.0f));
    return buffer;
}

// Entry 1 loops at volume -600 and pan -2000 when its buffer is swapped for a steady 0.5. After 50
// ms the left channel should be 0.5·10^(-0.3) ≈ 0.251. The right channel adds the pan's -20 dB to
// the volume: 0.5·10^(-2600/2000) ≈ 0.025.
TEST(EngineReplacing, APlayingLoopGoesOnWithTheNewSoundAtItsVolumeAndTheOldBufferIsLetGo) {
    EngineRig rig;
    ASSERT_TRUE(rig.startOnCatalogue().ok);
    rig.engine.setVolume(1, -600);
    rig.engine.setPan(1, -2000);
    rig.engine.playLooping(1);
    rig.heard(50);
    // A weak_ptr does not keep the old buffer alive, so its expiry after pollEvents shows the
    // engine has let go of its last reference.
    std::weak_ptr<const SampleBuffer> kit = rig.engine.buffer(1);
    const auto own = steadyStereo(0.5f, kMixRate);
    rig.engine.replaceBuffer(1, own);
    EXPECT_EQ(rig.engine.buffer(1), own);
    const auto& out = rig.heard(50);
    EXPECT_NEAR(out[out.size() - 2], 0.5 * std::pow(10.0, -600 / 2000.0), 1e-4);
    EXPECT_NEAR(out[out.size() - 1], 0.5 * std::pow(10.0, -2600 / 2000.0), 1e-4);
    EXPECT_TRUE(rig.engine.isPlaying(1));
    EXPECT_EQ(rig.engine.volume(1), -600);
    rig.engine.pollEvents(); // blocks have been rendered since: no voice can read the kit's
    EXPECT_TRUE(kit.expired());
}

// A stereo buffer of a sine of `hz` (a whole number of periods in a second) at `level`.
std::shared_ptr<const SampleBuffer> sineStereo(double hz, float level, double phase) {
    // Each sample is level·32767·sin of the frame's phase, over kMixRate frames (one second). At
    // 441 Hz a period is 100 frames, and at 630 Hz it is 70 frames, so both loop without a jump.
    auto buffer = std::make_shared<SampleBuffer>();
    buffer->channels = 2;
    for (std::int64_t frame = 0; frame < kMixRate; ++frame) {
        const auto sample = static_cast<std::int16_t>(
            level * 32767.0 *
            std::sin(2 * M_PI * hz * static_cast<double>(frame) / kMixRate + phase));
        buffer->samples.insert(buffer->samples.end(), {sample, sample});
    }
    return buffer;
}

// The largest change from one frame to the next of the left channel over [from, to).
float largestStep(const std::vector<float>& stereo, std::size_t from, std::size_t to) {
    float largest = 0.0f;
    // The loop starts at frame 1 at the earliest, so frame − 1 always exists. It reads only the
    // even indices, which are the left channel.
    for (std::size_t frame = std::max<std::size_t>(from, 1); frame < to; ++frame)
        largest = std::max(largest, std::fabs(stereo[2 * frame] - stereo[2 * frame - 2]));
    return largest;
}

// A sounding entry given a new sound fades across to it (or out, a one-shot not played again):
// no step at the swap is larger than the steps inside the sounds themselves.
TEST(EngineReplacing, ASwapWhileAnEntrySoundsFadesRatherThanCuts) {
    TempFolder folder;
    writeCatalogue(folder.path());
    for (const bool looping : {true, false}) {
        EngineRig rig;
        ASSERT_TRUE(rig.start(folder.path()).ok);
        rig.engine.replaceBuffer(1, sineStereo(441.0, 0.5f, 0.0));
        looping ? rig.engine.playLooping(1) : rig.engine.playOnce(1);
        rig.heard(100);
        rig.offline.clearRendered();
        rig.offline.keepRendered(true);
        rig.time.advanceBy(100);
        // swapAt is the number of frames in the first 100 ms kept, which is 4410. It is the frame
        // at which the new sound begins.
        const std::size_t swapAt = rig.offline.rendered().size() / 2;
        // The new sound starts from its trough where the old one stands near its crest.
        const auto own = sineStereo(630.0, 0.5f, -M_PI / 2);
        rig.engine.replaceBuffer(1, own);
        rig.time.advanceBy(100);
        const std::vector<float>& out = rig.offline.rendered();
        const std::size_t frames = out.size() / 2;
        const auto fadeEnd = swapAt + VoiceMixer::kSwapFrames;
        const float before = largestStep(out, 0, swapAt);
        // A replaced one-shot only fades out, so nothing sounds after the fade. An after of 0
        // leaves before as the only bound.
        const float after = looping ? largestStep(out, fadeEnd, frames) : 0.0f;
        ASSERT_GT(before, 0.01f);
        // The window starts one frame before the swap and ends one after the fade, covering both
        // joins. Its steps may be at most 10% above the sounds' own largest step. For a 0.5 sine
        // that step is about 2π·f·0.5/44100: 0.031 at 441 Hz and 0.045 at 630 Hz.
        EXPECT_LE(largestStep(out, swapAt - 1, fadeEnd + 1), 1.1f * std::max(before, after))
            << (looping ? "loop" : "one-shot");
        // Once the fade is over only the new sound is heard, from its start; a one-shot is over.
        const float last = looping ? own->samples[2 * (frames - 1 - swapAt)] / 32768.0f : 0.0f;
        EXPECT_NEAR(out[2 * (frames - 1)], last, 1e-4) << (looping ? "loop" : "one-shot");
    }
}

TEST(EngineReplacing, AMonoSoundInABedIsHeardWideWithOrWithoutItsJoinMap) {
    EngineRig rig;
    ASSERT_TRUE(rig.startOnCatalogue().ok);
    const auto plain =
        std::make_shared<SampleBuffer>(testing::noiseBuffer(10 * kMixRate, 4, 0.25f));
    // mapped copies plain's samples, so the two buffers differ only in having a join map.
    auto mapped = std::make_shared<SampleBuffer>(*plain);
    mapped->joins = joinMapOf(mapped->samples.data(), mapped->frames(), 1);
    // Streaming joins.empty() into the failure messages shows which of the two buffers failed.
    for (const auto& own : {std::shared_ptr<const SampleBuffer>(plain),
                            std::shared_ptr<const SampleBuffer>(mapped)}) {
        rig.engine.replaceBuffer(1, own);
        rig.engine.playLooping(1);
        const std::vector<float> bed = rig.heard(10000);
        const double width =
            testing::correlation(testing::channelOf(bed, 0), testing::channelOf(bed, 1));
        EXPECT_GE(width, 0.3) << own->joins.empty();
        EXPECT_LE(width, 0.9) << own->joins.empty();
        rig.engine.stop(1);
    }
    rig.heard(100); // the bed's fade-out
    // A random sound's one-shot plays its own channels: only beds are heard wide.
    rig.engine.replaceBuffer(16, mapped);
    rig.engine.playOnce(16);
    const std::vector<float> once = rig.heard(500);
    EXPECT_EQ(testing::channelOf(once, 0), testing::channelOf(once, 1));
}

// An export renders with an engine of its own: the same bed seed must walk a bed the same way,
// sample for sample, and another seed another way.
TEST(EngineReplacing, TheSameBedSeedWalksABedTheSameWayAndAnotherSeedAnother) {
    TempFolder folder;
    writeCatalogue(folder.path());
    auto own = std::make_shared<SampleBuffer>(testing::noiseBuffer(10 * kMixRate, 4, 0.25f));
    own->joins = joinMapOf(own->samples.data(), own->frames(), 1);
    // The lambda's return type is deduced by value, so the rendered vector is copied out before
    // the rig is destroyed. seedBeds is called before start on each fresh rig, and 20000 ms covers
    // the 10 s bed twice.
    const auto walked = [&](std::uint64_t seed) {
        EngineRig rig;
        rig.engine.seedBeds(seed);
        EXPECT_TRUE(rig.start(folder.path()).ok);
        rig.engine.replaceBuffer(1, own);
        rig.engine.playLooping(1);
        return rig.heard(20000);
    };
    const std::vector<float> first = walked(5);
    EXPECT_EQ(first, walked(5));
    EXPECT_NE(first, walked(6));
}

// Entry 2 is stopped and entry 16 is a one-shot when their buffers are replaced. In the next 50 ms
// no sample may rise above zero, and neither entry may be playing afterwards.
TEST(EngineReplacing, AStoppedOrOneShotEntryStaysSilentAndNothingReplacesAMissingBuffer) {
    EngineRig rig;
    ASSERT_TRUE(rig.startOnCatalogue().ok);
    rig.engine.playLooping(2);
    rig.engine.stop(2);
    rig.engine.playOnce(16);
    rig.engine.replaceBuffer(2, steadyStereo(0.5f, kMixRate));
    rig.engine.replaceBuffer(16, steadyStereo(0.5f, kMixRate));
    const auto& out = rig.heard(50);
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f);
    EXPECT_FALSE(rig.engine.isPlaying(2));
    EXPECT_FALSE(rig.engine.isPlaying(16));
    // An empty sound, or an entry without a buffer, changes nothing.
    const auto before = rig.engine.buffer(3);
    rig.engine.replaceBuffer(3, std::make_shared<SampleBuffer>());
    rig.engine.replaceBuffer(3, nullptr);
    EXPECT_EQ(rig.engine.buffer(3), before);
    rig.engine.release();
    rig.engine.replaceBuffer(1, steadyStereo(0.5f, kMixRate));
    EXPECT_EQ(rig.engine.buffer(1), nullptr);
}

} // namespace
} // namespace sylvane::audio
