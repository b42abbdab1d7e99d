// Arbitrary bytes as a catalogue wave file, through libsndfile (any format it recognises by
// content) and libsoxr into a sample buffer, loaded as a loop or as a one-shot by the input's
// length. The loader either gives a buffer of whole frames in one or two channels, or fails with
// the file named in its reason.
#include "audio/wave_loader.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "support/temporary_folder.h"

#include <cstddef>
#include <cstdint>

using namespace sylvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto path = fuzz::madeOnce<testing::TemporaryFolder>().path() / "fire.wav";
    fuzz::writeInput(path, data, size);

    const auto loadAs = size % 2 ? audio::LoadAs::Once : audio::LoadAs::Loop;
    const audio::LoadedWave wave = audio::loadWave(path, loadAs);
    if (!wave.buffer) {
        fuzz::require(wave.error.rfind(path.string() + ": ", 0) == 0,
                      "a failure that does not name the file: " + wave.error);
        return 0;
    }
    const audio::SampleBuffer& buffer = *wave.buffer;
    fuzz::require(wave.error.empty(), "a loaded wave with an error: " + wave.error);
    fuzz::require(buffer.channels == 1 || buffer.channels == 2,
                  std::to_string(buffer.channels) + " channels loaded");
    fuzz::require(buffer.frames() > 0, "a loaded wave without frames");
    fuzz::require(buffer.samples.size() % static_cast<std::size_t>(buffer.channels) == 0,
                  "a loaded wave ends within a frame");
    return 0;
}
