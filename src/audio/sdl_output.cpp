// The SDL2 audio root and output device, with the reopen after a device is removed.
#include "audio/sdl_output.h"

#include "audio/sample_buffer.h"
#include "audio/sdl_stream.h"
#include "audio/voice_mixer.h"

#include <SDL2/SDL.h>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace sylvane::audio {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_AUDIO | SDL_INIT_EVENTS;
// Where the user has not named SDL's driver: PipeWire itself where its server answers (through
// PipeWire's PulseAudio layer every block would cross one more process), then PulseAudio, then
// the sound card through ALSA.
constexpr const char* kPreferredDrivers = "pipewire,pulseaudio,alsa";
// While the output cannot be reopened, try again no more often than this.
constexpr std::chrono::milliseconds kReopenInterval{250};
// How long the user-interface thread waits for an opening or a closing before it goes on without
// it; a working server answers well within it.
constexpr std::chrono::milliseconds kPatience{300};
// An awake device that has asked for no block for this long is lost: SDL's PipeWire driver goes
// quiet, without an event, when the server or our stream on it goes away.
constexpr std::chrono::milliseconds kStallLimit{1000};

// An opening of the output again (after a removal, or on waking) on a helper thread. SDL's
// PipeWire driver waits without a time limit for the server to link a new stream, and a PipeWire
// whose session manager is gone (crashed, or still starting) never links it: the user-interface
// thread must not wait with it. It gives the opening a moment, which is all a working server
// needs, and otherwise goes on and looks again at its next poll; should the server link the
// stream later, the output is back then. The stream opens paused; whoever takes it starts it, or
// closes it when it is no longer wanted.
class Reopening {
  public:
    struct Result {
        SdlStream stream;          // empty when no output could be opened
        bool openedByName = false; // the output named, rather than the system's default
    };

    Reopening(std::string name, VoiceMixer& mixer) : state_(std::make_shared<State>()) {
        helper_ = std::thread([state = state_, name = std::move(name), &mixer] {
            releaseSdlThreadDataWhenThreadEnds();
            Result result;
            if (!name.empty()) {
                result.stream = openPausedStream(name.c_str(), mixer);
                result.openedByName = static_cast<bool>(result.stream);
            }
            if (!result.stream) result.stream = openPausedStream(nullptr, mixer);
            {
                std::lock_guard lock(state->mutex);
                state->result = std::move(result);
            }
            state->answered.notify_one();
        });
    }
    // Waits for an opening that has not answered. A stream it opened and nobody took stays open
    // until SDL's audio is shut down, as the program ends.
    ~Reopening() { helper_.join(); }
    Reopening(const Reopening&) = delete;
    Reopening& operator=(const Reopening&) = delete;

    // The outcome once the opening has answered, waiting for it up to patience; nothing while it
    // is still out. The stream opened is the caller's from then on.
    std::optional<Result> take(std::chrono::milliseconds patience) {
        std::unique_lock lock(state_->mutex);
        state_->answered.wait_for(lock, patience, [&] { return state_->result.has_value(); });
        std::optional<Result> taken = std::move(state_->result);
        state_->result.reset();
        return taken;
    }

  private:
    struct State {
        std::mutex mutex;
        std::condition_variable answered;
        std::optional<Result> result;
    };
    std::shared_ptr<State> state_;
    std::thread helper_;
};

class SdlDevice final : public OutputDevice {
  public:
    SdlDevice(SdlStream stream, std::string name, VoiceMixer& mixer)
        : stream_(std::move(stream)), name_(std::move(name)), mixer_(mixer) {
        watchProgress();
    }
    // The closings and a reopening still out are waited for by the members' own destructors.
    ~SdlDevice() override { close(); }

    void pollEvents() override {
        collectReopening(std::chrono::milliseconds{0});
        SDL_PumpEvents();
        SDL_Event event;
        bool removed = false;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
            if (event.type == SDL_AUDIODEVICEREMOVED && !event.adevice.iscapture &&
                event.adevice.which == stream_.id)
                removed = true;
        }
        if (stream_ &&
            (removed || SDL_GetAudioDeviceStatus(stream_.id) == SDL_AUDIO_STOPPED || stalled())) {
            // The device or the server went: from now on the system's default output.
            close();
            name_.clear();
            nextAttempt_ = {};
        }
        if (!stream_ && !suspended_) reopen();
    }

    // Asleep, the device is closed: SDL's pause would only swap our callback for silence, and
    // its thread and the server would go on waking every period to play it. With no stream the
    // server does no work for us at all. Woken, it opens the same output again (the default
    // where that fails) and tells the mixer the time slept, counted from the closing, after the
    // last block rendered.
    void setSuspended(bool suspended) override {
        if (suspended == suspended_) return;
        suspended_ = suspended;
        if (suspended) {
            close();
            sleepingSince_ = std::chrono::steady_clock::now();
            return;
        }
        const auto slept = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - sleepingSince_);
        mixer_.skipFrames(slept.count() * kMixRate / 1'000'000);
        // An opening still out from before the sleep is wanted again.
        collectReopening(kPatience);
        nextAttempt_ = {};
        reopen();
    }

  private:
    // Once it returns the mixer is not rendered any more, whatever the server does.
    // A reopening still out is left to be collected at a later poll.
    void close() {
        closer_.close(std::move(stream_), kPatience);
        stream_ = {};
    }

    void reopen() {
        // Nobody renders the mixer meanwhile; it keeps the state each voice was last given and
        // starts the reopened device from there.
        if (reopening_ || stream_) return;
        const auto now = std::chrono::steady_clock::now();
        if (now < nextAttempt_) return;
        nextAttempt_ = now + kReopenInterval;
        reopening_ = std::make_unique<Reopening>(name_, mixer_);
        collectReopening(kPatience);
    }

    // Takes the stream of a reopening that has answered and starts it; one that failed is tried
    // again after kReopenInterval.
    void collectReopening(std::chrono::milliseconds patience) {
        if (!reopening_) return;
        std::optional<Reopening::Result> result = reopening_->take(patience);
        if (!result) return;
        reopening_.reset();
        // The output named is gone: from now on the system's default.
        if (!result->openedByName) name_.clear();
        // Gone to sleep meanwhile: not wanted.
        if (suspended_) {
            closer_.close(std::move(result->stream), kPatience);
            return;
        }
        stream_ = std::move(result->stream);
        startStream(stream_);
        if (stream_) watchProgress();
    }

    // Whether the open device has rendered no block for kStallLimit, on SDL's PipeWire driver
    // (its PulseAudio driver tells of a lost server itself).
    bool stalled() {
        const char* driver = SDL_GetCurrentAudioDriver();
        if (driver == nullptr || std::string_view(driver) != "pipewire") return false;
        const auto now = std::chrono::steady_clock::now();
        const std::uint64_t blocks = mixer_.renderedBlocks();
        if (blocks != lastBlocks_) {
            lastBlocks_ = blocks;
            lastProgress_ = now;
        }
        return now - lastProgress_ > kStallLimit;
    }
    void watchProgress() {
        lastBlocks_ = mixer_.renderedBlocks();
        lastProgress_ = std::chrono::steady_clock::now();
    }

    SdlStream stream_;
    std::string name_; // empty for the system's default output
    VoiceMixer& mixer_;
    std::chrono::steady_clock::time_point nextAttempt_{};
    bool suspended_ = false;
    std::chrono::steady_clock::time_point sleepingSince_{};
    std::uint64_t lastBlocks_ = 0;
    std::chrono::steady_clock::time_point lastProgress_{};
    // Destroyed in reverse order: a reopening still out is waited for first, then the closings,
    // so that SDL's audio may be shut down once the device has gone.
    StreamCloser closer_;
    std::unique_ptr<Reopening> reopening_;
};

class SdlSystem final : public AudioSystem {
  public:
    // The drivers to try, in order, where the user has not named one.
    explicit SdlSystem(const char* drivers) {
        releaseSdlThreadDataWhenThreadEnds();
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (!userNamedDriver())
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, drivers, SDL_HINT_OVERRIDE);
        initialised_ = SDL_InitSubSystem(kSubsystems) == 0;
        if (!initialised_) initError_ = SDL_GetError();
    }
    bool initialised() const { return initialised_; }
    ~SdlSystem() override {
        if (initialised_) SDL_QuitSubSystem(kSubsystems);
    }

    std::vector<DeviceDescription> devices() override {
        releaseSdlThreadDataWhenThreadEnds();
        std::vector<DeviceDescription> list;
        if (!initialised_) return list;
        list.push_back({defaultDescription(), {}});
        const int count = SDL_GetNumAudioDevices(0);
        for (int i = 0; i < count; ++i) {
            if (const char* name = SDL_GetAudioDeviceName(i, 0)) list.push_back({name, name});
        }
        return list;
    }

    OpenedDevice open(const DeviceDescription& device, VoiceMixer& mixer) override {
        releaseSdlThreadDataWhenThreadEnds();
        if (!initialised_)
            return {nullptr, "cannot open \"" + device.description +
                                 "\": SDL audio did not start: " + initError_};
        SdlStream stream =
            openPausedStream(device.name.empty() ? nullptr : device.name.c_str(), mixer);
        if (!stream)
            return {nullptr, "cannot open \"" + device.description + "\": " + SDL_GetError()};
        startStream(stream);
        return {std::make_unique<SdlDevice>(std::move(stream), device.name, mixer), {}};
    }

  private:
    static std::string defaultDescription() {
        const char* driver = SDL_GetCurrentAudioDriver();
        return std::string("Default output (") + (driver ? driver : "unknown driver") + ")";
    }

    bool initialised_ = false;
    std::string initError_;
};

} // namespace

bool userNamedDriver() {
    const char* named = SDL_getenv("SDL_AUDIODRIVER");
    return named != nullptr && *named != '\0';
}

std::unique_ptr<AudioSystem> makeSdlAudioSystem() {
    return std::make_unique<SdlSystem>(kPreferredDrivers);
}

std::unique_ptr<AudioSystem> makeSdlAudioSystemOn(const char* drivers) {
    auto system = std::make_unique<SdlSystem>(drivers);
    if (!system->initialised()) return nullptr;
    return system;
}

} // namespace sylvane::audio
