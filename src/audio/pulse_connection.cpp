// The connection to the PulseAudio server: its main loop, its context and the listing of sinks.
#include "audio/pulse_connection.h"

#include <pulse/proplist.h>

namespace sylvane::audio {

// On a failed main loop or context this returns with progress_ at its default, Failed, and
// failure() then reports that libpulse could not start. The state callback is set and progress_
// started before the main loop's thread runs, so a Ready or Failed from the callback is never
// overwritten by start().
PulseConnection::PulseConnection() {
    mainloop_ = pa_threaded_mainloop_new();
    if (mainloop_ == nullptr) return;
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, kPulseClientName);
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "sylvane-lite");
    context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(mainloop_),
                                            kPulseClientName, properties);
    pa_proplist_free(properties);
    if (context_ == nullptr) return;
    pa_context_set_state_callback(context_, onContextState, this);
    progress_.start();
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(mainloop_) < 0)
        progress_.fail(pa_context_errno(context_));
}

PulseConnection::~PulseConnection() {
    if (mainloop_ != nullptr) pa_threaded_mainloop_stop(mainloop_);
    if (context_ != nullptr) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    if (mainloop_ != nullptr) pa_threaded_mainloop_free(mainloop_);
}

std::string PulseConnection::failure() const {
    if (mainloop_ == nullptr || context_ == nullptr) return "libpulse could not start";
    return progress_.failure();
}

// Taking and releasing notifyMutex_ first means a waiter that has checked its condition under the
// mutex but not yet begun waiting cannot miss this notification.
void PulseConnection::notify() {
    { std::lock_guard lock(notifyMutex_); }
    notified_.notify_all();
}

void PulseConnection::onContextState(pa_context* context, void* self) {
    auto& connection = *static_cast<PulseConnection*>(self);
    const pa_context_state_t state = pa_context_get_state(context);
    // States on the way, such as connecting or authorizing, leave progress_ as it is.
    connection.progress_.follow(state == PA_CONTEXT_READY,
                                state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED,
                                pa_context_errno(context));
    connection.notify();
}

PulseConnection::State PulseConnection::settle(std::chrono::milliseconds limit) {
    waitFor([this] { return state() != State::Settling; }, limit);
    return state();
}

// Runs on the main loop's thread; a nonzero last ends the listing, and a sink's description falls
// back to its name.
void PulseConnection::onSink(pa_context*, const pa_sink_info* sink, int last, void* self) {
    auto& connection = *static_cast<PulseConnection*>(self);
    {
        std::lock_guard lock(connection.notifyMutex_);
        if (last != 0)
            connection.listingDone_ = true;
        else if (sink != nullptr)
            connection.listed_.push_back(
                {sink->description != nullptr ? sink->description : sink->name, sink->name});
    }
    connection.notified_.notify_all();
}

// Only one listing is out at a time; it is reset under notifyMutex_ and requested under libpulse's
// lock, never with both held.
std::vector<DeviceDescription> PulseConnection::sinks(std::chrono::milliseconds limit) {
    if (settle(limit) != State::Ready) return {};
    {
        std::lock_guard lock(notifyMutex_);
        if (listingOut_) return {};
        listingOut_ = true;
        listingDone_ = false;
        listed_.clear();
    }
    {
        // notifyMutex_ is released first: onSink takes it while the main loop's thread holds
        // libpulse's lock, so holding it here while taking that lock could deadlock.
        const Lock locked = lock();
        pa_operation* listing = pa_context_get_sink_info_list(context_, onSink, this);
        // The operation is let go at once; whether the listing completed is tracked only through
        // listingDone_.
        if (listing != nullptr) pa_operation_unref(listing);
        if (listing == nullptr) {
            std::lock_guard notifying(notifyMutex_);
            listingOut_ = false;
            return {};
        }
    }
    // A connection that fails meanwhile never finishes the listing.
    std::unique_lock lock(notifyMutex_);
    // On a timeout or a failed connection listingOut_ stays true, so this connection lists nothing
    // more.
    if (!notified_.wait_for(lock, limit,
                            [this] { return listingDone_ || state() == State::Failed; }) ||
        !listingDone_)
        return {};
    listingOut_ = false;
    // The moved-from listed_ is cleared by the next listing before use.
    return std::move(listed_);
}

} // namespace sylvane::audio
