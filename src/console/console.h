// The console: the program's main window as a model. It owns every control with its design-time
// values, the menu bar, the console's timers with their design intervals, and the one random
// source. Controls are reached by their handles (console/console_controls.h); the behaviour behind
// them is connected by the parts of the program that own it; this class only builds and finds.
#pragma once

#include "console/channel_table.h"
#include "console/console_controls.h"
#include "console/control_lookup.h"
#include "console/random_sound_table.h"
#include "console/timed_console.h"
#include "core/button.h"
#include "core/check_box.h"
#include "core/combo_box.h"
#include "core/control_row.h"
#include "core/label.h"
#include "core/menu_entry.h"
#include "core/picture_box.h"
#include "core/random_source.h"
#include "core/slider.h"
#include "core/text_box.h"
#include "core/timer_queue.h"
#include "core/window_model.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sylvane {

// The console window (frmMain); findControl(), findMenu(), controls() and menuBar() come with the
// window model.
class Console : public WindowModel, public TimedConsole {
  public:
    static constexpr int kChannels = console::kChannelCount; // Check1 to Check15
    static constexpr int kRows = console::kRowsPerBank;      // rows of each random bank
    static constexpr int kSliders = 42;                      // HScroll1 to HScroll42
    static constexpr int kTimers = 53;                       // Timer1 to Timer53 (only some exist)

    explicit Console(TimerQueue& timers);
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    Control& at(ControlId id) override;
    std::vector<Control*> controlsOf(const ControlRun& run) override;
    std::vector<Control*> paintedBy(unsigned char colours) override;
    MenuEntry& menu(MenuId id);

    Timer& timer(int n) override;
    // A timer of the console by its name, e.g. "Timer52"; null if there is none.
    Timer* findTimer(std::string_view name) const;

    RandomSource& random() override { return random_; }
    TimerQueue& timerQueue() { return timers_; }

  private:
    Control*& slot(ControlId id);
    void buildMenuBar();
    void buildTimers();

    TimerQueue& timers_;
    RandomSource random_;
    std::map<std::string, Timer*, std::less<>> timersByName_;

    // The controls of each family by number (console_controls.h).
    std::array<std::vector<Control*>, kControlFamilies> slots_;
    std::array<MenuEntry*, Menu::kEntries> menus_{};
    std::array<Timer*, kTimers + 1> timerArray_{};
};

} // namespace sylvane
