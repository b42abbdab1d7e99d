// The export renders what the program plays: the same sound as the program on virtual time with
// the same seed, the same file for the same seed, the user's own sounds in their slots, a seam
// that joins, and no file at all when it is cancelled or fails.
#include "console/channel_table.h"
#include "export/console_snapshot.h"
#include "export/soundscape_export.h"
#include "export/soundscape_set_ups.h"
#include "measures.h"
#include "own_sounds/slot_file.h"
#include "own_sounds/sound_files.h"
#include "presets/preset_table.h"
#include "support/captured_stderr.h"
#include "support/program_fixture.h"
#include "support/temporary_folder.h"
#include "surf_alone.h"

#include <cmath>
#include <ebur128.h>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.h>

namespace sylvane::exporting {
namespace {

using sylvane::testing::CapturedStderr;
using sylvane::testing::ProgramFixture;
using sylvane::testing::ProgramFolder;
using sylvane::testing::TemporaryFolder;
using ::testing::HasSubstr;
namespace own = sylvane::own_sounds;

// A decoded audio file; channels stays 0 when the file could not be opened.
struct Sound {
    int channels = 0;
    std::vector<float> samples; // interleaved
};

Sound readSound(const std::filesystem::path& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return {};
    // Room for frames × channels floats, since libsndfile reads frames of interleaved samples.
    Sound sound{info.channels, std::vector<float>(info.frames * info.channels)};
    sf_readf_float(file, sound.samples.data(), info.frames);
    sf_close(file);
    return sound;
}

// Picks one channel out of interleaved samples, starting at offset `which` and stepping by the
// channel count; for stereo with which = 1 it takes samples 1, 3, 5 and so on.
std::vector<float> channel(const Sound& sound, int which) {
    std::vector<float> one;
    for (std::size_t i = which; i < sound.samples.size(); i += sound.channels)
        one.push_back(sound.samples[i]);
    return one;
}

// Returns bare file names, so the tests compare against plain names such as "bad.txt".
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path().filename());
    return files;
}

// Each test gets its own program folder, used as the kit, and its own output folder. The cancel
// flag is handed to every export, and a test's progress callback can set it part way through.
class Export : public ::testing::Test {
  protected:
    ExportOutcome run(ExportRequest request, const SoundscapeRender::SetUp& setUp,
                      std::function<void(const ExportProgress&)> progress = {}) {
        return exportSoundscape(request, kit.path(), setUp, progress, cancel);
    }
    // The defaults are a one-minute WAV in the output folder with seed 7.
    ExportRequest request(const std::string& name, ExportFormat format = ExportFormat::Wav,
                          std::uint64_t seed = 7) {
        ExportRequest r;
        r.file = out.path() / name;
        r.format = format;
        r.minutes = 1;
        r.seed = seed;
        return r;
    }

    ProgramFolder kit;
    TemporaryFolder out;
    std::atomic<bool> cancel{false};
};

// The export's default seed 7 matches the RandomSource(7) given to the live program below, so both
// draw the same random sounds.
TEST_F(Export, RendersWhatTheProgramPlaysWithTheSameSeed) {
    // "Storm": two channels and six random sounds, several of which play within the minute.
    ASSERT_EQ(run(request("storm.flac", ExportFormat::Flac), presetSetUp("Storm")).result,
              ExportOutcome::Result::Written);
    const Sound exported = readSound(out.path() / "storm.flac");
    ASSERT_EQ(exported.channels, 2);
    // 2 channels × 60 s × 44 100 frames give 5 292 000 samples.
    ASSERT_EQ(exported.samples.size(), 2u * 60 * 44100);

    ProgramFixture live;
    // The seed is set before startFully, so every random draw after start comes from this source.
    live.console().random() = RandomSource(7);
    live.startFully();
    live.console().get(Ctl::command(findPreset("Storm")->button)).click();
    live.output.keepRendered(true);
    // 60 000 ms of virtual time renders the same minute the export wrote.
    live.time.advanceBy(60'000);
    const std::vector<float>& heard = live.output.rendered();
    ASSERT_EQ(heard.size(), exported.samples.size());
    // Tracking the loudest sample keeps the test from passing when both sides are silent.
    double loudest = 0, largestDifference = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        loudest = std::max(loudest, double(std::fabs(heard[i])));
        largestDifference =
            std::max(largestDifference, double(std::fabs(heard[i] - exported.samples[i])));
    }
    EXPECT_GT(loudest, 0.05) << "the preset is heard";
    // 16 bits keep every sample to within one step.
    EXPECT_LE(largestDifference, 1.0 / 32767);
}

TEST_F(Export, TheSameSeedGivesTheSameFileAndAnotherSeedAnother) {
    // Two files share seed 11 and a third uses 12, all with the Storm preset.
    for (const auto& [name, seed] : {std::pair{"a.wav", 11}, {"b.wav", 11}, {"c.wav", 12}})
        ASSERT_EQ(run(request(name, ExportFormat::Wav, seed), presetSetUp("Storm")).result,
                  ExportOutcome::Result::Written);
    // Reads a whole file as raw bytes, so equality means byte-for-byte identical files.
    const auto bytes = [&](const char* name) {
        std::ifstream in(out.path() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(bytes("a.wav"), bytes("b.wav"));
    EXPECT_NE(bytes("a.wav"), bytes("c.wav"));
}

// Three cases: a good stored sound, one that is missing, and one that is damaged. Only the first
// should be heard; the other two fall back to the kit's sound and report it.
TEST_F(Export, TheUsersOwnSoundsPlayInTheirSlotsAndAMissingOrDamagedOneGivesTheKits) {
    // The user's sound in Surf's slot is a tone of 1010 Hz, stored as the console stores it
    // (16-bit WAV at 44 100 Hz); the kit's is one of 280 Hz.
    using namespace sylvane::exporting::testing;
    constexpr double kOwnHz = 1010;
    const own::testing::SoundFormat stored{"stored", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100};
    const SoundscapeRender::SetUp surfAlone = [](Program& program) -> Result<void> {
        playSurfAlone(program);
        return {};
    };
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> store;
        double heardHz;
        bool told;
    } cases[] = {
        {"a stored sound",
         [&](const auto& file) {
             own::testing::writeSound(file, stored, own::testing::tone(2.0, 44100, 1, kOwnHz, .3f));
         },
         kOwnHz, false},
        {"a stored sound gone missing", [](const auto&) {}, kKitSurfHz, true},
        {"a damaged stored sound", [](const auto& file) { std::ofstream(file) << "no sound"; },
         kKitSurfHz, true},
    };
    for (const auto& c : cases) {
        // A fresh folder per case keeps one case's stored file from reaching the next.
        TemporaryFolder sounds;
        // The missing case writes nothing here, so the slot file names a file that is not there.
        c.store(sounds.path() / "4-own.wav");
        // The slot file maps Surf's entry to the stored file and to the name "My tone.wav", which
        // is the name the warning quotes.
        ASSERT_TRUE(own::writeSlotFile(sounds.path() / own::kSlotFileName,
                                       {{kSurfEntry, {"4-own.wav", "My tone.wav"}}})
                        .ok());
        ExportRequest surf = request("surf.wav");
        surf.ownSoundsFolder = sounds.path();
        // Collects what the export writes to standard error during this case.
        CapturedStderr said;
        ASSERT_EQ(run(surf, surfAlone).result, ExportOutcome::Result::Written) << c.what;
        const Sound sound = readSound(surf.file);
        // The pitch is measured by rising zero crossings in the stereo file and must lie within 2
        // % of the expected tone, for example 1010 ± 20.2 Hz.
        EXPECT_NEAR(own::testing::risingCrossingsPerSecond(sound.samples, 2, 44100), c.heardHz,
                    0.02 * c.heardHz)
            << c.what;
        const auto lines = said.lines();
        if (c.told) {
            // A fallback is reported with exactly one line.
            ASSERT_EQ(lines.size(), 1u) << c.what;
            EXPECT_THAT(lines[0], HasSubstr("\"My tone.wav\" is missing or damaged")) << c.what;
        } else {
            EXPECT_THAT(lines, ::testing::IsEmpty()) << c.what;
        }
    }
}

TEST_F(Export, ASeamlessFileJoinsItsEndToItsStartAsSmoothlyAsAnyCutWithin) {
    ExportRequest seamless = request("loop.wav");
    seamless.seamless = true;
    ASSERT_EQ(run(seamless, presetSetUp("Storm")).result, ExportOutcome::Result::Written);
    const Sound sound = readSound(out.path() / "loop.wav");
    // A seamless file is exactly as long as a plain one-minute file.
    ASSERT_EQ(sound.samples.size(), 2u * 60 * 44100) << "the join takes no length";
    // Each channel is checked on its own, and every figure kitcheck::seamTest reports for the seam
    // must rank below the 99th percentile.
    for (int which = 0; which < 2; ++which)
        for (const auto& figure : kitcheck::seamTest(channel(sound, which)))
            EXPECT_LT(figure.percentile, 99.0)
                << "channel " << which << ": " << figure.measure << " " << figure.seam;
}

// The progress callback sets the shared cancel flag once 20 seconds are done, and the export must
// then stop.
TEST_F(Export, ACancelledExportLeavesNoFile) {
    const auto outcome = run(request("cancelled.flac", ExportFormat::Flac), presetSetUp("Storm"),
                             [&](const ExportProgress& progress) {
                                 if (progress.secondsDone == 20) cancel = true;
                             });
    EXPECT_EQ(outcome.result, ExportOutcome::Result::Cancelled);
    EXPECT_THAT(outcome.message, HasSubstr("cancelled"));
    // Not even a partial or temporary file is left in the output folder.
    EXPECT_THAT(filesIn(out.path()), ::testing::IsEmpty());
}

TEST_F(Export, AFailedExportSaysWhyAndLeavesNoFile) {
    // bad.txt is written first, so after each failed case it must remain the only file in the
    // folder.
    std::ofstream(out.path() / "bad.txt") << "not a soundscape";
    // The parent folder does not exist, so the file cannot be created; the message must name the
    // path.
    ExportRequest nowhere = request("missing-folder/x.wav");
    const struct {
        const char* what;
        ExportRequest request;
        SoundscapeRender::SetUp setUp;
        const char* said;
    } cases[] = {
        {"a folder that is not there", nowhere, presetSetUp("Storm"), "missing-folder/x.wav"},
        {"a soundscape file that is not there", request("x.wav"),
         soundscapeFileSetUp(out.path() / "nothing.txt"), "could not be loaded"},
        {"a file that is no soundscape", request("y.wav"),
         soundscapeFileSetUp(out.path() / "bad.txt"), "could not be loaded"},
    };
    for (const auto& c : cases) {
        const auto outcome = run(c.request, c.setUp);
        EXPECT_EQ(outcome.result, ExportOutcome::Result::Failed) << c.what;
        EXPECT_THAT(outcome.message, HasSubstr(c.said)) << c.what;
        EXPECT_THAT(filesIn(out.path()), ::testing::ElementsAre("bad.txt")) << c.what;
    }
}

// A file already of this name must keep its content when an export to that name is cancelled at 5
// seconds.
TEST_F(Export, AnEarlierFileOfTheNameStaysUntilTheExportIsDone) {
    std::ofstream(out.path() / "kept.wav") << "earlier";
    run(request("kept.wav"), presetSetUp("Storm"), [&](const ExportProgress& progress) {
        if (progress.secondsDone == 5) cancel = true;
    });
    std::ifstream in(out.path() / "kept.wav");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "earlier");
}

// The true peak of interleaved stereo, in dBTP, as a BS.1770 meter (libebur128) reads it.
double truePeakDb(const std::vector<float>& samples) {
    // A true-peak meter for 2 channels at 44 100 Hz.
    ebur128_state* meter = ebur128_init(2, 44100, EBUR128_MODE_TRUE_PEAK);
    // Frames are the sample count halved, because the samples are interleaved stereo.
    ebur128_add_frames_float(meter, samples.data(), samples.size() / 2);
    double peak = 0;
    // The louder of the two channels' true peaks decides the result.
    for (unsigned c = 0; c < 2; ++c) {
        double channelPeak = 0;
        ebur128_true_peak(meter, c, &channelPeak);
        peak = std::max(peak, channelPeak);
    }
    ebur128_destroy(&meter);
    // Linear peak to decibels: a peak of 1.0 gives 0 dBTP, and about 0.891 gives −1 dBTP.
    return 20 * std::log10(peak);
}

// The live mix must first pass −1 dBTP, so an export at or below it shows the export's own
// limiting, and staying above −3 dBTP shows the sound was not simply made quieter.
TEST_F(Export, TheTruePeakStaysAtOrBelowMinusOneDbtpWhereTheMixReachesFullScale) {
    // Every channel ticked: fifteen tones together, which the mixer's soft limit holds just
    // below full scale.
    const SoundscapeRender::SetUp everyChannel = [](Program& program) -> Result<void> {
        for (int box = 1; box <= Console::kChannels; ++box)
            program.console().get(Ctl::channel(box)).setValue(1);
        return {};
    };
    ProgramFixture live;
    live.startFully();
    ASSERT_TRUE(everyChannel(*live.program).ok());
    live.output.keepRendered(true);
    // Ten seconds of the live mix, with every channel ticked.
    live.time.advanceBy(10'000);
    ASSERT_GT(truePeakDb(live.output.rendered()), -1.0) << "the live mix passes the ceiling";

    ASSERT_EQ(run(request("loud.wav"), everyChannel).result, ExportOutcome::Result::Written);
    const Sound exported = readSound(out.path() / "loud.wav");
    EXPECT_LE(truePeakDb(exported.samples), -1.0);
    EXPECT_GT(truePeakDb(exported.samples), -3.0) << "it is limited, not turned down";
}

// A snapshot of one program is applied to a second program and taken again, and every field must
// come back equal.
TEST_F(Export, TheConsoleAsItPlaysIsPutOnTheExportsProgram) {
    ProgramFixture console;
    console.startFully();
    console.console().get(Ctl::command(findPreset("Coastal")->button)).click();
    console.console().get(Ctl::channel(1)).setValue(1);
    // Clicking Mute makes the snapshot carry muted = true, which the assertion below checks.
    console.console().get(Ctl::Mute).click();
    const ConsoleSnapshot taken = takeSnapshot(*console.program);
    ASSERT_TRUE(taken.muted);

    ProgramFixture other;
    other.startFully();
    applySnapshot(*other.program, taken);
    const ConsoleSnapshot copied = takeSnapshot(*other.program);
    EXPECT_EQ(copied.sliders, taken.sliders);
    EXPECT_EQ(copied.boxes, taken.boxes);
    EXPECT_EQ(copied.muted, taken.muted);
    EXPECT_EQ(copied.volumes, taken.volumes);
    EXPECT_EQ(copied.pans, taken.pans);
    // The ticked channel sounds in the copy, at the muted level.
    other.time.advanceBy(100);
    // Channel 1 is row 0 of the channel table.
    const int loop = console::channelTable()[0].loopEntry;
    EXPECT_TRUE(other.engine().isPlaying(loop));
    EXPECT_EQ(other.engine().volume(loop), console.engine().volume(loop));
}

} // namespace
} // namespace sylvane::exporting
