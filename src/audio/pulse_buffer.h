// The buffer our PulseAudio stream asks the server for, and what the server makes of it.
//
// The server's cost for a playing stream is mostly its waking: each time the sink renders, it
// mixes a block and asks the client for as much again. A stream that asks the server to adjust
// the latency to its buffer (as a game's does, and SDL's) makes the sink render every few tens of
// milliseconds. Without that request the server keeps a queue of the target length for the stream
// and sets the sink's latency to the target less twice the request size, and the sink renders a
// block of that latency at each waking. The later a block is rendered, though, the later a click
// is heard: a change waits for the next request (up to one sink latency) and then for the sink to
// render what it wrote, one sink latency later where the latency is more than half the target.
#pragma once

#include <chrono>
#include <cstddef>
#include <pulse/def.h>

namespace sylvane::audio {

// The target length of the server's queue for our stream and the size of its requests: a sink
// latency of 100 ms, against SDL's 26 ms, and a change rendered by the sink within 200 ms.
inline constexpr std::chrono::milliseconds kPulseTarget{180};
inline constexpr std::chrono::milliseconds kPulseRequest{40};

// The buffer attributes for a stream of frames of this many bytes at the mix rate: the target and
// request above in whole frames; playback starts once the target is queued; the longest queue is
// the server's own choice.
pa_buffer_attr pulseBufferAttributes(std::size_t bytesPerFrame);

// What the server derives from such attributes, for a stream that does not ask it to adjust the
// latency: the sink's latency (also the time between two of its wakings), and the longest time
// from a change in the mixer to its first frame rendered by the sink (waiting for a request, then
// for the block written to come round).
struct PulseTiming {
    std::chrono::microseconds sinkLatency;
    std::chrono::microseconds longestChangeDelay;
};
PulseTiming pulseTiming(const pa_buffer_attr& attributes, std::size_t bytesPerFrame);

} // namespace sylvane::audio
