// The PulseAudio output: the program's own client of a PulseAudio server, on libpulse's
// asynchronous interface, for a server that is PulseAudio itself (on PipeWire SDL's PipeWire
// driver plays; see output_choice.h).
//
// Its stream asks for a buffer that lets the server wake rarely (pulse_buffer.h). Opening and the
// device list wait for the server a limited time. The open device lets its stream go while it is
// suspended, so the server does no work for an idle program, and opens a new one on waking, which
// answers at once: the stream connects in the background and plays within a few milliseconds.
// When the server ends the stream (its sink was removed) or goes away, polling notices and opens
// the default output again, on a new connection once a server answers; every voice carries on
// where it was. Nothing here ever waits for the server without a limit, so a stopped server cannot
// hold the user-interface thread, and closing returns at once whatever the server does.
#pragma once

#include "audio/output_device.h"

#include <memory>

namespace sylvane::audio {

// A root connected to the user's PulseAudio server; null when no server answers the connection
// (none runs). A server that accepts the connection and does not answer in time still gives a
// root, which lists no outputs until it has answered. User-interface thread only.
std::unique_ptr<AudioSystem> makePulseAudioSystem();

} // namespace sylvane::audio
