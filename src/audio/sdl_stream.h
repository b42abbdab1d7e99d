// An SDL output stream: an opened SDL audio device whose callback renders the voice mixer through a
// gate, and the closing of such streams off the user-interface thread.
//
// SDL's closing of a device waits for its audio thread, and that thread waits for the sound
// server: a stopped PulseAudio (SIGSTOP, or hung) holds it for as long as it stays stopped, and a
// program that closed its output on the user-interface thread then froze, even on its way out. So
// the gate is shut first, on the caller's thread, which takes at most the block being rendered:
// from then on the mixer is never called through it. SDL's own closing then runs on a helper
// thread, which the caller waits for only a moment. Openings and closings take turns.
#pragma once

#include <SDL2/SDL.h>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace sylvane::audio {

class VoiceMixer;

// SDL keeps some data for each thread that calls it (its last error message) and frees it by
// itself only for threads it made. The engine starts, lists and opens the sound system on
// short-lived helper threads of its own, so each such thread hands SDL's data back as it ends.
void releaseSdlThreadDataWhenThreadEnds();

// What SDL's audio thread calls back into: the mixer, while the gate is open. Lock-free and
// allocation-free on the audio thread.
struct RenderGate {
    explicit RenderGate(VoiceMixer& mixer) : mixer(mixer) {}
    VoiceMixer& mixer;
    std::atomic<int> rendering{0};
    std::atomic<bool> shut{false};
};

struct SdlStream {
    SDL_AudioDeviceID id = 0; // 0: nothing open
    std::unique_ptr<RenderGate> gate;
    explicit operator bool() const { return id != 0; }
};

// Opens a device by name (null: the system's default) for 44 100 Hz stereo float in periods of
// 4096 frames, paused; an empty stream on failure, with SDL's reason in SDL_GetError.
SdlStream openPausedStream(const char* name, VoiceMixer& mixer);
void startStream(const SdlStream& stream);

// Closes streams: the gate at once, SDL's device on a helper thread. Destroying it waits for every
// helper, so SDL's audio system may be shut down after it.
class StreamCloser {
  public:
    StreamCloser() = default;
    ~StreamCloser();
    StreamCloser(const StreamCloser&) = delete;
    StreamCloser& operator=(const StreamCloser&) = delete;

    // Once it returns the stream's mixer is never called again; SDL's closing is waited for up to
    // patience (a working server lets go at once) and otherwise left to its helper.
    void close(SdlStream stream, std::chrono::milliseconds patience);

  private:
    struct Closing {
        std::future<void> done;
        std::thread helper;
    };
    void joinFinished();
    std::vector<Closing> closings_;
};

} // namespace sylvane::audio
