// libsndfile returns interleaved frames; the kit is mono, but a stereo replacement (or a recording
// to compare with) keeps its second channel too.
#include "wave_file.h"

#include <sndfile.h>
#include <stdexcept>

namespace kitcheck {

Wave readWave(const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* handle = sf_open(file.c_str(), SFM_READ, &info);
    if (!handle)
        throw std::runtime_error("cannot read " + file.string() + ": " + sf_strerror(nullptr));
    std::vector<float> interleaved(std::size_t(info.frames) * std::size_t(info.channels));
    const sf_count_t read = sf_readf_float(handle, interleaved.data(), info.frames);
    sf_close(handle);
    Wave wave;
    wave.rate = info.samplerate;
    wave.channels = info.channels;
    wave.pcm16 = (info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_PCM_16;
    wave.samples.resize(std::size_t(read));
    for (std::size_t i = 0; i < wave.samples.size(); ++i)
        wave.samples[i] = interleaved[i * std::size_t(info.channels)];
    if (info.channels >= 2) {
        wave.second.resize(wave.samples.size());
        for (std::size_t i = 0; i < wave.second.size(); ++i)
            wave.second[i] = interleaved[i * std::size_t(info.channels) + 1];
    }
    return wave;
}

std::filesystem::path kitFolder() {
    return SYLVANE_KIT_FOLDER;
}

} // namespace kitcheck
