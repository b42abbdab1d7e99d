// The console's controls with its timers and its random source, but not its window or its menus:
// the door of the parts that arm and stop the console's timers (the random sounds, the banks, the
// resume pass) or draw from its random source (the spatial positions).
#pragma once

#include "console/control_lookup.h"

namespace sylvane {

class RandomSource;
class Timer;

class TimedConsole : public ControlLookup {
  public:
    // A timer by its form number: Timer1-20, 21, 22, 25, 31-50, 52, 53.
    virtual Timer& timer(int n) = 0;
    // The one random source every draw of the console's sounds comes from.
    virtual RandomSource& random() = 0;

    Timer& clockTimer() { return timer(21); }       // the clock label
    Timer& alarmTimer() { return timer(22); }       // the alarm check
    Timer& resumeTimer() { return timer(25); }      // the resume pass
    Timer& initialiserTimer() { return timer(52); } // the deferred initialiser
    Timer& bankColourTimer() { return timer(53); }  // bank-2 caption colour

  protected:
    ~TimedConsole() = default;
};

} // namespace sylvane
