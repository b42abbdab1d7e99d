// Importing a user's sound file: every format libsndfile reads comes out at the mix rate with its
// channels, pitch and length kept, at the kit's loudness; every kind of bad file is refused with
// its reason in words.
#include "audio/audio_fixtures.h"
#include "audio/sample_buffer.h"
#include "own_sounds/decoded_sound.h"
#include "own_sounds/loudness_fit.h"
#include "own_sounds/sound_files.h"
#include "own_sounds/sound_import.h"
#include "support/temporary_folder.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sndfile.h>

namespace sylvane::own_sounds {
namespace {

using namespace testing;
using sylvane::testing::TemporaryFolder;

// Each format has its own rate and channel count, so all but the 48 kHz ones must be resampled to
// reach the mix rate.
const SoundFormat kFormats[] = {
    {"WAV 16-bit 48 kHz stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 48000},
    {"WAV float 44.1 kHz mono", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 44100},
    {"FLAC 96 kHz mono", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 1, 96000},
    {"Ogg Vorbis 32 kHz stereo", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 32000},
    {"Opus 48 kHz mono", SF_FORMAT_OGG | SF_FORMAT_OPUS, 1, 48000},
    {"MP3 48 kHz stereo", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2, 48000},
    {"AIFF 24-bit 22.05 kHz stereo", SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 2, 22050},
};

TEST(OwnSoundDecoding, EveryFormatArrivesAtTheMixRateWithItsChannelsPitchAndLength) {
    TemporaryFolder folder;
    for (const SoundFormat& format : kFormats) {
        // The same extensionless path is rewritten for every format, so the decoder is expected to
        // tell the format from the bytes.
        const auto path = folder.path() / "tone";
        writeSound(path, format, tone(2.0, format.rate, format.channels, 440.0, 0.3f));
        const DecodedSound sound = decodeSoundFile(path);
        ASSERT_TRUE(sound.ok()) << format.name << ": " << sound.problem;
        EXPECT_EQ(sound.channels, format.channels) << format.name;
        // Lossy codecs add a little at their ends (encoder delay, padding).
        EXPECT_NEAR(static_cast<double>(sound.frames()) / audio::kMixRate, 2.0, 0.08)
            << format.name;
        // A 440 Hz count at the mix rate shows that resampling kept the pitch; 3 Hz of slack
        // allows for codec and resampler error.
        EXPECT_NEAR(risingCrossingsPerSecond(sound.samples, sound.channels, audio::kMixRate), 440.0,
                    3.0)
            << format.name;
        // The expected level is 0.3/√2 in dBFS, about -13.5 dB.
        EXPECT_NEAR(rmsDb(sound.samples), 20 * std::log10(0.3 / std::sqrt(2.0)), 0.5)
            << format.name;
    }
}

TEST(OwnSoundImport, EveryBadFileIsRefusedWithItsReason) {
    // Both the loop import and the one-shot import must refuse every bad file; each pass gets a
    // fresh folder because the makers use fixed names.
    for (bool loop : {true, false}) {
        TemporaryFolder folder;
        for (const BadFile& bad : badFiles()) {
            // make builds the file just before it is imported, so each bad file sees the folder as
            // the makers before it left it.
            const ImportedSound imported = importSoundFile(bad.make(folder.path()), loop);
            EXPECT_EQ(imported.buffer, nullptr) << bad.what;
            EXPECT_NE(imported.problem.find(bad.problem), std::string::npos)
                << bad.what << ": " << imported.problem;
        }
    }
}

TEST(OwnSoundImport, BytesInMemoryDecodeAsTheFileDoes) {
    TemporaryFolder folder;
    const auto path = folder.path() / "tone.flac";
    writeSound(path, kFormats[2], tone(0.5, 96000, 1, 440.0, 0.3f));
    std::ifstream in(path, std::ios::binary);
    // The whole file goes into a string as raw bytes, because the stream is opened binary.
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const auto* bytes = reinterpret_cast<const std::byte*>(text.data());
    const DecodedSound fromBytes = decodeSoundBytes({bytes, text.size()});
    const DecodedSound fromFile = decodeSoundFile(path);
    ASSERT_TRUE(fromBytes.ok()) << fromBytes.problem;
    EXPECT_EQ(fromBytes.samples, fromFile.samples);
    // The first third of a valid FLAC file is not accepted.
    EXPECT_EQ(decodeSoundBytes({bytes, text.size() / 3}).ok(), false);
    EXPECT_EQ(decodeSoundBytes({}).problem, "the file is empty");
}

TEST(OwnSoundImport, ALoopAndARandomSoundComeOutAtTheKitsLoudnessUnderTheCeiling) {
    TemporaryFolder folder;
    const auto path = folder.path() / "rain.wav";
    // Quiet noise: the import has to raise it by about 20 dB.
    writeSound(path, kFormats[0], swellingNoise(6.0, 48000, 2, 0.01f, 7));
    for (bool loop : {true, false}) {
        const ImportedSound imported = importSoundFile(path, loop);
        ASSERT_NE(imported.buffer, nullptr) << imported.problem;
        // The buffer holds 16-bit samples; dividing by 32768 brings them back to full scale ±1 for
        // measureLoudness.
        std::vector<float> played(imported.buffer->samples.size());
        std::transform(imported.buffer->samples.begin(), imported.buffer->samples.end(),
                       played.begin(), [](std::int16_t s) { return s / 32768.0f; });
        const Loudness loudness = measureLoudness(played, 2, loop);
        // The import's loop flag also picks the target the level is held to: loop loudness or
        // one-shot loudness.
        EXPECT_NEAR(loudness.lufs, loop ? kLoopLoudness : kOneShotLoudness, 0.2);
        EXPECT_LE(loudness.truePeakDb, kTruePeakCeiling);
    }
}

} // namespace
} // namespace sylvane::own_sounds
