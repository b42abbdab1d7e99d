// The time that drives the timers, in milliseconds from an arbitrary start. The program reads a
// steady clock; tests advance a virtual clock by hand, so hours of scheduling run in milliseconds
// and every run is the same.
#pragma once

#include <chrono>
#include <cstdint>

namespace sylvane {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMs() const = 0;
};

class SteadyClock final : public Clock {
  public:
    std::int64_t nowMs() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

class VirtualClock final : public Clock {
  public:
    std::int64_t nowMs() const override { return now_; }
    void set(std::int64_t nowMs) { now_ = nowMs; }

  private:
    std::int64_t now_ = 0;
};

} // namespace sylvane
