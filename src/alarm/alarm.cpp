#include "alarm/alarm.h"

#include "audio/catalogue_table.h"
#include "audio/engine.h"
#include "console/console.h"
#include "core/time_text.h"

namespace sylvane::alarm {

Alarm::Alarm(Console& console, audio::Engine& engine, const WallClock& wallClock)
    : console_(console), engine_(engine), wallClock_(wallClock) {
    console.text1().refuseTyping(kRefusedInBox);
    console.clockTimer().tick.connect([this] { showTime(); });
    console.alarmTimer().tick.connect([this] { check(); });
    console.findMenu("alon")->clicked.connect([this] { switchOn(); });
    console.findMenu("aloff")->clicked.connect([this] { switchOff(); });
    resumeChecking();
}

void Alarm::setArmed(bool armed) {
    armed_ = armed;
    console_.findMenu("alon")->setChecked(armed);
    console_.findMenu("aloff")->setChecked(!armed);
    // Switching on starts a full interval: the first check comes 20 ms later.
    resumeChecking();
}

void Alarm::resumeChecking() {
    console_.alarmTimer().setEnabled(armed_);
}

void Alarm::switchOn() {
    setArmed(true);
}

void Alarm::switchOff() {
    if (engine_.ready()) engine_.stop(audio::kAlarmEntry);
    setArmed(false);
}

void Alarm::setFromFile(const std::string& text, const std::string& stateWord) {
    console_.text1().setText(text);
    if (stateWord == kOnWord)
        setArmed(true);
    else if (stateWord == kOffWord)
        setArmed(false);
}

void Alarm::showTime() {
    console_.clockLabel().setCaption(timeText(wallClock_.now()));
}

void Alarm::check() {
    if (!armed_) return;
    // Compared as texts, character code by character code; a text that is the beginning of the
    // other is the smaller. std::string compares its characters as unsigned codes.
    const bool reached = timeText(wallClock_.now()) >= console_.text1().text();
    // Playing a sound that already loops lets it go on.
    if (!reached || !engine_.ready()) return;
    engine_.playLooping(audio::kAlarmEntry);
    ringing.notify();
}

} // namespace sylvane::alarm
