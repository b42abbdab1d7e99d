// The PulseAudio root and output device, with the new stream after a removal or on waking.
#include "audio/pulse_output.h"

#include "audio/pulse_connection.h"
#include "audio/pulse_stream.h"
#include "audio/sample_buffer.h"
#include "audio/voice_mixer.h"

#include <chrono>
#include <string>
#include <utility>

namespace sylvane::audio {

namespace {

// How long connecting, listing and opening wait for the server: a working one answers within
// milliseconds, and the engine gives the whole start of the sound system three seconds.
constexpr std::chrono::milliseconds kServerPatience{1500};
// While no server answers, connect again no more often than this.
constexpr std::chrono::milliseconds kReconnectInterval{250};

// Why a connection or a stream being opened is not ready once it has had its time; empty when it
// is.
template <class Opened>
std::string whyNotReady(Opened& opened, const char* unanswered) {
    switch (opened.settle(kServerPatience)) {
    case Opened::State::Ready:
        return {};
    case Opened::State::Failed:
        return opened.failure();
    default:
        return unanswered;
    }
}

class PulseDevice final : public OutputDevice {
  public:
    PulseDevice(std::unique_ptr<PulseConnection> connection, std::unique_ptr<PulseStream> stream,
                std::string name, VoiceMixer& mixer)
        : connection_(std::move(connection)), stream_(std::move(stream)), name_(std::move(name)),
          mixer_(mixer) {}
    // The stream goes before its connection (the members' order).
    ~PulseDevice() override = default;

    void pollEvents() override {
        if (stream_ && stream_->state() == PulseStream::State::Failed) {
            // The server ended the stream: its sink went. From now on the default output.
            stream_.reset();
            name_.clear();
        }
        if (connection_ && connection_->state() == PulseConnection::State::Failed) {
            // The server went: a new connection, to whichever server answers next.
            stream_.reset();
            connection_.reset();
            name_.clear();
        }
        if (!connection_) {
            // Connecting while asleep too, so that waking finds the server ready.
            const auto now = std::chrono::steady_clock::now();
            if (now < nextConnection_) return;
            nextConnection_ = now + kReconnectInterval;
            connection_ = std::make_unique<PulseConnection>();
        }
        if (!suspended_) openStream();
    }

    // Asleep, the device has no stream: a corked one would still be listed and kept by the
    // server. Woken, it opens one again on the same output and tells the mixer the time slept,
    // counted from the closing, after the last block rendered.
    void setSuspended(bool suspended) override {
        if (suspended == suspended_) return;
        suspended_ = suspended;
        if (suspended) {
            stream_.reset();
            sleepingSince_ = std::chrono::steady_clock::now();
            return;
        }
        const auto slept = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - sleepingSince_);
        mixer_.skipFrames(slept.count() * kMixRate / 1'000'000);
        openStream();
    }

  private:
    // A stream on the connection once it is ready; it plays as soon as the server has linked it.
    void openStream() {
        if (stream_ || !connection_ || connection_->state() != PulseConnection::State::Ready)
            return;
        stream_ = std::make_unique<PulseStream>(*connection_, name_, mixer_);
    }

    std::unique_ptr<PulseConnection> connection_;
    std::unique_ptr<PulseStream> stream_;
    std::string name_; // the sink's name; empty for the server's default
    VoiceMixer& mixer_;
    bool suspended_ = false;
    std::chrono::steady_clock::time_point sleepingSince_{};
    std::chrono::steady_clock::time_point nextConnection_{};
};

class PulseSystem final : public AudioSystem {
  public:
    explicit PulseSystem(std::unique_ptr<PulseConnection> connection)
        : connection_(std::move(connection)) {}

    std::vector<DeviceDescription> devices() override {
        std::vector<DeviceDescription> sinks = connection_->sinks(kServerPatience);
        if (connection_->state() != PulseConnection::State::Ready) return {};
        sinks.insert(sinks.begin(), {"Default output (PulseAudio)", {}});
        return sinks;
    }

    OpenedDevice open(const DeviceDescription& device, VoiceMixer& mixer) override {
        const std::string cannotOpen = "cannot open \"" + device.description + "\": ";
        auto connection = std::make_unique<PulseConnection>();
        if (const std::string why =
                whyNotReady(*connection, "the PulseAudio server did not answer");
            !why.empty())
            return {nullptr, cannotOpen + why};
        auto stream = std::make_unique<PulseStream>(*connection, device.name, mixer);
        if (const std::string why =
                whyNotReady(*stream, "the PulseAudio server did not start the stream");
            !why.empty())
            return {nullptr, cannotOpen + why};
        return {std::make_unique<PulseDevice>(std::move(connection), std::move(stream), device.name,
                                              mixer),
                {}};
    }

  private:
    std::unique_ptr<PulseConnection> connection_;
};

} // namespace

std::unique_ptr<AudioSystem> makePulseAudioSystem() {
    auto connection = std::make_unique<PulseConnection>();
    if (connection->settle(kServerPatience) == PulseConnection::State::Failed) return nullptr;
    return std::make_unique<PulseSystem>(std::move(connection));
}

} // namespace sylvane::audio
