// The rows of the background channel table.
#include "console/channel_table.h"

#include <array>

namespace sylvane::console {
namespace {

constexpr std::array<ChannelRow, kChannelCount> kChannels{{
    {1, "Fire Crackling", 1, "\\firepic.gif"},
    {2, "Jungle", 2, "\\sunsetwood.jpg"},
    {3, "Crickets", 3, "\\countrylane.jpg"},
    {4, "Surf", 4, "\\sunset.jpg"},
    {5, "Swimming", 5, "\\englishsheep.jpg"},
    {6, "River Birds", 6, "\\colouredleaves.jpg"},
    {7, "Light Rain", 7, "\\puddle.jpg"},
    {8, "Thunder", 8, "\\lightning.jpg"},
    {9, "Night", 34, "\\sunsetboat.jpg"},
    {10, "SeaWind", 35, "\\thunder.gif"},
    {11, "Gentle Sea", 33, "\\oregonlake.jpg"},
    {12, "Brook", 32, "\\riverpool.jpg"},
    {13, "Rain On Roof", 31, "\\raindrops.jpg"},
    {14, "Water Flow", 30, "\\autumnstream.jpg"},
    {15, "Heavy Rain", 32, "\\raindrops2.jpg"},
}};

} // namespace

std::span<const ChannelRow> channelTable() {
    return kChannels;
}

} // namespace sylvane::console
