#include "alarm/alarm.h"

#include "audio/catalogue_table.h"
#include "audio/engine.h"
#include "core/label.h"
#include "core/menu_entry.h"
#include "core/text_box.h"
#include "core/time_text.h"
#include "core/timer.h"

namespace sylvane::alarm {

Alarm::Alarm(AlarmControls controls, audio::Engine& engine, const WallClock& wallClock)
    : controls_(controls), engine_(engine), wallClock_(wallClock) {
    controls_.box.refuseTyping(kRefusedInBox);
    controls_.clockTimer.tick.connect([this] { showTime(); });
    controls_.checkTimer.tick.connect([this] { check(); });
    controls_.on.clicked.connect([this] { switchOn(); });
    controls_.off.clicked.connect([this] { switchOff(); });
    resumeChecking();
}

void Alarm::setArmed(bool armed) {
    armed_ = armed;
    controls_.on.setChecked(armed);
    controls_.off.setChecked(!armed);
    // Switching on starts a full interval: the first check comes 20 ms later.
    resumeChecking();
}

void Alarm::resumeChecking() {
    controls_.checkTimer.setEnabled(armed_);
}

void Alarm::switchOn() {
    setArmed(true);
}

void Alarm::switchOff() {
    if (engine_.ready()) engine_.stop(audio::kAlarmEntry);
    setArmed(false);
}

void Alarm::setFromFile(const std::string& text, const std::string& stateWord) {
    controls_.box.setText(text);
    if (stateWord == kOnWord)
        setArmed(true);
    else if (stateWord == kOffWord)
        setArmed(false);
}

void Alarm::showTime() {
    controls_.clock.setCaption(timeText(wallClock_.now()));
}

void Alarm::check() {
    if (!armed_) return;
    // Compared as texts, character code by character code; a text that is the beginning of the
    // other is the smaller. std::string compares its characters as unsigned codes.
    const bool reached = timeText(wallClock_.now()) >= controls_.box.text();
    // Playing a sound that already loops lets it go on.
    if (!reached || !engine_.ready()) return;
    engine_.playLooping(audio::kAlarmEntry);
    ringing.notify();
}

} // namespace sylvane::alarm
