// The SDL2 audio root and output device, with the reopen after a device is removed.
#include "audio/sdl_output.h"

#include "audio/sample_buffer.h"
#include "audio/voice_mixer.h"

#include <SDL2/SDL.h>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace sylvane::audio {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_AUDIO | SDL_INIT_EVENTS;
// A period of 4096 frames (93 ms). SDL's PulseAudio driver asks the server for one period of
// buffer; its PipeWire driver asks for a graph period of one period, which PipeWire caps at its
// largest quantum (2048 frames at 48 kHz), buffering the rest on our side. The longer the period,
// the less often the server wakes for us, and the later a click is heard: after the period being
// rendered and the buffer ahead of it. Measured end to end on PulseAudio, a click that changes a
// playing output was heard after about 110 ms at 4096 frames and after 200 to 270 ms at 8192,
// past the quarter of a second a click may take.
constexpr Uint16 kPeriodFrames = 4096;
// Where the user has not named SDL's driver: PipeWire itself where its server answers (through
// PipeWire's PulseAudio layer every block would cross one more process), then PulseAudio, then
// the sound card through ALSA.
constexpr const char* kPreferredDrivers = "pipewire,pulseaudio,alsa";
// While the output cannot be reopened, try again no more often than this.
constexpr std::chrono::milliseconds kReopenInterval{250};
// How long the user-interface thread waits for a reopening before it goes on without it; a
// working server answers well within it.
constexpr std::chrono::milliseconds kReopeningPatience{300};
// An awake device that has asked for no block for this long is lost: SDL's PipeWire driver goes
// quiet, without an event, when the server or our stream on it goes away.
constexpr std::chrono::milliseconds kStallLimit{1000};

// SDL keeps some data for each thread that calls it (its last error message) and frees it by
// itself only for threads it made. The engine starts, lists and opens the sound system on
// short-lived helper threads of its own, so each such thread hands SDL's data back as it ends.
void releaseSdlThreadDataWhenThreadEnds() {
    struct Release {
        ~Release() { SDL_TLSCleanup(); }
    };
    thread_local Release release;
    static_cast<void>(release);
}

void renderCallback(void* mixer, Uint8* stream, int bytes) {
    static_cast<VoiceMixer*>(mixer)->render(
        std::span<float>(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / 4));
}

// Opens a device by name (null: the default), paused; 0 on failure, with SDL's reason.
SDL_AudioDeviceID openPaused(const char* name, VoiceMixer& mixer) {
    SDL_AudioSpec wanted{};
    wanted.freq = kMixRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kPeriodFrames;
    wanted.callback = renderCallback;
    wanted.userdata = &mixer;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware wants, the mixer always renders
    // 44 100 Hz stereo float. Float is what PipeWire mixes in; PulseAudio converts it to its
    // sink's format, as it would any other.
    return SDL_OpenAudioDevice(name, 0, &wanted, &obtained, 0);
}

SDL_AudioDeviceID openAndStart(const char* name, VoiceMixer& mixer) {
    const SDL_AudioDeviceID id = openPaused(name, mixer);
    if (id != 0) SDL_PauseAudioDevice(id, 0);
    return id;
}

// An opening of the output again (after a removal, or on waking) on a helper thread. SDL's
// PipeWire driver waits without a time limit for the server to link a new stream, and a PipeWire
// whose session manager is gone (crashed, or still starting) never links it: the user-interface
// thread must not wait with it. It gives the opening a moment, which is all a working server
// needs, and otherwise goes on and looks again at its next poll; should the server link the
// stream later, the output is back then. A device that opens once it is no longer wanted (the
// program went to sleep meanwhile) is closed again at once, never having rendered a block.
class Reopening {
  public:
    struct Result {
        SDL_AudioDeviceID id = 0;
        bool openedByName = false; // the output named, rather than the system's default
    };

    Reopening(std::string name, VoiceMixer& mixer) : state_(std::make_shared<State>()) {
        helper_ = std::thread([state = state_, name = std::move(name), &mixer] {
            releaseSdlThreadDataWhenThreadEnds();
            Result result;
            if (!name.empty()) {
                result.id = openPaused(name.c_str(), mixer);
                result.openedByName = result.id != 0;
            }
            if (result.id == 0) result.id = openPaused(nullptr, mixer);
            {
                std::lock_guard lock(state->mutex);
                if (result.id != 0 && state->wanted) SDL_PauseAudioDevice(result.id, 0);
                if (result.id != 0 && !state->wanted) {
                    SDL_CloseAudioDevice(result.id);
                    result.id = 0;
                }
                state->result = result;
            }
            state->answered.notify_one();
        });
    }
    // Waits for an opening that has not answered: whatever it opens is closed first, unless taken.
    ~Reopening() {
        setWanted(false);
        helper_.join();
    }
    Reopening(const Reopening&) = delete;
    Reopening& operator=(const Reopening&) = delete;

    // Whether what opens should play. A device opened while unwanted is closed.
    void setWanted(bool wanted) {
        std::lock_guard lock(state_->mutex);
        state_->wanted = wanted;
        if (!wanted && state_->result && state_->result->id != 0) {
            SDL_CloseAudioDevice(state_->result->id);
            state_->result->id = 0;
        }
    }

    // The outcome once the opening has answered, waiting for it up to patience; nothing while it
    // is still out. The device opened is the caller's from then on.
    std::optional<Result> take(std::chrono::milliseconds patience) {
        std::unique_lock lock(state_->mutex);
        state_->answered.wait_for(lock, patience, [&] { return state_->result.has_value(); });
        std::optional<Result> taken = state_->result;
        if (state_->result) state_->result->id = 0;
        return taken;
    }

  private:
    struct State {
        std::mutex mutex;
        std::condition_variable answered;
        bool wanted = true;
        std::optional<Result> result;
    };
    std::shared_ptr<State> state_;
    std::thread helper_;
};

class SdlDevice final : public OutputDevice {
  public:
    SdlDevice(SDL_AudioDeviceID id, std::string name, VoiceMixer& mixer)
        : id_(id), name_(std::move(name)), mixer_(mixer) {
        watchProgress();
    }
    ~SdlDevice() override { close(); }

    void pollEvents() override {
        collectReopening(std::chrono::milliseconds{0});
        SDL_PumpEvents();
        SDL_Event event;
        bool removed = false;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
            if (event.type == SDL_AUDIODEVICEREMOVED && !event.adevice.iscapture &&
                event.adevice.which == id_)
                removed = true;
        }
        if (id_ != 0 &&
            (removed || SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED || stalled())) {
            // The device or the server went: from now on the system's default output.
            close();
            name_.clear();
            nextAttempt_ = {};
        }
        if (id_ == 0 && !suspended_) reopen();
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
        if (reopening_) {
            reopening_->setWanted(true);
            collectReopening(kReopeningPatience);
        }
        nextAttempt_ = {};
        reopen();
    }

  private:
    void close() {
        if (reopening_) reopening_->setWanted(false);
        if (id_ == 0) return;
        SDL_CloseAudioDevice(id_);
        id_ = 0;
    }

    void reopen() {
        // Nobody renders the mixer meanwhile; it keeps the state each voice was last given and
        // starts the reopened device from there.
        if (reopening_ || id_ != 0) return;
        const auto now = std::chrono::steady_clock::now();
        if (now < nextAttempt_) return;
        nextAttempt_ = now + kReopenInterval;
        reopening_ = std::make_unique<Reopening>(name_, mixer_);
        collectReopening(kReopeningPatience);
    }

    // Takes the device of a reopening that has answered; one that failed is tried again after
    // kReopenInterval.
    void collectReopening(std::chrono::milliseconds patience) {
        if (!reopening_) return;
        const std::optional<Reopening::Result> result = reopening_->take(patience);
        if (!result) return;
        reopening_.reset();
        // The output named is gone: from now on the system's default.
        if (!result->openedByName) name_.clear();
        id_ = result->id;
        if (id_ != 0) watchProgress();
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

    SDL_AudioDeviceID id_;
    std::string name_; // empty for the system's default output
    VoiceMixer& mixer_;
    std::chrono::steady_clock::time_point nextAttempt_{};
    bool suspended_ = false;
    std::chrono::steady_clock::time_point sleepingSince_{};
    std::uint64_t lastBlocks_ = 0;
    std::chrono::steady_clock::time_point lastProgress_{};
    // Last, so that it is waited for before the members it may still set go.
    std::unique_ptr<Reopening> reopening_;
};

class SdlSystem final : public AudioSystem {
  public:
    SdlSystem() {
        releaseSdlThreadDataWhenThreadEnds();
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        const char* named = SDL_getenv("SDL_AUDIODRIVER");
        if (named == nullptr || *named == '\0')
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, kPreferredDrivers, SDL_HINT_OVERRIDE);
        initialised_ = SDL_InitSubSystem(kSubsystems) == 0;
        if (!initialised_) initError_ = SDL_GetError();
    }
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
        const SDL_AudioDeviceID id =
            openAndStart(device.name.empty() ? nullptr : device.name.c_str(), mixer);
        if (id == 0)
            return {nullptr, "cannot open \"" + device.description + "\": " + SDL_GetError()};
        return {std::make_unique<SdlDevice>(id, device.name, mixer), {}};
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

std::unique_ptr<AudioSystem> makeSdlAudioSystem() {
    return std::make_unique<SdlSystem>();
}

} // namespace sylvane::audio
