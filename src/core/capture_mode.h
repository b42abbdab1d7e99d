// The start of the capture device's mode word for a take the device had to end early because its
// file could not grow (a full disk); the reason follows ("cut short, disk full"). The device
// reports it and the save dialog looks for it, so both take it from here.
#pragma once

#include <string_view>

namespace sylvane {

inline constexpr std::string_view kCutShortMode = "cut short";

} // namespace sylvane
