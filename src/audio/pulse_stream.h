// A playback stream on a PulseAudio connection, named "Sylvane Lite", that renders the voice mixer
// each time the server asks for sound: 44 100 Hz stereo float, with the buffer of pulse_buffer.h.
//
// The server's requests come on the connection's main-loop thread, under libpulse's lock; the
// mixer renders straight into the memory libpulse hands out for the write, with no lock or
// allocation of ours. Opening answers at once: the stream connects in the background, and its state
// tells how that went and whether the server has since ended it (its sink went, or the server did).
#pragma once

#include "audio/pulse_connection.h"
#include "audio/pulse_progress.h"

#include <pulse/stream.h>
#include <string>

namespace sylvane::audio {

class VoiceMixer;

class PulseStream {
  public:
    using State = PulseState;

    // Opens a stream on the sink named (empty: the server's default) of a ready connection, which
    // must outlive it.
    PulseStream(PulseConnection& connection, const std::string& sink, VoiceMixer& mixer);
    // Once it returns the mixer is never called again. It waits for no answer of the server's.
    ~PulseStream();
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    State state() const { return progress_.state(); }
    // Why the stream failed, as libpulse words it.
    std::string failure() const { return progress_.failure(); }
    // Waits up to limit for the stream to be ready (it plays from then on) or to fail; the state
    // then.
    State settle(std::chrono::milliseconds limit);

  private:
    static void onState(pa_stream* stream, void* self);
    static void onWritable(pa_stream* stream, std::size_t bytes, void* self);

    PulseConnection& connection_;
    VoiceMixer& mixer_;
    pa_stream* stream_ = nullptr;
    PulseProgress progress_;
};

} // namespace sylvane::audio
