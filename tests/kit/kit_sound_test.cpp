// Checks on every wave file of the kit: format, DC, loudness and true peak, median spectral
// centroid in its category's band, and the partials or pitch of tonal sounds; for every loop the
// seam test and the repetition test; for the beds their texture. A failure names the file and the
// figure.
#include "audio/catalogue_table.h"
#include "kit_expectations.h"
#include "measures.h"
#include "naturalness.h"
#include "texture.h"
#include "wave_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <numeric>
#include <set>
#include <string>

namespace kitcheck {
namespace {

// A test is named after its file, for either kind of row.
template <typename Row>
std::string testName(const testing::TestParamInfo<Row>& info) {
    // GoogleTest accepts only letters, digits and underscores in a test name, so the last four
    // characters (the ".wav" of the kit's names) are dropped and every other character becomes
    // '_': "thunder_rain.wav" gives "thunder_rain".
    std::string name;
    for (char c : info.param.file.substr(0, info.param.file.size() - 4))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// Each test reads its file afresh from the kit folder; no wave is kept between tests, so tests can
// run in any order.
Wave load(const SoundExpectation& sound) {
    return readWave(kitFolder() / sound.file);
}

// Instantiated over every row of soundExpectations(), loops and one-shots alike.
class KitSound : public testing::TestWithParam<SoundExpectation> {};

TEST_P(KitSound, IsMonoPcm16At44100WithoutDc) {
    const Wave wave = load(GetParam());
    EXPECT_TRUE(wave.pcm16) << GetParam().file;
    EXPECT_EQ(wave.rate, 44100) << GetParam().file;
    EXPECT_EQ(wave.channels, 1) << GetParam().file;
    ASSERT_FALSE(wave.samples.empty()) << GetParam().file;
    // The mean sample value over the whole file is its DC offset; the empty check just above keeps
    // this division away from zero.
    const double mean = std::accumulate(wave.samples.begin(), wave.samples.end(), 0.0) /
                        double(wave.samples.size());
    EXPECT_LT(std::fabs(mean), 1e-3) << GetParam().file << " DC " << mean;
}

TEST_P(KitSound, LoudnessAndTruePeakOnTarget) {
    const auto& sound = GetParam();
    // The loop flag selects what lufs holds: integrated loudness for a loop, maximum momentary
    // loudness for a one-shot, as the two sets of messages below say.
    const Loudness measured = measureLoudness(load(sound).samples, sound.loop);
    if (sound.loop) {
        // A loop passes between -27 and -25 LUFS.
        EXPECT_NEAR(measured.lufs, -26.0, 1.0) << sound.file << " integrated loudness (LUFS)";
        // Surf, wind and thunder may swell; the other beds stay even.
        const bool swells = sound.category.starts_with("surf") || sound.file == "thunder_rain.wav";
        if (sound.file != "ringin1.wav") { // a ring and then silence, by its nature
            EXPECT_LE(measured.rangeLu, swells ? 10.0 : 5.0)
                << sound.file << " loudness range (LU)";
        }
    } else {
        // A one-shot's loudest moment must fall within the 4 dB window from -24 to -20 LUFS.
        EXPECT_GE(measured.lufs, -24.0) << sound.file << " maximum momentary loudness (LUFS)";
        EXPECT_LE(measured.lufs, -20.0) << sound.file << " maximum momentary loudness (LUFS)";
    }
    // The true-peak ceiling applies to loops and one-shots alike.
    EXPECT_LE(measured.truePeakDb, -1.0) << sound.file << " true peak (dBTP)";
    std::cout << "  " << sound.file << " " << measured.lufs << " LUFS, " << measured.truePeakDb
              << " dBTP, range " << measured.rangeLu << " LU\n";
}

class KitOneShot : public testing::TestWithParam<SoundExpectation> {};

TEST_P(KitOneShot, LiesOnAFloorOfItsPlace) {
    // Real recordings of calls, bells and engines lie on air, a room or a distant place 12-60 dB
    // below their loud moments; a one-shot on digital silence (65 dB and more) is heard as a
    // sample.
    const double floor = floorBelowLoudDb(load(GetParam()).samples);
    EXPECT_GE(floor, 30.0) << GetParam().file << " floor below the loud frames (dB)";
    EXPECT_LE(floor, 50.0) << GetParam().file << " floor below the loud frames (dB)";
}

TEST_P(KitOneShot, EndsInATailNotAHardStop) {
    // The sound has died away into its place before the file ends: the last 50 ms lie at least
    // 30 dB below the loudest 46 ms frame, where a sound cut off would still be loud.
    const std::vector<float> samples = load(GetParam()).samples;
    const std::span<const float> all(samples);
    // Dividing by at least 1 keeps an empty part from producing 0/0.
    const auto meanSquare = [](std::span<const float> part) {
        double sum = 0;
        for (float v : part)
            sum += double(v) * v;
        return sum / double(std::max<std::size_t>(part.size(), 1));
    };
    // More than 4096 samples guarantees the frame scan below runs at least once and that the
    // 2205-sample tail exists.
    ASSERT_GT(all.size(), 4096u) << GetParam().file;
    double loudest = 0;
    // Frames of 2048 samples (about 46 ms at 44100 Hz) with a hop of 1024, so each frame overlaps
    // the next by half.
    for (std::size_t start = 0; start + 2048 <= all.size(); start += 1024)
        loudest = std::max(loudest, meanSquare(all.subspan(start, 2048)));
    // The last 2205 samples are 50 ms at 44100 Hz. The 1e-20 keeps the logarithm finite on an
    // all-zero tail. Example: tail mean square 1e-4 against a loudest frame of 0.1 gives
    // 10·log10(1e-3) = -30 dB, which just passes.
    const double endDb = 10 * std::log10(meanSquare(all.last(2205)) / loudest + 1e-20);
    EXPECT_LE(endDb, -30.0) << GetParam().file << " last 50 ms against the loudest frame (dB)";
}

class KitCentroid : public testing::TestWithParam<SoundExpectation> {};

TEST_P(KitCentroid, InItsCategorysBand) {
    const auto& sound = GetParam();
    const double centroid = medianCentroidHz(load(sound).samples);
    EXPECT_GE(centroid, sound.centroidLowHz)
        << sound.file << " (" << sound.category << ") median centroid Hz";
    EXPECT_LE(centroid, sound.centroidHighHz)
        << sound.file << " (" << sound.category << ") median centroid Hz";
}

INSTANTIATE_TEST_SUITE_P(EveryFile, KitSound,
                         testing::ValuesIn(soundExpectations().begin(), soundExpectations().end()),
                         testName<SoundExpectation>);

// Copies the rows that keep accepts. The lambdas below capture nothing, so they convert to this
// plain function pointer.
std::vector<SoundExpectation> rowsWhere(bool (*keep)(const SoundExpectation&)) {
    std::vector<SoundExpectation> rows;
    std::copy_if(soundExpectations().begin(), soundExpectations().end(), std::back_inserter(rows),
                 keep);
    return rows;
}

// A centroidHighHz of 0 marks a row with no band, and such rows get no centroid test.
INSTANTIATE_TEST_SUITE_P(EveryBandedFile, KitCentroid,
                         testing::ValuesIn(rowsWhere([](const SoundExpectation& s) {
                             return s.centroidHighHz > 0;
                         })),
                         testName<SoundExpectation>);

// Every row that is not a loop is a one-shot and gets the floor and tail tests.
INSTANTIATE_TEST_SUITE_P(EveryOneShot, KitOneShot,
                         testing::ValuesIn(rowsWhere([](const SoundExpectation& s) {
                             return !s.loop;
                         })),
                         testName<SoundExpectation>);

class KitTonalSound : public testing::TestWithParam<SoundExpectation> {};

// Each listed partial must stand at least 10 dB above its surroundings in the long-term spectrum.
// The pitch window applies only when pitchHighHz is set.
TEST_P(KitTonalSound, CarriesItsPartialsAndPitch) {
    const auto& sound = GetParam();
    const auto spectrum = longTermSpectrumDb(load(sound).samples);
    for (double hz : sound.partialsHz)
        EXPECT_GE(partialProminenceDb(spectrum, hz), 10.0)
            << sound.file << " partial at " << hz << " Hz (dB above its surroundings)";
    if (sound.pitchHighHz > 0) {
        const double strongest = strongestPeakHz(spectrum);
        EXPECT_GE(strongest, sound.pitchLowHz) << sound.file << " strongest peak Hz";
        EXPECT_LE(strongest, sound.pitchHighHz) << sound.file << " strongest peak Hz";
    }
}

// A row is tonal if it lists partials or has a pitch window.
INSTANTIATE_TEST_SUITE_P(EveryTonalFile, KitTonalSound,
                         testing::ValuesIn(rowsWhere([](const SoundExpectation& s) {
                             return !s.partialsHz.empty() || s.pitchHighHz > 0;
                         })),
                         testName<SoundExpectation>);

class KitLoop : public testing::TestWithParam<SoundExpectation> {};

TEST_P(KitLoop, SeamRanksBelowThe99thPercentile) {
    std::string ranks;
    // seamTest yields one figure per measure. Each must rank below the 99th percentile, and the
    // printout truncates each percentile to a whole number.
    for (const SeamFigure& figure : seamTest(load(GetParam()).samples)) {
        EXPECT_LT(figure.percentile, 99.0)
            << GetParam().file << " seam " << figure.measure << " " << figure.seam
            << " ranks at percentile " << figure.percentile;
        ranks += " " + figure.measure + " " + std::to_string(int(figure.percentile));
    }
    std::cout << "  " << GetParam().file << " seam percentiles:" << ranks << "\n";
}

TEST_P(KitLoop, SoundsThroughout) {
    // The alarm rings two seconds in six; every bed sounds all the time.
    const double least = GetParam().file == "ringin1.wav" ? 0.3 : 0.95;
    const double share = soundingShare(load(GetParam()).samples);
    EXPECT_GE(share, least) << GetParam().file
                            << " sounds within 30 LU of its loudest moment in only " << share * 100
                            << " % of the file";
}

TEST_P(KitLoop, DoesNotRepeatItself) {
    // Any autocorrelation peak of 0.1 or more fails, and the message reports the lag where it
    // occurred.
    const Repetition repetition = repetitionTest(load(GetParam()).samples);
    EXPECT_LT(repetition.peak, 0.1) << GetParam().file << " autocorrelation " << repetition.peak
                                    << " at lag " << repetition.lagSeconds << " s";
    std::cout << "  " << GetParam().file << " largest autocorrelation " << repetition.peak << " at "
              << repetition.lagSeconds << " s\n";
}

INSTANTIATE_TEST_SUITE_P(EveryLoop, KitLoop,
                         testing::ValuesIn(rowsWhere([](const SoundExpectation& s) {
                             return s.loop;
                         })),
                         testName<SoundExpectation>);

class KitTexture : public testing::TestWithParam<TextureExpectation> {};

TEST_P(KitTexture, ClicksAndHissesAsItsKindDoes) {
    const auto& texture = GetParam();
    // Texture rows name their own file and are read directly rather than through load().
    const std::vector<float> samples = readWave(kitFolder() / texture.file).samples;
    const double rate = transientRate(samples);
    EXPECT_GE(rate, texture.fewestTransients) << texture.file << " transients per second";
    EXPECT_LE(rate, texture.mostTransients) << texture.file << " transients per second";
    const double flatness = medianFlatness(samples);
    // The transient bounds always apply. The flatness bounds apply only where flatnessHigh is
    // above 0.
    if (texture.flatnessHigh > 0) {
        EXPECT_GE(flatness, texture.flatnessLow) << texture.file << " median octave flatness";
        EXPECT_LE(flatness, texture.flatnessHigh) << texture.file << " median octave flatness";
    }
    std::cout << "  " << texture.file << " " << rate << " transients/s, flatness " << flatness
              << ", median centroid " << medianCentroidHz(samples) << " Hz\n";
}

INSTANTIATE_TEST_SUITE_P(Beds, KitTexture,
                         testing::ValuesIn(textureExpectations().begin(),
                                           textureExpectations().end()),
                         testName<TextureExpectation>);

TEST(Kit, HoldsEveryCatalogueFileUnderItsExactName) {
    std::set<std::string_view> catalogueFiles, expected;
    for (const auto& entry : sylvane::audio::catalogue()) {
        // Catalogue file names carry one leading character that the kit folder's names lack, so it
        // is dropped before comparing.
        const auto name = entry.file.substr(1);
        catalogueFiles.insert(name);
        EXPECT_TRUE(std::filesystem::is_regular_file(kitFolder() / std::string(name))) << name;
        if (entry.mode == sylvane::audio::PlayMode::Loop) {
            const auto row =
                std::find_if(soundExpectations().begin(), soundExpectations().end(),
                             [&](const SoundExpectation& s) { return s.file == name; });
            // An ASSERT is needed here because row is dereferenced on the next line. The test
            // stops at the first looping catalogue file that has no row.
            ASSERT_NE(row, soundExpectations().end()) << name;
            EXPECT_TRUE(row->loop) << name << " is played looping";
        }
    }
    for (const auto& sound : soundExpectations())
        expected.insert(sound.file);
    // Comparing the two sets catches both catalogue files missing from the table and table rows
    // absent from the catalogue. A name repeated on either side collapses in its set, so
    // duplicates pass unnoticed here.
    EXPECT_EQ(catalogueFiles, expected)
        << "the checks' table and the catalogue name different files";
}

TEST(Kit, FireKeepsAnEvenLevel) {
    // A real fire's short-term loudness swings 0.4-1.5 LU from its 10th to its 90th percentile:
    // it crackles on, it does not surge.
    const double swing = shortTermSwingLu(readWave(kitFolder() / "fire.wav").samples);
    EXPECT_GE(swing, 0.4) << "fire.wav short-term loudness swing (LU)";
    EXPECT_LE(swing, 1.5) << "fire.wav short-term loudness swing (LU)";
    std::cout << "  fire.wav short-term loudness swings " << swing << " LU\n";
}

TEST(Kit, PcmFitsTheBudget) {
    std::uintmax_t bytes = 0;
    for (const auto& sound : soundExpectations())
        bytes += std::filesystem::file_size(kitFolder() / sound.file);
    // The budget is 130 MiB, that is 136,314,880 bytes, summed over every row's file.
    EXPECT_LE(bytes, 130u * 1024 * 1024) << "the kit's wave files take " << bytes << " bytes";
}

} // namespace
} // namespace kitcheck
