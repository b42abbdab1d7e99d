// The rows of the random sounds.
#include "console/random_sound_table.h"

#include <array>
#include <cassert>

namespace sylvane::console {
namespace {

using enum IntervalRule;

// clang-format off
constexpr std::array<RandomSoundRow, kRandomSoundCount> kRows{{
    // bank, row, caption, slider, minimum, timer, entry, rule, spatial
    {1, 0,  "Fire",           1,  0,  1,  10, A, true},
    {1, 1,  "Crickets",       2,  0,  2,  11, A, true},
    {1, 2,  "Night Crickets", 4,  0,  3,  12, B, true},
    {1, 3,  "Horse",          5,  0,  4,  45, B, true}, // plays bird1.wav
    {1, 4,  "Fishing Reel",   6,  0,  5,  14, B, true},
    {1, 5,  "Thunder",        7,  0,  6,  15, B, false},
    {1, 6,  "Sparrow",        8,  0,  7,  16, B, false},
    {1, 7,  "Sheep",          9,  0,  8,  17, B, false},
    {1, 8,  "Birds",          10, 0,  9,  18, B, false},
    {1, 9,  "Seagulls",       11, 0,  10, 19, B, true},
    {1, 10, "Owl",            12, 0,  11, 20, B, true},
    {1, 11, "Owl2",           13, 0,  12, 21, B, true},
    {1, 12, "Loon",           14, 0,  13, 22, B, true},
    {1, 13, "Puppy",          15, 0,  14, 23, B, true},
    {1, 14, "Birds2",         16, 0,  15, 24, B, true},
    {1, 15, "Birds3",         17, 0,  16, 25, B, true},
    {1, 16, "Birds4",         18, 0,  17, 26, B, true},
    {1, 17, "Birds5",         19, 0,  18, 27, B, true},
    {1, 18, "Ships Horn",     20, 0,  19, 28, B, true},
    {1, 19, "Cows",           21, 0,  20, 29, B, true},
    {2, 0,  "Pour Drink",     23, 0,  31, 36, B, true},
    {2, 1,  "Car Horn",       24, 0,  32, 37, B, true},
    {2, 2,  "Crow",           25, 0,  33, 38, B, true},
    {2, 3,  "Bullfrog",       26, 0,  34, 39, B, true},
    {2, 4,  "Dog Barking",    27, 0,  35, 40, B, true},
    {2, 5,  "Rooster",        28, 20, 36, 41, B, true},
    {2, 6,  "Cork Pop",       29, 20, 37, 42, B, true},
    {2, 7,  "Clock Chimes",   30, 0,  38, 43, B, true},
    {2, 8,  "Cuckoo",         31, 0,  39, 44, B, true},
    {2, 9,  "Siren",          32, 0,  40, 46, B, true},
    {2, 10, "Boat Creak",     33, 0,  41, 47, B, true},
    {2, 11, "Birds Wings",    34, 0,  42, 48, B, true},
    {2, 12, "Cicada",         35, 0,  43, 49, B, true},
    {2, 13, "Seagulls",       36, 0,  44, 50, B, true},
    {2, 14, "Horse",          37, 0,  45, 51, B, true},
    {2, 15, "RailRoad",       38, 0,  46, 52, B, true},
    {2, 16, "Nightingale",    39, 0,  47, 53, B, true},
    {2, 17, "Motor Boat",     40, 0,  48, 54, B, true},
    {2, 18, "Blue Tail",      41, 0,  49, 55, B, true},
    {2, 19, "Ships Horn",     42, 0,  50, 56, B, true},
}};
// clang-format on

} // namespace

// The span covers all kRandomSoundCount rows of the static array, bank 1 first. Callers may walk
// it for every sound, or index it by position as randomSound does.
std::span<const RandomSoundRow> randomSoundTable() {
    return kRows;
}

// Finds the row by position rather than by searching. This relies on the table holding bank 1 rows
// 0 to 19 in order, then bank 2 in the same order. A row placed out of order would make this
// return another sound.
const RandomSoundRow& randomSound(int bank, int row) {
    // Callers must pass bank 1 or 2 and a row from 0 to 19. The check runs only while asserts are
    // enabled.
    assert((bank == 1 || bank == 2) && row >= 0 && row < kRowsPerBank);
    // Example: bank 2, row 5 gives (2 - 1) * 20 + 5 = 25. That is the Rooster row, whose slider is
    // HScroll28 with a left end of 20.
    return kRows[static_cast<size_t>((bank - 1) * kRowsPerBank + row)];
}

} // namespace sylvane::console
