// The PulseAudio playback stream: opening, rendering on the server's requests, closing.
#include "audio/pulse_stream.h"

#include "audio/pulse_buffer.h"
#include "audio/sample_buffer.h"
#include "audio/voice_mixer.h"

#include <algorithm>
#include <span>

namespace sylvane::audio {

namespace {
constexpr std::size_t kBytesPerFrame = 2 * sizeof(float);
} // namespace

PulseStream::PulseStream(PulseConnection& connection, const std::string& sink, VoiceMixer& mixer)
    : connection_(connection), mixer_(mixer) {
    const PulseConnection::Lock locked = connection_.lock();
    // Float, as the mixer renders: a 16-bit stream, in the sink's own format, cost the server no
    // less measurably (0.17 % of a core both, at the same latency).
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, kMixRate, 2};
    stream_ = pa_stream_new(connection_.context(), kPulseClientName, &format, nullptr);
    if (stream_ == nullptr) {
        progress_.fail(pa_context_errno(connection_.context()));
        return;
    }
    progress_.start();
    pa_stream_set_state_callback(stream_, onState, this);
    pa_stream_set_write_callback(stream_, onWritable, this);
    // No PA_STREAM_ADJUST_LATENCY: the sink keeps the long latency the buffer gives it.
    const pa_buffer_attr buffer = pulseBufferAttributes(kBytesPerFrame);
    if (pa_stream_connect_playback(stream_, sink.empty() ? nullptr : sink.c_str(), &buffer,
                                   PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
        progress_.fail(pa_context_errno(connection_.context()));
}

PulseStream::~PulseStream() {
    if (stream_ == nullptr) return;
    const PulseConnection::Lock locked = connection_.lock();
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    if (pa_stream_get_state(stream_) != PA_STREAM_UNCONNECTED) pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
}

PulseStream::State PulseStream::settle(std::chrono::milliseconds limit) {
    connection_.waitFor([this] { return state() != State::Settling; }, limit);
    return state();
}

void PulseStream::onState(pa_stream* stream, void* self) {
    auto& opened = *static_cast<PulseStream*>(self);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    opened.progress_.follow(state == PA_STREAM_READY,
                            state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED,
                            pa_context_errno(pa_stream_get_context(stream)));
    opened.connection_.notify();
}

// libpulse hands out memory of its own pool to write into; it may be less than asked for, so the
// request is filled in as many pieces as it takes, each of whole frames.
void PulseStream::onWritable(pa_stream* stream, std::size_t bytes, void* self) {
    auto& opened = *static_cast<PulseStream*>(self);
    while (bytes >= kBytesPerFrame) {
        void* data = nullptr;
        std::size_t size = bytes;
        if (pa_stream_begin_write(stream, &data, &size) < 0 || data == nullptr) return;
        size = std::min(size, bytes);
        size -= size % kBytesPerFrame;
        if (size == 0) {
            pa_stream_cancel_write(stream);
            return;
        }
        opened.mixer_.render(std::span<float>(static_cast<float*>(data), size / sizeof(float)));
        if (pa_stream_write(stream, data, size, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
        bytes -= size;
    }
}

} // namespace sylvane::audio
