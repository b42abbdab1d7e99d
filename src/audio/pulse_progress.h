// How far something libpulse sets up in the background has come (our connection to the server, a
// stream on it): still on its way, ready, or failed, with libpulse's error number for why. The
// main loop's thread moves it on from the object's state callback; any thread reads it.
#pragma once

#include <atomic>
#include <string>

namespace sylvane::audio {

enum class PulseState { Settling, Ready, Failed };

class PulseProgress {
  public:
    PulseState state() const { return state_.load(std::memory_order_acquire); }
    // Why it failed, as libpulse words it.
    std::string failure() const;

    // Setting up has begun; until then it counts as failed.
    void start() { state_.store(PulseState::Settling, std::memory_order_release); }
    void fail(int error) {
        error_.store(error);
        state_.store(PulseState::Failed, std::memory_order_release);
    }
    // Where the object's state callback finds it: ready, ended (failed or terminated: error says
    // why), or neither, a step on the way that changes nothing here.
    void follow(bool ready, bool ended, int error) {
        if (ready)
            state_.store(PulseState::Ready, std::memory_order_release);
        else if (ended)
            fail(error);
    }

  private:
    std::atomic<PulseState> state_{PulseState::Failed};
    std::atomic<int> error_{0};
};

} // namespace sylvane::audio
