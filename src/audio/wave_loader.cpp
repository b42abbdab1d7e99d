// Wave loading with libsndfile, resampling with libsoxr where the file's rate differs.
#include "audio/wave_loader.h"

#include "audio/resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sndfile.h>
#include <vector>

namespace sylvane::audio {

namespace {

struct FileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, FileCloser>;

LoadedWave failure(const std::filesystem::path& path, const std::string& reason) {
    return {nullptr, path.string() + ": " + reason};
}

// Rates outside these bounds are no sound anyone records; resampling from them takes minutes.
constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 384000;
// The kit's sounds last seconds to minutes, and a user's own recording of surf or rain may run
// for many minutes; a file of hours is not a sound to loop, and reading it whole would take
// gigabytes and minutes. Half an hour of 16-bit stereo is 318 MB in memory.
constexpr sf_count_t kLongestSeconds = 30 * 60;

std::int16_t toInt16(float sample) {
    return static_cast<std::int16_t>(std::clamp(std::lrint(sample * 32768.0f), -32768L, 32767L));
}

} // namespace

LoadedWave loadWave(const std::filesystem::path& path, LoadAs loadAs) {
    SF_INFO info{};
    SoundFile file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) return failure(path, sf_strerror(nullptr));
    if (info.channels < 1 || info.channels > 2)
        return failure(path, std::to_string(info.channels) + " channels (mono or stereo only)");
    if (info.frames <= 0 || info.samplerate <= 0) return failure(path, "holds no sound");
    if (info.samplerate < kLowestRate || info.samplerate > kHighestRate)
        return failure(path, "a rate of " + std::to_string(info.samplerate) + " Hz (" +
                                 std::to_string(kLowestRate) + " to " +
                                 std::to_string(kHighestRate) + " Hz only)");
    if (info.frames / info.samplerate >= kLongestSeconds)
        return failure(path,
                       "lasts longer than " + std::to_string(kLongestSeconds / 60) + " minutes");

    auto buffer = std::make_shared<SampleBuffer>();
    buffer->channels = info.channels;
    const auto wanted = static_cast<std::size_t>(info.frames) * info.channels;

    // The common case, 16-bit at the mix rate, goes straight into the buffer.
    if (info.samplerate == kMixRate && (info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_PCM_16) {
        buffer->samples.resize(wanted);
        const sf_count_t got = sf_readf_short(file.get(), buffer->samples.data(), info.frames);
        buffer->samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(got, 0)) *
                               info.channels);
    } else {
        std::vector<float> decoded(wanted);
        const sf_count_t got = sf_readf_float(file.get(), decoded.data(), info.frames);
        decoded.resize(static_cast<std::size_t>(std::max<sf_count_t>(got, 0)) * info.channels);
        if (info.samplerate != kMixRate) {
            Resampled resampled =
                resampleToMixRate(decoded, info.channels, info.samplerate, loadAs == LoadAs::Loop);
            if (!resampled.error.empty()) return failure(path, resampled.error);
            decoded = std::move(resampled.samples);
        }
        buffer->samples.resize(decoded.size());
        std::transform(decoded.begin(), decoded.end(), buffer->samples.begin(), toInt16);
    }
    // A truncated file reads as fewer frames; one that yields none holds no sound.
    if (buffer->frames() == 0) return failure(path, "holds no sound");
    if (loadAs == LoadAs::Loop)
        buffer->joins = joinMapOf(buffer->samples.data(), buffer->frames(), buffer->channels);
    return {std::move(buffer), {}};
}

} // namespace sylvane::audio
