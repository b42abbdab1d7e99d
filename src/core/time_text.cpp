#include "core/time_text.h"

#include <cstdio>
#include <ctime>

namespace sylvane {

std::string timeText(const TimeOfDay& time) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hours % 100, time.minutes % 100,
                  time.seconds % 100);
    return text;
}

TimeOfDay LocalWallClock::now() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // A leap second shows as 59 so the text stays a valid time.
    return {local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec};
}

} // namespace sylvane
