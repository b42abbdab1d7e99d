// The SDL2 audio root and output device, with the reopen after a device is removed.
#include "audio/sdl_output.h"

#include "audio/sample_buffer.h"
#include "audio/voice_mixer.h"

#include <SDL2/SDL.h>
#include <chrono>
#include <span>
#include <string>
#include <string_view>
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

// Opens a device by name (null: the default) and starts it; 0 on failure, with SDL's reason.
SDL_AudioDeviceID openAndStart(const char* name, VoiceMixer& mixer) {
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
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(name, 0, &wanted, &obtained, 0);
    if (id == 0) return 0;
    SDL_PauseAudioDevice(id, 0);
    return id;
}

class SdlDevice final : public OutputDevice {
  public:
    SdlDevice(SDL_AudioDeviceID id, std::string name, VoiceMixer& mixer)
        : id_(id), name_(std::move(name)), mixer_(mixer) {
        watchProgress();
    }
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
        nextAttempt_ = {};
        reopen();
    }

  private:
    void close() {
        if (id_ == 0) return;
        SDL_CloseAudioDevice(id_);
        id_ = 0;
    }

    void reopen() {
        // Nobody renders the mixer meanwhile; it keeps the state each voice was last given and
        // starts the reopened device from there.
        const auto now = std::chrono::steady_clock::now();
        if (now < nextAttempt_) return;
        nextAttempt_ = now + kReopenInterval;
        if (!name_.empty()) {
            id_ = openAndStart(name_.c_str(), mixer_);
            if (id_ == 0) name_.clear();
        }
        if (id_ == 0) id_ = openAndStart(nullptr, mixer_);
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
