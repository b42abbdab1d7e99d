// What the soundscape files need of the alarm, as two calls, so they do not depend on how the
// alarm is built: whether it is armed (saved as "ON" or "OFF"), and the alarm time and state word
// of a loaded file handed over ("ON" arms, "OFF" disarms without stopping a ringing sound, any
// other word leaves the alarm as it is; the alarm puts the time into its box either way).
#pragma once

#include <functional>
#include <string>

namespace sylvane::soundscape_files {

struct AlarmLink {
    std::function<bool()> armed;
    std::function<void(const std::string& time, const std::string& stateWord)> setFromFile;
};

} // namespace sylvane::soundscape_files
