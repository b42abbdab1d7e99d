// The forty random sounds: for each, its bank and row on the console with the caption beside it,
// the frequency slider and timer that drive it, the catalogue entry it plays, its interval rule and
// whether it takes a stereo position under the spatial option. Two rows may play the same wave
// file; each still has an entry of its own.
#pragma once

#include <span>
#include <string_view>

namespace sylvane::console {

// How the next interval is drawn at each tick, with r from the random source and V the slider
// value: A: Int(r * 25) * V + 1 (never 0); B: Int(r * 32) * V (0 stalls the sound).
enum class IntervalRule { A, B };

struct RandomSoundRow {
    int bank;                 // 1 or 2
    int row;                  // 0 to 19, top to bottom
    std::string_view caption; // the label beside the slider: Label1(row) or Label15(row)
    int slider;               // n of HScrolln
    int sliderMinimum;        // the slider's left end: 0, or 20 for two of the second bank
    int timer;                // n of Timern
    int entry;                // catalogue entry played
    IntervalRule rule;
    bool spatial;
};

inline constexpr int kRandomSoundCount = 40;
inline constexpr int kRowsPerBank = 20;

// Bank 1 rows 0 to 19, then bank 2 rows 0 to 19.
std::span<const RandomSoundRow> randomSoundTable();
// The sound of a bank's row.
const RandomSoundRow& randomSound(int bank, int row);

} // namespace sylvane::console
