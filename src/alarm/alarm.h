// The clock and the alarm in the console's bottom row. Timer21 shows the time of day in the clock
// label every second. "Alarm On" arms the alarm and "Alarm Off" disarms it and silences it; while
// armed, Timer22 looks every 20 ms at the alarm box and, once the time text has reached the box's
// text, loops the alarm sound until "Alarm Off".
//
// The box is compared as text, not read as a time: "07:30" is the beginning of "07:30:00", so it
// rings from 07:30:00 on, "7:30" is never reached and "00:00" (or nothing) is reached at once.
// A ringing alarm goes on past midnight, when the comparison turns false again.
//
// Four states: off, armed, ringing, and off but sounding (a soundscape file that switches the alarm
// off leaves a ringing sound on; only "Alarm Off" stops it). Timer22 runs only while the alarm is
// armed, so an idle console does not wake 50 times a second for nothing.
#pragma once

#include "core/signal.h"

#include <string>

namespace sylvane {
class Label;
class MenuEntry;
class TextBox;
class Timer;
class WallClock;
namespace audio {
class Engine;
}
} // namespace sylvane

namespace sylvane::alarm {

// What the alarm works on: the console's alarm box and clock label, the two menu entries and the
// two timers.
struct AlarmControls {
    TextBox& box;
    Label& clock;
    MenuEntry& on;
    MenuEntry& off;
    Timer& clockTimer; // Timer21
    Timer& checkTimer; // Timer22
};

class Alarm {
  public:
    // The alarm box refuses this as it is typed: soundscape files write the box's text between
    // double quotes, and a file must always load again.
    static constexpr const char* kRefusedInBox = "\"";
    // The words of a soundscape file for the alarm's state.
    static constexpr const char* kOnWord = "ON";
    static constexpr const char* kOffWord = "OFF";

    Alarm(AlarmControls controls, audio::Engine& engine, const WallClock& wallClock);
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;

    void switchOn();  // "Alarm On"
    void switchOff(); // "Alarm Off": also silences a ringing alarm
    bool armed() const { return armed_; }
    // From a soundscape file: the box takes the text; "ON" arms, "OFF" disarms (a ringing sound
    // goes on), any other word leaves the alarm as it is.
    void setFromFile(const std::string& text, const std::string& stateWord);

    // The alarm check runs again if the alarm is armed (start-up calls this where the console
    // has always started its alarm check).
    void resumeChecking();

    void showTime(); // tick of Timer21
    void check();    // tick of Timer22

    // Raised by every check that finds the alarm due (every 20 ms while it rings), so that what
    // may keep it from being heard - an output paused from the desktop or by the sleep timer -
    // can give way.
    Signal<> ringing;

  private:
    void setArmed(bool armed);

    AlarmControls controls_;
    audio::Engine& engine_;
    const WallClock& wallClock_;
    bool armed_ = false;
};

} // namespace sylvane::alarm
