// The fifteen background channels: each check box's caption and place on the console, the catalogue
// entry that carries its loop and the scene picture that ticking the box shows. Check12 "Brook" and
// Check15 "Heavy Rain" share one loop entry (32), so fourteen loops serve fifteen boxes.
#pragma once

#include "core/control.h"

#include <span>
#include <string_view>

namespace sylvane::console {

struct ChannelRow {
    int checkBox;             // n of Checkn, 1 to 15
    std::string_view caption; // the caption beside the box
    Rect place;               // in twips
    int loopEntry;            // catalogue entry number of the loop buffer
    std::string_view picture; // picture literal, e.g. "\\firepic.gif"
};

inline constexpr int kChannelCount = 15;

// Rows for Check1 to Check15, in order.
std::span<const ChannelRow> channelTable();

} // namespace sylvane::console
