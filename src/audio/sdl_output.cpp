// The SDL2 audio root and output device, with the reopen after a device is removed.
#include "audio/sdl_output.h"

#include "audio/sample_buffer.h"
#include "audio/voice_mixer.h"

#include <SDL2/SDL.h>
#include <chrono>
#include <span>
#include <string>

namespace sylvane::audio {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_AUDIO | SDL_INIT_EVENTS;
constexpr Uint16 kPeriodFrames = 2048;
// While the default output cannot be reopened, try again no more often than this.
constexpr std::chrono::milliseconds kReopenInterval{250};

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

// Opens a device by name (null: the default) and starts it unless it is to stay suspended; 0 on
// failure, with SDL's reason. A device to stay suspended is locked before it starts.
SDL_AudioDeviceID openAndStart(const char* name, VoiceMixer& mixer, bool suspended = false) {
    SDL_AudioSpec wanted{};
    wanted.freq = kMixRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kPeriodFrames;
    wanted.callback = renderCallback;
    wanted.userdata = &mixer;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware wants, the mixer always renders
    // 44 100 Hz stereo float.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(name, 0, &wanted, &obtained, 0);
    if (id == 0) return 0;
    if (suspended) SDL_LockAudioDevice(id);
    SDL_PauseAudioDevice(id, 0);
    return id;
}

class SdlDevice final : public OutputDevice {
  public:
    SdlDevice(SDL_AudioDeviceID id, VoiceMixer& mixer) : id_(id), mixer_(mixer) {}
    ~SdlDevice() override { close(); }

    void pollEvents() override {
        SDL_PumpEvents();
        SDL_Event event;
        bool removed = false;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
            if (event.type == SDL_AUDIODEVICEREMOVED && !event.adevice.iscapture &&
                event.adevice.which == id_)
                removed = true;
        }
        if (id_ != 0 && (removed || SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED)) {
            close();
            nextAttempt_ = {};
        }
        if (id_ == 0) reopenDefault();
    }

    // SDL's own pause only swaps our callback for silence: its audio thread still wakes every
    // period to hand that silence to the sound server, which costs as much as rendering. Holding
    // the device's lock instead parks the thread at its next period (after a callback under way
    // has returned): it writes nothing, the server's stream runs dry but stays open, and letting
    // go of the lock has it render the next period at once. The time slept counts from the
    // locking, after the last block rendered.
    //
    // While the lock is held, nothing here may wait for the sound server: SDL's thread that
    // listens to the server may itself be waiting for the lock (to mark the device lost), so the
    // device is always unlocked before it is closed.
    void setSuspended(bool suspended) override {
        if (suspended == suspended_) return;
        suspended_ = suspended;
        if (suspended) {
            if (id_ != 0) SDL_LockAudioDevice(id_);
            sleepingSince_ = std::chrono::steady_clock::now();
            return;
        }
        const auto slept = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - sleepingSince_);
        mixer_.skipFrames(slept.count() * kMixRate / 1'000'000);
        if (id_ != 0) SDL_UnlockAudioDevice(id_);
    }

  private:
    void close() {
        if (id_ == 0) return;
        if (suspended_) SDL_UnlockAudioDevice(id_);
        SDL_CloseAudioDevice(id_);
        id_ = 0;
    }

    void reopenDefault() {
        // Nobody renders the mixer meanwhile; it keeps the state each voice was last given and
        // starts the reopened device from there.
        const auto now = std::chrono::steady_clock::now();
        if (now < nextAttempt_) return;
        nextAttempt_ = now + kReopenInterval;
        id_ = openAndStart(nullptr, mixer_, suspended_);
    }

    SDL_AudioDeviceID id_;
    VoiceMixer& mixer_;
    std::chrono::steady_clock::time_point nextAttempt_{};
    bool suspended_ = false;
    std::chrono::steady_clock::time_point sleepingSince_{};
};

class SdlSystem final : public AudioSystem {
  public:
    SdlSystem() {
        releaseSdlThreadDataWhenThreadEnds();
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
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
        return {std::make_unique<SdlDevice>(id, mixer), {}};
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
