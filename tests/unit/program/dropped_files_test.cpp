// Wave files a user drops into the program's folder in place of a catalogue file: each either
// plays, converted to the mix, or fails the start-up with "Fatal Error" and its retries, the file
// named on stderr with what is wrong.
#include "audio/audio_fixtures.h"
#include "audio/catalogue_table.h"
#include "core/paths.h"
#include "support/captured_stderr.h"
#include "support/named_controls.h"
#include "support/program_fixture.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <vector>

namespace sylvane {
namespace {

using audio::testing::WaveFormat;
using testing::ProgramFixture;

// A second of a 300 Hz tone in the given format.
void writeTone(const std::filesystem::path& path, WaveFormat format) {
    std::vector<float> samples;
    for (int i = 0; i < format.rate; ++i)
        for (int channel = 0; channel < format.channels; ++channel)
            samples.push_back(
                static_cast<float>(0.3 * std::sin(2 * M_PI * 300.0 * i / format.rate)));
    audio::testing::writeWave(path, format, samples);
}

using WriteFile = std::function<void(const std::filesystem::path&)>;

// Writes a second of the tone in the given format, cut to its first `bytes` when that is not 0.
WriteFile tone(WaveFormat format, std::uintmax_t bytes = 0) {
    return [=](const std::filesystem::path& path) {
        writeTone(path, format);
        if (bytes) std::filesystem::resize_file(path, bytes);
    };
}

TEST(DroppedFiles, EachPlaysConvertedOrFailsTheStartUpNamingTheFile) {
    struct Case {
        const char* what;
        WriteFile write;
        const char* reason; // null: the file plays
    };
    const Case cases[] = {
        {"24-bit 48 kHz stereo", tone({SF_FORMAT_PCM_24, 2, 48000}), nullptr},
        {"float", tone({SF_FORMAT_FLOAT, 1, 44100}), nullptr},
        {"8-bit 22 050 Hz", tone({SF_FORMAT_PCM_U8, 1, 22050}), nullptr},
        {"cut off in its sound", tone({SF_FORMAT_PCM_16, 1, 44100}, 20000), nullptr},
        {"cut off in its header", tone({SF_FORMAT_PCM_16, 1, 44100}, 30), "No 'data' chunk"},
        {"text with a .wav name",
         [](const auto& path) { std::ofstream(path) << "birdsong at dawn\n"; }, "not recognised"},
        {"3 GB", [](const auto& path) { audio::testing::writeSparseWave(path, 3'000'000'000u); },
         "lasts longer than 30 minutes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFixture fixture;
        const auto fire = testing::channel(fixture.console(), "Fire Crackling");
        const auto path =
            programFile(fixture.folder.path(), audio::catalogueEntry(fire.loopEntry).file);
        c.write(path);
        testing::CapturedStderr errors;
        fixture.startFully();
        if (c.reason) {
            ASSERT_EQ(fixture.dialogs.shown.size(), 1u);
            EXPECT_EQ(fixture.dialogs.shown[0].title, "Fatal Error");
            EXPECT_FALSE(fixture.engine().ready());
            EXPECT_NE(errors.text().find(path.string() + ": "), std::string::npos) << errors.text();
            EXPECT_NE(errors.text().find(c.reason), std::string::npos) << errors.text();
            fixture.time.advanceBy(1000);
            EXPECT_EQ(fixture.dialogs.shown.size(), 2u) << "the start-up is tried again";
            continue;
        }
        EXPECT_TRUE(fixture.dialogs.shown.empty());
        ASSERT_TRUE(fixture.engine().ready()) << errors.text();
        fire.box.userClick();
        fixture.time.advanceBy(300);
        EXPECT_TRUE(fixture.engine().isPlaying(fire.loopEntry));
        EXPECT_GT(fixture.engine().position(fire.loopEntry), 0);
    }
}

} // namespace
} // namespace sylvane
