// The PulseAudio stream's buffer attributes, and the sink timing the server derives from them.
#include "audio/pulse_buffer.h"

#include "audio/sample_buffer.h"

#include <cstdint>

namespace sylvane::audio {

namespace {

std::uint32_t wholeFrames(std::chrono::milliseconds length, std::size_t bytesPerFrame) {
    return static_cast<std::uint32_t>(length.count() * kMixRate / 1000 * bytesPerFrame);
}

std::chrono::microseconds durationOf(std::uint32_t bytes, std::size_t bytesPerFrame) {
    return std::chrono::microseconds(
        std::int64_t{bytes} / static_cast<std::int64_t>(bytesPerFrame) * 1'000'000 / kMixRate);
}

} // namespace

pa_buffer_attr pulseBufferAttributes(std::size_t bytesPerFrame) {
    pa_buffer_attr attributes{};
    attributes.maxlength = static_cast<std::uint32_t>(-1);
    attributes.tlength = wholeFrames(kPulseTarget, bytesPerFrame);
    attributes.prebuf = attributes.tlength;
    attributes.minreq = wholeFrames(kPulseRequest, bytesPerFrame);
    attributes.fragsize = static_cast<std::uint32_t>(-1); // for recording streams only
    return attributes;
}

// The server gives the sink the target less twice the request (none when that leaves nothing), and
// the sink renders a block of its latency each time it wakes. A block written at a request lies
// behind target - latency of queued sound, so the sink renders it at the waking after next, or at
// the next one where the latency is more than half the target.
PulseTiming pulseTiming(const pa_buffer_attr& attributes, std::size_t bytesPerFrame) {
    const std::uint32_t latencyBytes =
        attributes.tlength > 2 * attributes.minreq ? attributes.tlength - 2 * attributes.minreq : 0;
    const auto latency = durationOf(latencyBytes, bytesPerFrame);
    if (latencyBytes == 0) return {latency, durationOf(attributes.tlength, bytesPerFrame)};
    const std::uint32_t queuedAhead = attributes.tlength - latencyBytes;
    const std::uint32_t wakingsUntilRendered = queuedAhead / latencyBytes + 1;
    return {latency, latency + wakingsUntilRendered * latency};
}

} // namespace sylvane::audio
