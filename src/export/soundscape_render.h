// The soundscape rendered faster than real time: a whole program of its own, headless, on virtual
// time and the offline output, so what it renders follows the same rules, tables, gains and soft
// limit as the live console. It draws from its own random source, started from a seed, and so it
// never disturbs the console that is playing, and the same seed renders the same sound.
//
// Made, started and rendered from one thread, which may be any thread: the program shares nothing
// with the live console but the catalogue's immutable buffers (shared_waves.h).
#pragma once

#include "audio/offline_output.h"
#include "core/clock.h"
#include "core/result.h"
#include "core/time_text.h"
#include "core/timer_queue.h"
#include "core/virtual_time.h"
#include "export/unattended_seams.h"
#include "program/program.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace sylvane::exporting {

class SoundscapeRender {
  public:
    // Rendering goes by whole seconds of virtual time: a second is exactly this many frames.
    static constexpr std::size_t kFramesPerSecond = 44100;

    // settingsFile: a settings file the start-up applies as the program's does (read, never
    // written); empty: none, the soundscape of a first start. ownSoundsFolder: the user's own
    // sounds, which the start-up puts in their slots as the program's does (read, never
    // written); empty: the kit's sounds only.
    SoundscapeRender(std::filesystem::path programFolder, std::uint64_t seed,
                     std::filesystem::path settingsFile = {},
                     std::filesystem::path ownSoundsFolder = {});
    SoundscapeRender(const SoundscapeRender&) = delete;
    SoundscapeRender& operator=(const SoundscapeRender&) = delete;

    // Creates the console and starts its engine as the program does, then lets setUp put the
    // soundscape on it; rendering starts at that moment. On failure, what went wrong (the
    // engine that could not start, or the message setUp made the program give).
    using SetUp = std::function<Result<void>(Program&)>;
    Result<void> start(const SetUp& setUp);

    // The next second of sound: kFramesPerSecond interleaved stereo frames, full scale ±1.
    void renderSecond(std::span<float> interleaved);

    Program& program() { return *program_; }
    UnattendedDialogs& dialogs() { return dialogs_; }

  private:
    struct FixedWallClock final : WallClock {
        TimeOfDay now() const override { return {12, 0, 0}; }
    };

    std::filesystem::path folder_;
    VirtualClock clock_;
    TimerQueue queue_{clock_};
    VirtualTime time_{clock_, queue_};
    audio::OfflineOutput output_;
    UnattendedDialogs dialogs_;
    UnattendedWindows windows_;
    FixedWallClock wallClock_;
    std::unique_ptr<Program> program_;
};

} // namespace sylvane::exporting
