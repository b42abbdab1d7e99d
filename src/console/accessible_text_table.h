// What a screen reader says of the console's controls. Most controls are read by their caption or
// tool tip; this table names the ones that have neither or whose caption says too little on its
// own ("1", "Random" beside a bare slider), and gives each family a sentence on what it does. A
// frequency slider is read as its sound's caption and ", how often" ("Sparrow, how often").
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sylvane::console {

struct AccessibleText {
    std::string_view control;     // the control's name, e.g. "HScroll3"
    std::string_view name;        // empty: its caption or tool tip
    std::string_view description; // empty: its tool tip
};

std::span<const AccessibleText> accessibleTexts();

inline constexpr std::string_view kChannelDescription =
    "Background sound: tick to play it, untick to stop it";
inline constexpr std::string_view kFrequencyDescription =
    "How often this sound plays: often at the left, rarer to the right, off at the right end";

inline std::string frequencySliderName(std::string_view soundCaption) {
    return std::string(soundCaption) + ", how often";
}

} // namespace sylvane::console
