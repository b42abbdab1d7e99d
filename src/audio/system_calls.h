// Calls into the audio system that may not come back in time. A sound server that is stopped or
// hung keeps SDL's start-up and its opening of a device waiting until the server's own reply
// timeout (about 30 s with PulseAudio), and the user-interface thread must not freeze that long.
//
// SystemCalls runs one such call at a time on a helper thread and waits for it until a deadline.
// A call that misses it is left to finish on its helper thread, which then throws away whatever it
// made (a device it opened is closed there). Until a late call has returned no other call starts,
// so only one thread at a time ever talks to the audio system, and a late device is closed before
// anything else may render the mixer. User-interface thread only.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace sylvane::audio {

class SystemCalls {
  public:
    explicit SystemCalls(std::chrono::milliseconds deadline) : deadline_(deadline) {}
    // Waits for a late call to return, so nothing it uses may go before it has.
    ~SystemCalls() { joinHelper(); }
    SystemCalls(const SystemCalls&) = delete;
    SystemCalls& operator=(const SystemCalls&) = delete;

    void setDeadline(std::chrono::milliseconds deadline) { deadline_ = deadline; }
    std::chrono::milliseconds deadline() const { return deadline_; }

    // False while a call that missed its deadline has not returned yet.
    bool idle() const { return !helper_.joinable() || helperDone_->load(); }

    // Runs call on a helper thread and returns its result when it comes within the deadline;
    // nothing when it does not, or when a late call is still out (call is then not run at all).
    // call must not refer to anything that may go before this object.
    template <class Result>
    std::optional<Result> run(std::function<Result()> call);

  private:
    template <class Result>
    struct Pending {
        std::mutex mutex;
        std::condition_variable answered;
        bool finished = false;
        bool abandoned = false;
        std::optional<Result> result;
    };

    void joinHelper() {
        if (helper_.joinable()) helper_.join();
    }

    std::chrono::milliseconds deadline_;
    std::thread helper_;
    std::shared_ptr<std::atomic<bool>> helperDone_ = std::make_shared<std::atomic<bool>>(true);
};

template <class Result>
std::optional<Result> SystemCalls::run(std::function<Result()> call) {
    if (!idle()) return std::nullopt;
    joinHelper();
    auto pending = std::make_shared<Pending<Result>>();
    helperDone_ = std::make_shared<std::atomic<bool>>(false);
    helper_ = std::thread([pending, done = helperDone_, call = std::move(call)] {
        std::optional<Result> result(call());
        {
            std::lock_guard lock(pending->mutex);
            pending->finished = true;
            if (!pending->abandoned) pending->result = std::move(result);
        }
        pending->answered.notify_one();
        result.reset(); // what nobody waited for goes here, on this thread
        done->store(true);
    });
    std::unique_lock lock(pending->mutex);
    if (!pending->answered.wait_for(lock, deadline_, [&] { return pending->finished; })) {
        pending->abandoned = true;
        return std::nullopt;
    }
    std::optional<Result> result = std::move(pending->result);
    lock.unlock();
    joinHelper();
    return result;
}

} // namespace sylvane::audio
