// The rows of the random sounds.
#include "console/random_sound_table.h"

#include <array>

namespace sylvane::console {
namespace {

using enum IntervalRule;

// clang-format off
constexpr std::array<RandomSoundRow, kRandomSoundCount> kRows{{
    // bank, row, slider, timer, entry, rule, spatial
    {1, 0, 1, 1, 10, A, true},     // Fire
    {1, 1, 2, 2, 11, A, true},     // Crickets
    {1, 2, 4, 3, 12, B, true},     // Night Crickets
    {1, 3, 5, 4, 45, B, true},     // Horse (plays bird1.wav)
    {1, 4, 6, 5, 14, B, true},     // Fishing Reel
    {1, 5, 7, 6, 15, B, false},    // Thunder
    {1, 6, 8, 7, 16, B, false},    // Sparrow
    {1, 7, 9, 8, 17, B, false},    // Sheep
    {1, 8, 10, 9, 18, B, false},   // Birds
    {1, 9, 11, 10, 19, B, true},   // Seagulls
    {1, 10, 12, 11, 20, B, true},  // Owl
    {1, 11, 13, 12, 21, B, true},  // Owl2
    {1, 12, 14, 13, 22, B, true},  // Loon
    {1, 13, 15, 14, 23, B, true},  // Puppy
    {1, 14, 16, 15, 24, B, true},  // Birds2
    {1, 15, 17, 16, 25, B, true},  // Birds3
    {1, 16, 18, 17, 26, B, true},  // Birds4
    {1, 17, 19, 18, 27, B, true},  // Birds5
    {1, 18, 20, 19, 28, B, true},  // Ships Horn
    {1, 19, 21, 20, 29, B, true},  // Cows
    {2, 0, 23, 31, 36, B, true},   // Pour Drink
    {2, 1, 24, 32, 37, B, true},   // Car Horn
    {2, 2, 25, 33, 38, B, true},   // Crow
    {2, 3, 26, 34, 39, B, true},   // Bullfrog
    {2, 4, 27, 35, 40, B, true},   // Dog Barking
    {2, 5, 28, 36, 41, B, true},   // Rooster
    {2, 6, 29, 37, 42, B, true},   // Cork Pop
    {2, 7, 30, 38, 43, B, true},   // Clock Chimes
    {2, 8, 31, 39, 44, B, true},   // Cuckoo
    {2, 9, 32, 40, 46, B, true},   // Siren
    {2, 10, 33, 41, 47, B, true},  // Boat Creak
    {2, 11, 34, 42, 48, B, true},  // Birds Wings
    {2, 12, 35, 43, 49, B, true},  // Cicada
    {2, 13, 36, 44, 50, B, true},  // Seagulls
    {2, 14, 37, 45, 51, B, true},  // Horse
    {2, 15, 38, 46, 52, B, true},  // RailRoad
    {2, 16, 39, 47, 53, B, true},  // Nightingale
    {2, 17, 40, 48, 54, B, true},  // Motor Boat
    {2, 18, 41, 49, 55, B, true},  // Blue Tail
    {2, 19, 42, 50, 56, B, true},  // Ships Horn
}};
// clang-format on

} // namespace

std::span<const RandomSoundRow> randomSoundTable() {
    return kRows;
}

} // namespace sylvane::console
