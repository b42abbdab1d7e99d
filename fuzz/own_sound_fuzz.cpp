// Arbitrary bytes as a sound file the user chooses for a slot, through the whole import: decoded
// by libsndfile in any format it recognises by content, resampled by libsoxr, for a loop made
// seamless, loudness-matched and dithered (as a loop or as a one-shot by the input's length). The
// import either gives a sound of whole frames in one or two channels under the true-peak ceiling,
// or refuses with a reason and no sound.
#include "fuzz_check.h"
#include "own_sounds/loudness_fit.h"
#include "own_sounds/sound_import.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sylvane::own_sounds;
    const bool loop = size % 2 == 0;
    const ImportedSound imported =
        importSoundBytes({reinterpret_cast<const std::byte*>(data), size}, loop);
    if (!imported.buffer) {
        sylvane::fuzz::require(!imported.problem.empty(), "a refusal without a reason");
        return 0;
    }
    const sylvane::audio::SampleBuffer& sound = *imported.buffer;
    sylvane::fuzz::require(imported.problem.empty(), "a sound with a problem: " + imported.problem);
    sylvane::fuzz::require(sound.channels == 1 || sound.channels == 2,
                           std::to_string(sound.channels) + " channels imported");
    sylvane::fuzz::require(sound.frames() > 0, "an imported sound without frames");
    sylvane::fuzz::require(sound.samples.size() % static_cast<std::size_t>(sound.channels) == 0,
                           "an imported sound ends within a frame");
    // Rounding to 16 bits may move a peak held at the ceiling by a hair, never by more.
    std::vector<float> played(sound.samples.begin(), sound.samples.end());
    for (float& sample : played)
        sample /= 32768.0f;
    const Loudness loudness = measureLoudness(played, sound.channels, loop);
    sylvane::fuzz::require(loudness.truePeakDb <= kTruePeakCeiling + 0.05,
                           "a true peak of " + std::to_string(loudness.truePeakDb) + " dBTP");
    return 0;
}
