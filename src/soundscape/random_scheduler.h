// The random-sound scheduler: forty frequency sliders, each with a timer of its own.
//
// A change of slider S to V arms its timer T with a first wait of Int(r * 4000) + V ms, and
// switches the sound off when V >= 1999. Each tick of T plays the sound once, draws the next wait
// by the row's rule (A: Int(r * 25) * V + 1; B: Int(r * 32) * V, a draw of 0 counting as 1) and,
// for rows that take part, places the sound in space. V is the slider's committed value: while the
// user holds the thumb, the value from before the drag. At V = 0 a rule-B sound waits 0 ms, which
// leaves T enabled but silent until S changes. A tick with V = 2000 switches T off after one last
// play. Ticks do nothing, and stay armed, until the engine is ready. The random numbers come from
// the console's one source in a fixed order: per tick the interval first, then the position.
#pragma once

#include "audio/engine.h"
#include "console/random_sound_table.h"

namespace sylvane::console {
struct RandomSoundRow;
}

namespace sylvane {
class TimedConsole;
}

namespace sylvane::soundscape {

inline constexpr int kFirstWaitSpread = 4000;
inline constexpr int kOffFrom = 1999; // a change to this value or above switches the sound off
inline constexpr int kLastPlayAt = 2000;

// Sets every frequency slider to 2000, each slider that changes switching its sound off through
// its own change handler. The two sounds of rule A, "Crickets" and then "Fire", go first, then the
// table's order; since every change draws from the random source, the order is part of a replay.
void switchEverySoundOff(TimedConsole& console);

class RandomScheduler {
  public:
    RandomScheduler(TimedConsole& console, audio::Engine& engine);

  private:
    void sliderChanged(const console::RandomSoundRow& sound);
    void timerTicked(const console::RandomSoundRow& sound);

    TimedConsole& console_;
    audio::Engine& engine_;
};

} // namespace sylvane::soundscape
