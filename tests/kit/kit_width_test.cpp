// The kit's beds as the program plays them: every background bed is loaded as the engine loads it,
// given its wide read and rendered through the voice mixer for one whole loop; the Pearson
// correlation of the output's left and right channels must lie in the range real stereo ambience
// measures (0.3 to 0.9), with the right channel as loud as the left. Every bed's figures are
// printed.
#include "audio/catalogue_table.h"
#include "audio/voice_mixer.h"
#include "audio/wave_loader.h"
#include "audio/wide_read.h"
#include "core/paths.h"
#include "naturalness.h"
#include "wave_file.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

namespace sylvane::audio {
namespace {

constexpr double kLowestWidth = 0.3;
constexpr double kHighestWidth = 0.9;
constexpr double kLevelToleranceDb = 0.05;

struct RenderedLoop {
    std::vector<float> left, right;
};

RenderedLoop renderOneLoop(const SampleBuffer& loop, WideRead wide) {
    VoiceMixer mixer;
    mixer.attach(0, &loop, wide);
    mixer.playLooping(0);
    RenderedLoop out;
    std::vector<float> block(2 * VoiceMixer::kBlockFrames);
    for (std::int64_t done = 0; done < loop.frames();) {
        const std::int64_t count =
            std::min<std::int64_t>(VoiceMixer::kBlockFrames, loop.frames() - done);
        mixer.render(std::span<float>(block.data(), 2 * count));
        for (std::int64_t i = 0; i < count; ++i) {
            out.left.push_back(block[2 * i]);
            out.right.push_back(block[2 * i + 1]);
        }
        done += count;
    }
    return out;
}

double power(const std::vector<float>& x) {
    double sum = 0;
    for (float v : x)
        sum += double(v) * v;
    return sum;
}

TEST(KitWidth, EveryBedIsHeardWideAtItsOwnLevel) {
    std::printf("  %-20s %7s %7s %7s %7s %8s\n", "bed", "seconds", "common", "ahead", "L/R corr",
                "R-L dB");
    for (const CatalogueEntry& entry : catalogue()) {
        if (!isBed(entry)) continue;
        const auto path = programFile(kitcheck::kitFolder(), entry.file);
        const LoadedWave wave = loadWave(path, LoadAs::Loop);
        ASSERT_TRUE(wave.buffer) << wave.error;
        const WideRead wide = wideReadOf(*wave.buffer);
        const RenderedLoop out = renderOneLoop(*wave.buffer, wide);
        const double width = kitcheck::lrCorrelation(out.left, out.right);
        const double levelDb = 10 * std::log10(power(out.right) / power(out.left));
        std::printf("  %-20s %7.1f %7.3f %7.3f %7.3f %+8.3f\n", path.filename().c_str(),
                    double(wave.buffer->frames()) / kMixRate, wide.common, wide.ahead, width,
                    levelDb);
        EXPECT_GE(width, kLowestWidth) << path.filename() << " L/R correlation";
        EXPECT_LE(width, kHighestWidth) << path.filename() << " L/R correlation";
        EXPECT_NEAR(levelDb, 0.0, kLevelToleranceDb) << path.filename() << " right over left";
    }
}

} // namespace
} // namespace sylvane::audio
