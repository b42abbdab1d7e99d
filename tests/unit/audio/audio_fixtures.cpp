// The audio test fixtures.
#include "audio_fixtures.h"

#include "audio/catalogue_table.h"
#include "core/paths.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sndfile.h>

namespace sylvane::audio::testing {

void writeWave(const std::filesystem::path& path, WaveFormat format,
               std::span<const float> samples) {
    SF_INFO info{};
    info.samplerate = format.rate;
    info.channels = format.channels;
    info.format = SF_FORMAT_WAV | format.subformat;
    // ASSERT_NE in a void function returns at once when libsndfile cannot open the path.
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << path << ": " << sf_strerror(nullptr);
    // Whole frames only: a trailing partial frame is dropped, so 5 samples in stereo write 2
    // frames.
    const sf_count_t frames = static_cast<sf_count_t>(samples.size()) / format.channels;
    EXPECT_EQ(sf_writef_float(file, samples.data(), frames), frames) << path;
    sf_close(file);
}

SampleBuffer positionCoded(std::int64_t frames, int channels) {
    SampleBuffer buffer;
    buffer.channels = channels;
    for (std::int64_t p = 0; p < frames; ++p) {
        // The first channel holds codeOf(p) and every other channel its negation, so the channels
        // can be told apart.
        for (int c = 0; c < channels; ++c)
            buffer.samples.push_back(static_cast<std::int16_t>(codeOf(p) * (c == 0 ? 1 : -1)));
    }
    return buffer;
}

SampleBuffer constant(std::int64_t frames, std::int16_t value) {
    return SampleBuffer{1, std::vector<std::int16_t>(static_cast<std::size_t>(frames), value)};
}

// A canonical 44-byte header for 16-bit stereo PCM at 44100 Hz, then the file is extended to
// fileBytes. The RIFF size is fileBytes - 8 and the data size fileBytes - 44, so a 1,000,044-byte
// file declares 1,000,000 data bytes.
void writeSparseWave(const std::filesystem::path& path, std::uint32_t fileBytes) {
    {
        std::ofstream out(path, std::ios::binary);
        // Writes the low byte first, as many bytes as asked: the little-endian fields of a wave
        // header.
        const auto put = [&out](std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i)
                out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
        };
        out << "RIFF";
        put(fileBytes - 8, 4);
        out << "WAVEfmt ";
        // The format chunk: size 16, PCM tag 1, 2 channels, 44100 Hz, 176400 bytes a second,
        // 4-byte frames, 16 bits.
        put(16, 4), put(1, 2), put(2, 2), put(44100, 4), put(44100 * 4, 4), put(4, 2), put(16, 2);
        out << "data";
        put(fileBytes - 44, 4);
    }
    // This runs after the stream's scope has closed, so the header is flushed before the file is
    // resized.
    std::filesystem::resize_file(path, fileBytes);
}

// Every catalogue file not already present gets a tenth of a second of mono 16-bit samples at
// kCatalogueLevel. Existing files are left alone, and the one named leaveOut is never written.
void writeCatalogue(const std::filesystem::path& folder, std::string_view leaveOut) {
    const std::vector<float> level(kMixRate / 10, kCatalogueLevel);
    for (const CatalogueEntry& entry : catalogue()) {
        const auto path = programFile(folder, entry.file);
        if (entry.file != leaveOut && !std::filesystem::exists(path))
            writeWave(path, {SF_FORMAT_PCM_16, 1, kMixRate}, level);
    }
}

std::vector<float> channelOf(const std::vector<float>& stereo, int channel) {
    std::vector<float> one;
    // Interleaved stereo: channel 0 takes the even-indexed samples and channel 1 the odd-indexed
    // ones.
    for (std::size_t i = channel; i < stereo.size(); i += 2)
        one.push_back(stereo[i]);
    return one;
}

std::vector<float> noise(std::int64_t frames, std::uint32_t seed, float level) {
    std::vector<float> samples(static_cast<std::size_t>(frames));
    // The seed is mixed into the starting state, so each seed gives its own repeatable sequence.
    std::uint32_t state = 0x9E3779B9u ^ (seed * 2654435761u);
    for (float& sample : samples) {
        state ^= state << 13; // xorshift32
        state ^= state >> 17;
        state ^= state << 5;
        // state / 2^31 - 1 lies in [-1, 1), which is then scaled by level.
        sample = level * (static_cast<float>(state) / 2147483648.0f - 1.0f);
    }
    return samples;
}

SampleBuffer noiseBuffer(std::int64_t frames, std::uint32_t seed, float level) {
    SampleBuffer buffer;
    for (float sample : noise(frames, seed, level))
        buffer.samples.push_back(static_cast<std::int16_t>(std::lrint(sample * 32767.0f)));
    return buffer;
}

// Pearson correlation over the shorter length. It is NaN when either side has no variance, and
// also for empty input, where the means come out as 0/0.
double correlation(const std::vector<float>& a, const std::vector<float>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    double meanA = 0, meanB = 0;
    for (std::size_t i = 0; i < n; ++i) {
        meanA += a[i];
        meanB += b[i];
    }
    meanA /= static_cast<double>(n);
    meanB /= static_cast<double>(n);
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ab += (a[i] - meanA) * (b[i] - meanB);
        aa += (a[i] - meanA) * (a[i] - meanA);
        bb += (b[i] - meanB) * (b[i] - meanB);
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : std::nan("");
}

double levelDifferenceDb(const std::vector<float>& reference, const std::vector<float>& other) {
    double powerReference = 0, powerOther = 0;
    for (float x : reference)
        powerReference += double(x) * x;
    for (float x : other)
        powerOther += double(x) * x;
    // Total power over each whole vector, so the lengths matter: every sample at half the
    // reference's gives about -6.02 dB.
    return 10.0 * std::log10(powerOther / powerReference);
}

} // namespace sylvane::audio::testing
