// SDL output streams: opening with the render gate, and closing off the calling thread.
#include "audio/sdl_stream.h"

#include "audio/sample_buffer.h"
#include "audio/voice_mixer.h"

#include <cstring>
#include <mutex>
#include <span>
#include <utility>

namespace sylvane::audio {

namespace {

// A period of 4096 frames (93 ms). SDL's PulseAudio driver asks the server for one period of
// buffer; its PipeWire driver asks for a graph period of one period, which PipeWire caps at its
// largest quantum (2048 frames at 48 kHz), buffering the rest on our side. The longer the period,
// the less often the server wakes for us, and the later a click is heard: after the period being
// rendered and the buffer ahead of it. Measured end to end on PulseAudio, a click that changes a
// playing output was heard after about 110 ms at 4096 frames and after 200 to 270 ms at 8192,
// past the quarter of a second a click may take.
constexpr Uint16 kPeriodFrames = 4096;

// The gate is entered before it is looked at, and shut before the renderings are counted, so once
// shutGate has seen none in progress every later call sees it shut.
void renderCallback(void* userdata, Uint8* stream, int bytes) {
    auto& gate = *static_cast<RenderGate*>(userdata);
    gate.rendering.fetch_add(1);
    if (gate.shut.load())
        std::memset(stream, 0, static_cast<std::size_t>(bytes));
    else
        gate.mixer.render(std::span<float>(reinterpret_cast<float*>(stream),
                                           static_cast<std::size_t>(bytes) / 4));
    gate.rendering.fetch_sub(1);
}

// SDL's opening and closing of devices change its table of open devices without a lock of their
// own, and both now run on helper threads: one at a time.
std::mutex& deviceTableMutex() {
    static std::mutex mutex;
    return mutex;
}

void shutGate(RenderGate& gate) {
    gate.shut.store(true);
    while (gate.rendering.load() != 0)
        std::this_thread::yield();
}

} // namespace

void releaseSdlThreadDataWhenThreadEnds() {
    struct Release {
        ~Release() { SDL_TLSCleanup(); }
    };
    thread_local Release release;
    static_cast<void>(release);
}

SdlStream openPausedStream(const char* name, VoiceMixer& mixer) {
    auto gate = std::make_unique<RenderGate>(mixer);
    SDL_AudioSpec wanted{};
    wanted.freq = kMixRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kPeriodFrames;
    wanted.callback = renderCallback;
    wanted.userdata = gate.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware wants, the mixer always renders
    // 44 100 Hz stereo float. Float is what PipeWire mixes in; PulseAudio converts it to its
    // sink's format, as it would any other.
    std::lock_guard lock(deviceTableMutex());
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(name, 0, &wanted, &obtained, 0);
    if (id == 0) return {};
    return {id, std::move(gate)};
}

void startStream(const SdlStream& stream) {
    if (stream) SDL_PauseAudioDevice(stream.id, 0);
}

StreamCloser::~StreamCloser() {
    for (Closing& closing : closings_)
        closing.helper.join();
}

void StreamCloser::close(SdlStream stream, std::chrono::milliseconds patience) {
    if (!stream) return;
    shutGate(*stream.gate);
    std::promise<void> closed;
    Closing closing{closed.get_future(), {}};
    closing.helper =
        std::thread([stream = std::move(stream), closed = std::move(closed)]() mutable {
            releaseSdlThreadDataWhenThreadEnds();
            SDL_CloseAudioDevice(stream.id);
            stream.gate.reset();
            closed.set_value();
        });
    closing.done.wait_for(patience);
    closings_.push_back(std::move(closing));
    joinFinished();
}

void StreamCloser::joinFinished() {
    std::erase_if(closings_, [](Closing& closing) {
        if (closing.done.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        closing.helper.join();
        return true;
    });
}

} // namespace sylvane::audio
