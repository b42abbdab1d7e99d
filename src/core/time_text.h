// The time of day as the eight-character text "hh:mm:ss" with 24-hour hours, and the wall clock
// it comes from (local time; tests put in a fixed clock).
#pragma once

#include <string>

namespace sylvane {

struct TimeOfDay {
    int hours = 0;   // 0 to 23
    int minutes = 0; // 0 to 59
    int seconds = 0; // 0 to 59
};

std::string timeText(const TimeOfDay& time);

class WallClock {
  public:
    virtual ~WallClock() = default;
    virtual TimeOfDay now() const = 0;
};

// The system's local time.
class LocalWallClock final : public WallClock {
  public:
    TimeOfDay now() const override;
};

} // namespace sylvane
