// Beds on rendered samples: a loop that never plays straight round, at its own level through every
// join, heard wide without an echo, keeping its place through stop and resume; a stereo bed keeps
// its own channels and a loop too short to walk plays straight round; what stands out is played at
// a rate of its own each time, interpolated between frames. And the walk itself over an hour:
// stretches within their bounds, nothing played again within kApartFrames by either walk, and
// every part of the loop heard.
#include "audio/bed_walk.h"
#include "audio/voice_mixer.h"
#include "audio_fixtures.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace sylvane::audio {
namespace {

using testing::channelOf;
using testing::codeOf;
using testing::correlation;
using testing::noiseBuffer;
using testing::positionCoded;

SampleBuffer mappedNoise(double seconds, std::uint32_t seed) {
    SampleBuffer loop = noiseBuffer(std::llround(seconds * kMixRate), seed, 0.3f);
    loop.joins = joinMapOf(loop.samples.data(), loop.frames(), 1);
    return loop;
}

std::vector<float> render(VoiceMixer& mixer, std::int64_t frames) {
    std::vector<float> out(2 * frames);
    mixer.render(std::span<float>(out));
    return out;
}

std::vector<float> stretch(const std::vector<float>& x, double fromSeconds, double seconds) {
    const auto from = x.begin() + std::llround(fromSeconds * kMixRate);
    return {from, from + std::llround(seconds * kMixRate)};
}

double levelDb(const std::vector<float>& x, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t t = from; t < from + count; ++t)
        sum += double(x[t]) * x[t];
    return 10 * std::log10(sum / double(count));
}

// --- On rendered samples ------------------------------------------------------------------------

TEST(VoiceMixerBed, ALoopPlayedAsABedNeverComesRoundAgain) {
    const SampleBuffer loop = mappedNoise(20, 1);
    // Each half minute from 20 s on against the one a loop's length later: sample for sample the
    // same when the loop plays straight round, unrelated when it walks.
    for (const bool bed : {false, true}) {
        VoiceMixer mixer;
        mixer.attach(0, &loop, bed ? std::optional<std::uint64_t>{7} : std::nullopt);
        mixer.playLooping(0);
        const std::vector<float> left = channelOf(render(mixer, 95 * kMixRate), 0);
        double worst = 0;
        for (double from = 20; from <= 45; from += 5)
            worst =
                std::max(worst, correlation(stretch(left, from, 30), stretch(left, from + 20, 30)));
        if (bed) {
            EXPECT_LT(worst, 0.5) << "a bed";
        } else {
            EXPECT_GT(worst, 0.999) << "a plain loop";
        }
    }
}

TEST(VoiceMixerBed, ABedIsHeardWideAtItsOwnLevelThroughEveryJoin) {
    const SampleBuffer loop = mappedNoise(30, 2);
    VoiceMixer mixer;
    mixer.attach(0, &loop, 11);
    mixer.playLooping(0);
    const std::vector<float> out = render(mixer, 120 * kMixRate);
    const std::vector<float> left = channelOf(out, 0);
    const std::vector<float> right = channelOf(out, 1);
    const double width = correlation(left, right);
    EXPECT_GE(width, 0.3);
    EXPECT_LE(width, 0.9);
    EXPECT_NEAR(width, kBedCorrelation, 0.05);
    // Every 50 ms of either channel, joins included (a crossfade that is not equal-power dips
    // by 3 dB in its middle), lies within the range the loop's own 50 ms stretches span.
    std::vector<float> own(loop.samples.begin(), loop.samples.end());
    for (float& v : own)
        v /= 32768.0f;
    constexpr std::size_t kWindow = kMixRate / 20;
    double lowest = 1e9;
    double highest = -1e9;
    for (std::size_t t = 0; t + kWindow <= own.size(); t += kWindow) {
        lowest = std::min(lowest, levelDb(own, t, kWindow));
        highest = std::max(highest, levelDb(own, t, kWindow));
    }
    for (const auto* channel : {&left, &right}) {
        for (std::size_t t = 0; t + kWindow <= channel->size(); t += kWindow) {
            const double level = levelDb(*channel, t, kWindow);
            ASSERT_GE(level, lowest - 0.3) << "at " << double(t) / kMixRate << " s";
            ASSERT_LE(level, highest + 0.3) << "at " << double(t) / kMixRate << " s";
        }
    }
}

// A loop of quiet noise with a loud click every 1.3 s or so, like thunder strikes in rain: each
// click reaches both channels in the same 10 ms, and no click comes again in the other channel
// later or earlier (the echo of a second read of the loop a fixed distance on).
TEST(VoiceMixerBed, EverySoundReachesBothChannelsAtOnceAndNeverAgain) {
    SampleBuffer loop = noiseBuffer(40 * kMixRate, 3, 0.01f);
    std::uint32_t state = 5;
    for (std::int64_t t = kMixRate / 2; t < loop.frames() - 500; t += 40000 + (state % 30000)) {
        state = state * 1664525u + 1013904223u;
        for (int k = 0; k < 400; ++k)
            loop.samples[t + k] = static_cast<std::int16_t>(k % 2 ? 20000 : -20000);
    }
    loop.joins = joinMapOf(loop.samples.data(), loop.frames(), 1);
    VoiceMixer mixer;
    mixer.attach(0, &loop, 13);
    mixer.playLooping(0);
    const std::vector<float> out = render(mixer, 120 * kMixRate);
    // Energy per 10 ms frame of each channel.
    constexpr std::size_t kFrame = kMixRate / 100;
    std::vector<double> energy[2];
    for (int c = 0; c < 2; ++c) {
        for (std::size_t f = 0; (f + 1) * kFrame <= out.size() / 2; ++f) {
            double sum = 0;
            for (std::size_t t = f * kFrame; t < (f + 1) * kFrame; ++t)
                sum += double(out[2 * t + c]) * out[2 * t + c];
            energy[c].push_back(sum);
        }
    }
    const auto crossAt = [&](int lag) {
        double sum = 0;
        for (std::size_t f = 0; f < energy[0].size(); ++f) {
            const long g = long(f) + lag;
            if (g >= 0 && g < long(energy[1].size())) sum += energy[0][f] * energy[1][g];
        }
        return sum;
    };
    const double atOnce = crossAt(0);
    for (int lag = 5; lag <= 1000; ++lag) {
        ASSERT_LT(crossAt(lag), 0.5 * atOnce) << "the right " << lag * 10 << " ms after the left";
        ASSERT_LT(crossAt(-lag), 0.5 * atOnce) << "the right " << lag * 10 << " ms before";
    }
}

TEST(VoiceMixerBed, StopAndResumeKeepTheWalkWhereItWasAndTheSeedSetsTheWalk) {
    const SampleBuffer loop = mappedNoise(10, 4);
    VoiceMixer stopped;
    VoiceMixer through;
    VoiceMixer other;
    for (VoiceMixer* mixer : {&stopped, &through, &other}) {
        mixer->attach(3, &loop, mixer == &other ? 6 : 5);
        mixer->playLooping(3);
    }
    constexpr std::int64_t kBefore = 9 * kMixRate; // past the first turn
    render(stopped, kBefore);
    stopped.stop(3);
    render(stopped, VoiceMixer::kRampFrames);
    const std::int64_t where = stopped.position(3);
    render(stopped, 5000);
    EXPECT_EQ(stopped.position(3), where) << "a stopped bed keeps its place";
    stopped.playLooping(3);
    render(stopped, VoiceMixer::kRampFrames);
    const std::vector<float> resumed = render(stopped, 20 * kMixRate);
    render(through, kBefore + 2 * VoiceMixer::kRampFrames);
    EXPECT_EQ(render(through, 20 * kMixRate), resumed) << "the walk goes on as if never stopped";
    render(other, kBefore + 2 * VoiceMixer::kRampFrames);
    EXPECT_LT(correlation(channelOf(render(other, 20 * kMixRate), 0), channelOf(resumed, 0)), 0.5)
        << "another seed walks another way";
}

TEST(VoiceMixerBed, AStereoBedKeepsItsChannelsAndAShortLoopPlaysStraightRound) {
    const SampleBuffer stereo = positionCoded(3 * kMixRate, 2); // right = -left
    VoiceMixer mixer;
    mixer.attach(0, &stereo, 1);
    mixer.playLooping(0);
    const std::vector<float> out = render(mixer, 20 * kMixRate);
    std::int64_t moved = 0;
    for (std::size_t k = 0; k < out.size() / 2; ++k) {
        ASSERT_EQ(out[2 * k + 1], -out[2 * k]) << "frame " << k;
        if (k > 0 && out[2 * k] != out[2 * k - 2]) ++moved;
    }
    EXPECT_GT(moved, 0);

    const SampleBuffer tooShort = positionCoded(BedWalk::kShortestWalked - 1);
    mixer.attach(1, &tooShort, 1);
    mixer.stop(0);
    mixer.playLooping(1);
    render(mixer, VoiceMixer::kRampFrames); // voice 0 fades out, voice 1 starts
    const std::vector<float> plain = render(mixer, 2 * tooShort.frames());
    for (std::size_t k = 0; k < plain.size() / 2; ++k) {
        const std::int64_t at = (std::int64_t(k) + VoiceMixer::kRampFrames) % tooShort.frames();
        ASSERT_EQ(plain[2 * k], float(codeOf(at) / 32768.0)) << "frame " << k;
    }
}

// A loop whose every stretch stands out is walked at a rate of its own per stretch: every frame the
// mixer renders is the walk's reads interpolated between the frames they fall between (the buffer's
// last frame and its first included), at the shares the walk gives them.
TEST(VoiceMixerBed, AStretchAtARateOfItsOwnIsInterpolatedBetweenFrames) {
    SampleBuffer loop = positionCoded(3 * kMixRate + 777);
    const auto hops = static_cast<std::size_t>(loop.frames() / kJoinHop);
    loop.joins.stretches.assign(hops, {100, 100, 100});
    loop.joins.standing.assign(hops, 1);
    VoiceMixer mixer;
    mixer.attach(0, &loop, 3);
    mixer.playLooping(0);
    BedWalk twin;
    ASSERT_TRUE(twin.begin(loop, 3, true));
    constexpr std::int64_t kFrames = 40 * kMixRate;
    const std::vector<float> out = render(mixer, kFrames);
    const auto sampleAt = [&](std::int64_t frame) {
        return double(loop.samples[static_cast<std::size_t>(frame % loop.frames())]) / 32768.0;
    };
    std::int64_t rated = 0;
    for (std::int64_t clock = 0; clock < kFrames;) {
        std::int64_t count = kFrames - clock;
        std::array<BedWalk::Read, BedWalk::kMaxReads> reads;
        const int n = twin.reads(count, reads);
        for (std::int64_t i = 0; i < count; ++i) {
            double expected[2] = {0, 0};
            for (int r = 0; r < n; ++r) {
                const BedWalk::Read& read = reads[r];
                ASSERT_LE(std::abs(double(read.drift)) / double(BedWalk::kWholeStep),
                          BedWalk::kRateSpread);
                if (read.drift != 0) ++rated;
                const double at =
                    double(read.fraction) / double(BedWalk::kWholeStep) +
                    double(i) * (1.0 + double(read.drift) / double(BedWalk::kWholeStep));
                const auto whole = static_cast<std::int64_t>(std::floor(at));
                const double x = sampleAt(read.frame + whole) +
                                 (at - double(whole)) * (sampleAt(read.frame + whole + 1) -
                                                         sampleAt(read.frame + whole));
                const double share =
                    read.shareFrom + (read.shareTo - read.shareFrom) * double(i) / double(count);
                expected[0] += share * read.toLeft * x;
                expected[1] += share * read.toRight * x;
            }
            for (int c = 0; c < 2; ++c)
                ASSERT_NEAR(out[2 * (clock + i) + c], expected[c], 2e-4)
                    << "frame " << clock + i << " channel " << c;
        }
        twin.advance(count);
        clock += count;
    }
    EXPECT_GT(rated, kFrames / 2) << "reads at a rate of their own";
}

// A loop of quiet noise with two loud bursts: each time the walk comes back to a burst it plays it
// at a rate within kRateSpread of the loop's own, and never at the rate of one of the last plays of
// that burst; the quiet noise plays at its own rate. Two plays of a burst thus never match sample
// for sample.
TEST(BedWalk, WhatStandsOutPlaysAtANewRateEachTime) {
    SampleBuffer loop = noiseBuffer(40 * kMixRate, 8, 0.01f);
    constexpr std::int64_t kBurstFrames = kMixRate / 4;
    constexpr std::int64_t kReach = BedWalk::kLongestStretch + 2 * BedWalk::kFadeFrames + kMixRate;
    const std::int64_t bursts[] = {5 * kMixRate, 25 * kMixRate};
    for (const std::int64_t burst : bursts) {
        std::uint32_t state = 99;
        for (std::int64_t t = burst; t < burst + kBurstFrames; ++t) {
            state = state * 1664525u + 1013904223u;
            loop.samples[t] = static_cast<std::int16_t>(static_cast<int>(state >> 16) / 4 - 8192);
        }
    }
    loop.joins = joinMapOf(loop.samples.data(), loop.frames(), 1);
    BedWalk walk;
    ASSERT_TRUE(walk.begin(loop, 17, true));
    // The drift of every read as it first reads each burst's middle.
    std::vector<std::int32_t> drifts[2];
    std::int64_t quietRated = 0;
    for (std::int64_t clock = 0; clock < 1800 * kMixRate;) {
        std::int64_t count = 4096;
        std::array<BedWalk::Read, BedWalk::kMaxReads> reads;
        const int n = walk.reads(count, reads);
        for (int r = 0; r < n; ++r) {
            const BedWalk::Read& read = reads[r];
            const std::int64_t material =
                (count * (BedWalk::kWholeStep + read.drift)) >> BedWalk::kFractionBits;
            const auto ahead = [&](std::int64_t frame) {
                return ((frame - read.frame) % loop.frames() + loop.frames()) % loop.frames();
            };
            for (int b = 0; b < 2; ++b) {
                if (ahead(bursts[b] + kBurstFrames / 2) < material) drifts[b].push_back(read.drift);
            }
            // A stretch that reaches a burst anywhere in its material plays at a rate of its own:
            // its reads lie within a stretch, its fades and a second (the rate, a turn put off
            // past the burst) of the burst. Between the bursts lie more than four quiet seconds.
            const bool nearBurst =
                std::any_of(std::begin(bursts), std::end(bursts), [&](std::int64_t burst) {
                    return ahead(burst) < kReach ||
                           ahead(burst) > loop.frames() - kBurstFrames - kReach;
                });
            if (!nearBurst && read.drift != 0) ++quietRated;
        }
        walk.advance(count);
        clock += count;
    }
    EXPECT_EQ(quietRated, 0) << "quiet noise far from a burst plays at its own rate";
    for (const auto& plays : drifts) {
        ASSERT_GT(plays.size(), 10u);
        for (std::size_t k = 0; k < plays.size(); ++k) {
            EXPECT_NE(plays[k], 0) << "play " << k;
            EXPECT_LE(std::abs(double(plays[k])) / double(BedWalk::kWholeStep),
                      BedWalk::kRateSpread);
            // Apart from the last few plays of the same burst by at least a tenth of a percent.
            for (std::size_t j = k >= 4 ? k - 4 : 0; j < k; ++j)
                EXPECT_GT(std::abs(double(plays[k]) - double(plays[j])) /
                              double(BedWalk::kWholeStep),
                          0.001)
                    << "plays " << j << " and " << k;
        }
    }
}

// --- The walk itself ----------------------------------------------------------------------------

// What a walk read: per read (outgoing and incoming reads apart), runs of consecutive frames.
struct ReadRun {
    std::int64_t at;    // on the walk's clock
    std::int64_t frame; // in the loop
    std::int64_t frames;
    bool fading;
};

TEST(BedWalk, WalksInBoundedStretchesNeverReplayWhatEitherPlayedLatelyAndCoverTheLoop) {
    const SampleBuffer loop = mappedNoise(90, 9);
    BedWalk walk;
    ASSERT_TRUE(walk.begin(loop, 21, true));
    std::vector<ReadRun> runs;
    std::vector<std::int64_t> heard(90, 0); // seconds of the loop
    std::int64_t clock = 0;
    constexpr std::int64_t kHour = 3600 * kMixRate;
    while (clock < kHour) {
        std::int64_t count = 4096;
        std::array<BedWalk::Read, BedWalk::kMaxReads> reads;
        const int n = walk.reads(count, reads);
        ASSERT_GT(count, 0);
        ASSERT_TRUE(n == 2 || n == 3 || n == 4);
        for (int r = 0; r < n; ++r) {
            const BedWalk::Read& read = reads[r];
            // Each read follows on from the run it continues, or starts a run of its own.
            const bool fading = read.shareFrom != 1.0f || read.shareTo != 1.0f;
            bool continued = false;
            for (auto it = runs.rbegin(); it != runs.rend() && it - runs.rbegin() < 6; ++it) {
                if (it->at + it->frames == clock &&
                    (it->frame + it->frames) % loop.frames() == read.frame) {
                    it->frames += count;
                    continued = true;
                    break;
                }
            }
            if (!continued) runs.push_back({clock, read.frame, count, fading});
            heard[read.frame / kMixRate] += count;
        }
        walk.advance(count);
        clock += count;
    }
    // Stretches: every run, fades included, lasts at most a stretch and two fades.
    for (const ReadRun& run : runs) {
        if (run.at + run.frames >= kHour || run.at == 0) continue;
        ASSERT_LE(run.frames, BedWalk::kLongestStretch + 2 * BedWalk::kFadeFrames)
            << "at " << run.at;
        ASSERT_GE(run.frames, BedWalk::kShortestStretch) << "at " << run.at;
    }
    // No material comes again within kApartFrames, in either walk: two runs that share material
    // lie at least that far apart on the clock.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        for (std::size_t j = i + 1;
             j < runs.size() && runs[j].at < runs[i].at + runs[i].frames + BedWalk::kApartFrames;
             ++j) {
            const std::int64_t ahead =
                ((runs[j].frame - runs[i].frame) % loop.frames() + loop.frames()) % loop.frames();
            const std::int64_t behind =
                ((runs[i].frame - runs[j].frame) % loop.frames() + loop.frames()) % loop.frames();
            const bool shared = ahead < runs[i].frames || behind < runs[j].frames;
            ASSERT_FALSE(shared) << "runs at " << double(runs[i].at) / kMixRate << " s and "
                                 << double(runs[j].at) / kMixRate << " s";
        }
    }
    // Every second of the loop is heard, none more than twice as often as the mean.
    const double mean =
        double(std::accumulate(heard.begin(), heard.end(), std::int64_t{0})) / double(heard.size());
    for (std::size_t s = 0; s < heard.size(); ++s) {
        EXPECT_GT(heard[s], mean / 2) << "second " << s;
        EXPECT_LT(heard[s], mean * 2) << "second " << s;
    }
}

} // namespace
} // namespace sylvane::audio
