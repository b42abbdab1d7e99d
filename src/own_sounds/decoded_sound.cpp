// Decoding with libsndfile in blocks, each resampled to the mix rate by one streaming libsoxr
// resampler as it comes.
#include "own_sounds/decoded_sound.h"

#include "audio/sample_buffer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sndfile.h>
#include <soxr.h>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace sylvane::own_sounds {

namespace {

struct FileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, FileCloser>;

struct ResamplerDeleter {
    void operator()(soxr* resampler) const { soxr_delete(resampler); }
};
using Resampler = std::unique_ptr<soxr, ResamplerDeleter>;

// Rates outside these bounds are no sound anyone records.
constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 384000;
constexpr sf_count_t kBlockFrames = 16384;

DecodedSound refused(std::string problem) {
    DecodedSound sound;
    sound.problem = std::move(problem);
    return sound;
}

std::string seconds(double value) {
    return std::to_string(static_cast<long long>(std::llround(value)));
}

// A float file may hold values no sound has; they become silence rather than poison every sum.
void clean(std::span<float> samples) {
    for (float& sample : samples)
        if (!std::isfinite(sample)) sample = 0.0f;
}

// Appends what the resampler makes of `frames` input frames; with no input it is flushed.
bool resampleInto(soxr* resampler, const float* input, std::size_t frames, int channels,
                  std::vector<float>& output, std::string& problem) {
    constexpr std::size_t kRoom = 2 * kBlockFrames + 64;
    std::vector<float> made(kRoom * static_cast<std::size_t>(channels));
    std::size_t offered = 0;
    for (;;) {
        std::size_t taken = 0;
        std::size_t count = 0;
        const soxr_error_t error =
            soxr_process(resampler, input ? input + offered * channels : nullptr,
                         input ? frames - offered : 0, &taken, made.data(), kRoom, &count);
        if (error) {
            problem = std::string("it could not be converted (") + error + ")";
            return false;
        }
        offered += taken;
        output.insert(output.end(), made.begin(),
                      made.begin() + static_cast<std::ptrdiff_t>(count * channels));
        // Done once every frame is in and the resampler had no more to give than room for.
        if (input ? offered >= frames && count < kRoom : count == 0) return true;
    }
}

// A WAV or AIFF file cut short still opens: libsndfile counts the frames that are there and
// notes in its log that the header promised more ("data : 192000 (should be 99956)" for WAV, "Chunk
// size ... > file length" for AIFF). Other formats announce their length and fall short of it.
bool headerPromisesMore(SNDFILE* file) {
    std::string log(8192, '\0');
    sf_command(file, SFC_GET_LOG_INFO, log.data(), static_cast<int>(log.size()));
    log.resize(std::strlen(log.c_str()));
    for (std::size_t at = 0; at < log.size();) {
        const std::size_t end = std::min(log.find('\n', at), log.size());
        const std::string_view line(log.data() + at, end - at);
        if ((line.starts_with("data :") && line.find("(should be") != std::string_view::npos) ||
            line.find("> file length") != std::string_view::npos)
            return true;
        at = end + 1;
    }
    return false;
}

DecodedSound decode(SNDFILE* file, const SF_INFO& info) {
    if (info.channels < 1 || info.channels > 2)
        return refused("it has " + std::to_string(info.channels) +
                       " channels (mono or stereo only)");
    if (info.frames <= 0 || info.samplerate <= 0) return refused("it holds no sound");
    if (info.samplerate < kLowestRate || info.samplerate > kHighestRate)
        return refused("its rate of " + std::to_string(info.samplerate) + " Hz is not a sound's");
    const sf_count_t longest = sf_count_t{kLongestMinutes} * 60 * info.samplerate;
    const std::string tooLong = "it lasts " + std::to_string(kLongestMinutes) + " minutes or more";
    // A stream of unknown length says so with the largest count; its length is checked as it is
    // read.
    const bool lengthKnown = info.frames != SF_COUNT_MAX;
    if (lengthKnown && info.frames >= longest) return refused(tooLong);
    if (headerPromisesMore(file)) return refused("it is cut short: its end is missing");

    DecodedSound sound;
    sound.channels = info.channels;
    Resampler resampler;
    if (info.samplerate != audio::kMixRate) {
        const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
        const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
        soxr_error_t error = nullptr;
        resampler.reset(soxr_create(info.samplerate, audio::kMixRate, info.channels, &error, &io,
                                    &quality, nullptr));
        if (error || !resampler)
            return refused(std::string("it could not be converted (") +
                           (error ? error : "no resampler") + ")");
    }
    if (lengthKnown) {
        const double outFrames =
            static_cast<double>(info.frames) * audio::kMixRate / info.samplerate + 64;
        sound.samples.reserve(static_cast<std::size_t>(outFrames) * info.channels);
    }

    std::vector<float> block(static_cast<std::size_t>(kBlockFrames) * info.channels);
    sf_count_t read = 0;
    for (;;) {
        const sf_count_t got = sf_readf_float(file, block.data(), kBlockFrames);
        if (got <= 0) break;
        read += got;
        if (read >= longest) return refused(tooLong);
        const std::span<float> fresh(block.data(), static_cast<std::size_t>(got) * info.channels);
        clean(fresh);
        if (resampler) {
            if (!resampleInto(resampler.get(), fresh.data(), static_cast<std::size_t>(got),
                              info.channels, sound.samples, sound.problem))
                return sound;
        } else {
            sound.samples.insert(sound.samples.end(), fresh.begin(), fresh.end());
        }
    }
    if (sf_error(file) != SF_ERR_NO_ERROR)
        return refused(std::string("it cannot be read to its end (") + sf_strerror(file) + ")");
    if (read == 0) return refused("it holds no sound");
    if (lengthKnown && read < info.frames)
        return refused("it is cut short: it holds " +
                       seconds(static_cast<double>(read) / info.samplerate) + " of the " +
                       seconds(static_cast<double>(info.frames) / info.samplerate) +
                       " seconds it announces");
    if (resampler &&
        !resampleInto(resampler.get(), nullptr, 0, info.channels, sound.samples, sound.problem))
        return sound;
    if (sound.frames() == 0) return refused("it holds no sound");
    return sound;
}

// A file in memory, read through libsndfile's virtual input.
struct MemoryFile {
    std::span<const std::byte> bytes;
    sf_count_t at = 0;
};

sf_count_t memoryLength(void* data) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(data)->bytes.size());
}
sf_count_t memorySeek(sf_count_t offset, int whence, void* data) {
    auto& file = *static_cast<MemoryFile*>(data);
    const sf_count_t size = memoryLength(data);
    const sf_count_t base = whence == SEEK_CUR ? file.at : whence == SEEK_END ? size : 0;
    file.at = std::clamp<sf_count_t>(base + offset, 0, size);
    return file.at;
}
sf_count_t memoryRead(void* out, sf_count_t count, void* data) {
    auto& file = *static_cast<MemoryFile*>(data);
    const sf_count_t got = std::clamp<sf_count_t>(count, 0, memoryLength(data) - file.at);
    std::memcpy(out, file.bytes.data() + file.at, static_cast<std::size_t>(got));
    file.at += got;
    return got;
}
sf_count_t memoryWrite(const void*, sf_count_t, void*) {
    return 0;
}
sf_count_t memoryTell(void* data) {
    return static_cast<MemoryFile*>(data)->at;
}

} // namespace

DecodedSound decodeSoundFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error) return refused("it cannot be reached (" + error.message() + ")");
    if (!std::filesystem::is_regular_file(status)) return refused("it is not a file");
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return refused(std::string("it cannot be opened (") + std::strerror(errno) + ")");
    if (std::filesystem::file_size(path, error) == 0 && !error) {
        ::close(fd);
        return refused("the file is empty");
    }
    SF_INFO info{};
    // libsndfile closes the descriptor with the file, or at once when it cannot open it.
    SoundFile file(sf_open_fd(fd, SFM_READ, &info, SF_TRUE));
    if (!file) return refused("it is not a sound file that can be read");
    return decode(file.get(), info);
}

DecodedSound decodeSoundBytes(std::span<const std::byte> bytes) {
    if (bytes.empty()) return refused("the file is empty");
    MemoryFile memory{bytes};
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    SF_INFO info{};
    SoundFile file(sf_open_virtual(&io, SFM_READ, &info, &memory));
    if (!file) return refused("it is not a sound file that can be read");
    return decode(file.get(), info);
}

} // namespace sylvane::own_sounds
