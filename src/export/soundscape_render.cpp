#include "export/soundscape_render.h"

#include <algorithm>
#include <stdexcept>

namespace sylvane::exporting {
namespace {

// The start-up's deferred initialiser runs a second after creation, and the resume pass half a
// second after that; the soundscape goes on once both are done.
constexpr std::int64_t kStartUpMs = 1500;

} // namespace

SoundscapeRender::SoundscapeRender(std::filesystem::path programFolder, std::uint64_t seed,
                                   std::filesystem::path settingsFile,
                                   std::filesystem::path ownSoundsFolder)
    : folder_(std::move(programFolder)) {
    time_.onTimePassing = [this](std::int64_t from, std::int64_t to) {
        output_.renderTime(from, to);
    };
    // The program is never closed, so it never writes the settings file; it saves nothing either,
    // and nobody is there to choose or drop a sound, so the own sounds' folder is only read.
    program_ = std::make_unique<Program>(
        queue_, Platform{output_.factory(), dialogs_, windows_, wallClock_, folder_,
                         [this] { queue_.runDue(); }, std::move(settingsFile), nullptr,
                         std::filesystem::temp_directory_path(), std::move(ownSoundsFolder)});
    program_->console().random() = RandomSource(seed);
    // The beds' walks too: the same seed walks them the same way.
    program_->engine().seedBeds(seed);
}

Result<void> SoundscapeRender::start(const SetUp& setUp) {
    program_->create();
    time_.advanceBy(kStartUpMs);
    if (!program_->engine().ready()) {
        program_->startUp().stop();
        return Failure{dialogs_.lastMessage.empty() ? "the sound engine did not start"
                                                    : dialogs_.lastMessage};
    }
    if (setUp) {
        if (auto setOut = setUp(*program_); !setOut) return setOut;
    }
    output_.keepRendered(true);
    output_.clearRendered();
    return {};
}

void SoundscapeRender::renderSecond(std::span<float> interleaved) {
    if (interleaved.size() != 2 * kFramesPerSecond)
        throw std::invalid_argument("a second of stereo sound is 88200 samples");
    // Virtual time is counted in whole milliseconds from zero, and a whole second always falls on
    // a whole frame, so no fraction of a frame is ever carried from one second to the next.
    time_.advanceBy(1000);
    const auto& rendered = output_.rendered();
    if (rendered.size() != interleaved.size())
        throw std::logic_error("the offline output rendered a second of another length");
    std::copy(rendered.begin(), rendered.end(), interleaved.begin());
    output_.clearRendered();
}

} // namespace sylvane::exporting
