// The import pipeline, and the dither to 16 bits at its end.
#include "own_sounds/sound_import.h"

#include "own_sounds/decoded_sound.h"
#include "own_sounds/loudness_fit.h"
#include "own_sounds/seamless_loop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sylvane::own_sounds {

namespace {

// A small fixed generator for the dither: the same sound always gives the same samples.
class Dither {
  public:
    // Triangular noise of one least significant bit, the sum of two uniform draws.
    float next() { return uniform() - uniform(); }

  private:
    float uniform() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<float>(state_ >> 40) / static_cast<float>(1 << 24);
    }
    std::uint64_t state_ = 0x9e3779b97f4a7c15ULL;
};

ImportedSound made(DecodedSound sound, bool loop) {
    if (!sound.ok()) return {nullptr, sound.problem};
    if (loop) makeSeamless(sound.samples, sound.channels);
    if (!fitLoudness(sound.samples, sound.channels, loop).ok)
        return {nullptr, "it is silent: there is nothing to hear"};
    auto buffer = std::make_shared<audio::SampleBuffer>();
    buffer->channels = sound.channels;
    buffer->samples.resize(sound.samples.size());
    Dither dither;
    std::transform(sound.samples.begin(), sound.samples.end(), buffer->samples.begin(),
                   [&dither](float sample) {
                       const float value = std::round(sample * 32767.0f + dither.next());
                       return static_cast<std::int16_t>(std::clamp(value, -32768.0f, 32767.0f));
                   });
    return {std::move(buffer), {}};
}

} // namespace

ImportedSound importSoundFile(const std::filesystem::path& path, bool loop) {
    return made(decodeSoundFile(path), loop);
}

ImportedSound importSoundBytes(std::span<const std::byte> bytes, bool loop) {
    return made(decodeSoundBytes(bytes), loop);
}

} // namespace sylvane::own_sounds
