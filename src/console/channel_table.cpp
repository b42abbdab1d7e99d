// The rows of the background channel table.
#include "console/channel_table.h"

#include <array>

namespace sylvane::console {
namespace {

// The boxes stand in a grid of three columns and five rows.
constexpr int kColumnLeft[] = {120, 1560, 3000};
constexpr int kRowTop[] = {2040, 2280, 2520, 2760, 3000};
// Columns stand 1440 twips apart and rows 240 apart, so grid(1, 2) gives {1560, 2520, 1335, 255}.
// Indices are not checked: column must be 0 to 2 and row 0 to 4. River Birds (Check6) alone skips
// grid(1, 1) and sits 30 twips higher and 60 taller.
constexpr Rect grid(int column, int row) {
    return {kColumnLeft[column], kRowTop[row], 1335, 255};
}

// clang-format off
constexpr std::array<ChannelRow, kChannelCount> kChannels{{
    {1,  "Fire Crackling", grid(0, 0),               1,  "\\firepic.gif"},
    {2,  "Jungle",         grid(0, 1),               2,  "\\sunsetwood.jpg"},
    {3,  "Crickets",       grid(0, 2),               3,  "\\countrylane.jpg"},
    {4,  "Surf",           grid(0, 3),               4,  "\\sunset.jpg"},
    {5,  "Swimming",       grid(1, 0),               5,  "\\englishsheep.jpg"},
    {6,  "River Birds",    {1560, 2250, 1335, 315},  6,  "\\colouredleaves.jpg"}, // stands apart
    {7,  "Light Rain",     grid(1, 2),               7,  "\\puddle.jpg"},
    {8,  "Thunder",        grid(1, 3),               8,  "\\lightning.jpg"},
    {9,  "Night",          grid(2, 0),               34, "\\sunsetboat.jpg"},
    {10, "SeaWind",        grid(2, 1),               35, "\\thunder.gif"},
    {11, "Gentle Sea",     grid(2, 2),               33, "\\oregonlake.jpg"},
    {12, "Brook",          grid(2, 3),               32, "\\riverpool.jpg"},
    {13, "Rain On Roof",   grid(0, 4),               31, "\\raindrops.jpg"},
    {14, "Water Flow",     grid(1, 4),               30, "\\autumnstream.jpg"},
    {15, "Heavy Rain",     grid(2, 4),               32, "\\raindrops2.jpg"},
}};
// clang-format on

} // namespace

// The span views a constexpr array with static storage, so it never dangles. Element i describes
// Check(i + 1).
std::span<const ChannelRow> channelTable() {
    return kChannels;
}

} // namespace sylvane::console
