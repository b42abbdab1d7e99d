// A connection to the user's PulseAudio server: libpulse's threaded main loop, whose thread runs
// every callback, and a context on it, named after the program.
//
// Everything here answers at once or waits with a limit: a stopped server accepts a connection and
// never answers, and no thread of ours may wait for it unbounded. libpulse talks to the server
// without blocking, so its lock is only ever held for the length of a callback. The server is
// never started for us (no autospawn): the program plays on the server the desktop runs.
#pragma once

#include "audio/output_device.h"
#include "audio/pulse_progress.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/thread-mainloop.h>
#include <string>
#include <vector>

namespace sylvane::audio {

// The name the server shows for our connection and for our stream.
inline constexpr const char* kPulseClientName = "Sylvane Lite";

class PulseConnection {
  public:
    using State = PulseState;

    // Starts connecting; see state().
    PulseConnection();
    // Ends the main loop's thread first, so no callback runs once it has returned, whatever the
    // server does.
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    State state() const { return progress_.state(); }
    // Why the connection failed, as libpulse words it.
    std::string failure() const;
    // Waits up to limit for the connection to be ready or to fail; the state then.
    State settle(std::chrono::milliseconds limit);
    // The server's sinks, each with its description and name, in the server's order; empty when
    // the server does not answer within limit.
    std::vector<DeviceDescription> sinks(std::chrono::milliseconds limit);

    // --- For the streams on this connection. ------------------------------------------------
    pa_context* context() const { return context_; }
    // libpulse's lock: while it is held no callback runs, and calls into libpulse may be made.
    class Lock {
      public:
        explicit Lock(pa_threaded_mainloop* mainloop) : mainloop_(mainloop) {
            pa_threaded_mainloop_lock(mainloop_);
        }
        ~Lock() { pa_threaded_mainloop_unlock(mainloop_); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

      private:
        pa_threaded_mainloop* mainloop_;
    };
    Lock lock() const { return Lock(mainloop_); }
    // Callbacks call it after changing what a waiter looks at; waitFor then looks again.
    void notify();
    // Waits up to limit until holds() is true; holds is called under the notifying mutex, never
    // under libpulse's lock.
    template <class Holds>
    bool waitFor(Holds holds, std::chrono::milliseconds limit) {
        std::unique_lock lock(notifyMutex_);
        return notified_.wait_for(lock, limit, holds);
    }

  private:
    static void onContextState(pa_context* context, void* self);
    static void onSink(pa_context* context, const pa_sink_info* sink, int last, void* self);

    pa_threaded_mainloop* mainloop_ = nullptr;
    pa_context* context_ = nullptr;
    PulseProgress progress_;
    std::mutex notifyMutex_;
    std::condition_variable notified_;
    // A listing of the sinks, guarded by notifyMutex_. A listing the server did not answer in time
    // stays out: its answer may still come, and the connection lists no more.
    std::vector<DeviceDescription> listed_;
    bool listingOut_ = false;
    bool listingDone_ = false;
};

} // namespace sylvane::audio
