// The scene picture shown in Picture1 when the console is created, before any channel, preset or
// resume pass replaces it.
#pragma once

#include <string_view>

namespace sylvane::soundscape {

inline constexpr std::string_view kStartPicture = "\\english fence.jpg";

} // namespace sylvane::soundscape
