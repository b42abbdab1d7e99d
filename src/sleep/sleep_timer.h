// The sleep timer: "Sleep Timer" in the console's "Alarm" menu, below the alarm's entries and a
// separator, a submenu of Off and 15 to 120 minutes with a check mark on the one chosen (Off at
// start). While it runs the submenu's caption shows the whole minutes left, rounded up
// ("Sleep Timer (23 min left)"). Over the last two minutes the output level falls evenly in
// loudness to silence (sleep_curve.h); at the end the output pauses as the media keys pause it,
// and the timer is Off again. Choosing a time (again) starts the countdown afresh; choosing Off
// stops it; either brings back full level at once.
//
// It is an addition to the console, not part of it: nothing of the console changes with it, and
// the choice is not kept for the next start. It drives the output only through SleepOutput.
//
// A level going up waits while the output is paused and is given when the output plays again: a
// pause still fading out (the one at the end, for a second) would otherwise let the soundscape be
// heard again for a moment.
//
// Its timer wakes only when there is something to show or to do: at each change of the minutes
// shown, and every kFadeStepMs through the fade (the audio path glides between the levels given).
#pragma once

#include "core/timer_queue.h"
#include "core/window_model.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace sylvane::sleep {

struct SleepChoice {
    const char* name; // of its menu entry
    const char* caption;
    int minutes; // 0: Off
};

// clang-format off
inline constexpr std::array<SleepChoice, 7> kSleepChoices{{
    {"sleepoff", "Off",         0},
    {"sleep15",  "15 minutes",  15},
    {"sleep30",  "30 minutes",  30},
    {"sleep45",  "45 minutes",  45},
    {"sleep60",  "60 minutes",  60},
    {"sleep90",  "90 minutes",  90},
    {"sleep120", "120 minutes", 120},
}};
// clang-format on

// What the sleep timer does to the output.
struct SleepOutput {
    std::function<void(float)> setLevel; // the whole output's linear gain, 0 to 1
    std::function<void()> pause;         // as the media keys pause
    std::function<bool()> paused;
};

class SleepTimer {
  public:
    static constexpr const char* kMenuName = "sleep";
    static constexpr const char* kSeparatorName = "sleepsep";
    static constexpr const char* kCaption = "Sleep Timer";
    static constexpr int kFadeStepMs = 100;

    // Adds the separator and the submenu at the bottom of `menu`, a menu of `window`.
    SleepTimer(TimerQueue& timers, WindowModel& window, MenuEntry& menu, SleepOutput output);
    SleepTimer(const SleepTimer&) = delete;
    SleepTimer& operator=(const SleepTimer&) = delete;

    // What choosing an entry of the submenu does: 0 is Off.
    void choose(int minutes);
    bool running() const { return endsAtMs_.has_value(); }
    // Milliseconds to go; 0 when not running.
    std::int64_t msLeft() const;

    // The output paused or played: call on every change, so a level held back while it was paused
    // is given once it plays.
    void outputChanged();

  private:
    void tick();
    void end();
    void schedule();
    void showChoice(int minutes);
    void showCaption();
    void wantLevel(float level);

    TimerQueue& timers_;
    SleepOutput output_;
    MenuEntry* submenu_ = nullptr;
    Timer& timer_;
    std::optional<std::int64_t> endsAtMs_;
    float wanted_ = 1.0f; // the level the timer wants now
    float given_ = 1.0f;  // the level last given to the output
};

} // namespace sylvane::sleep
