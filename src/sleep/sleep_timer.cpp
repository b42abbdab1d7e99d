// The sleep timer's menu, countdown and level. See sleep_timer.h.
#include "sleep/sleep_timer.h"

#include "sleep/sleep_curve.h"

#include <algorithm>
#include <utility>

namespace sylvane::sleep {

namespace {
constexpr std::int64_t kMinuteMs = 60 * 1000;

// The whole minutes shown for msLeft (above 0): rounded up, so the last minute shows as 1.
std::int64_t minutesShown(std::int64_t msLeft) {
    return (msLeft + kMinuteMs - 1) / kMinuteMs;
}
} // namespace

SleepTimer::SleepTimer(TimerQueue& timers, WindowModel& window, MenuEntry& menu, SleepOutput output)
    : timers_(timers), output_(std::move(output)), timer_(timers.add("SleepTimer", 0, false)) {
    window.addMenuEntry(menu, kSeparatorName, "-");
    submenu_ = &window.addMenuEntry(menu, kMenuName, kCaption);
    for (const SleepChoice& choice : kSleepChoices) {
        MenuEntry& entry = window.addMenuEntry(*submenu_, choice.name, choice.caption);
        entry.clicked.connect([this, minutes = choice.minutes] { choose(minutes); });
    }
    showChoice(0);
    timer_.tick.connect([this] { tick(); });
}

void SleepTimer::choose(int minutes) {
    endsAtMs_.reset();
    if (minutes > 0) endsAtMs_ = timers_.nowMs() + minutes * kMinuteMs;
    showChoice(minutes);
    showCaption();
    wantLevel(1.0f);
    schedule();
}

std::int64_t SleepTimer::msLeft() const {
    return endsAtMs_ ? std::max<std::int64_t>(0, *endsAtMs_ - timers_.nowMs()) : 0;
}

void SleepTimer::outputChanged() {
    if (given_ != wanted_ && !output_.paused()) {
        given_ = wanted_;
        output_.setLevel(given_);
    }
}

// Works from the clock, not from counting ticks: a tick the busy thread merged with the next one
// loses nothing.
void SleepTimer::tick() {
    if (!running()) return;
    const std::int64_t left = msLeft();
    if (left == 0) {
        end();
        return;
    }
    wantLevel(levelAt(left));
    showCaption();
    schedule();
}

// Silent, then paused; the full level it leaves behind waits for the output to play again.
void SleepTimer::end() {
    wantLevel(0.0f);
    output_.pause();
    endsAtMs_.reset();
    showChoice(0);
    showCaption();
    wantLevel(1.0f);
    schedule();
}

void SleepTimer::schedule() {
    if (!running()) {
        timer_.setEnabled(false);
        return;
    }
    const std::int64_t left = msLeft();
    // The next change of the minutes shown; the fade starts on a whole minute, so on one of them.
    std::int64_t wait = left - (minutesShown(left) - 1) * kMinuteMs;
    if (left <= kFadeMs) wait = std::min<std::int64_t>(wait, kFadeStepMs);
    timer_.setInterval(static_cast<int>(std::clamp<std::int64_t>(wait, 1, Timer::kMaxInterval)));
    timer_.setEnabled(true);
}

void SleepTimer::showChoice(int minutes) {
    // The submenu's entries are the choices, in the same order.
    for (std::size_t i = 0; i < kSleepChoices.size(); ++i)
        submenu_->entries()[i]->setChecked(kSleepChoices[i].minutes == minutes);
}

void SleepTimer::showCaption() {
    if (!running()) {
        submenu_->setCaption(kCaption);
        return;
    }
    submenu_->setCaption(std::string(kCaption) + " (" + std::to_string(minutesShown(msLeft())) +
                         " min left)");
}

void SleepTimer::wantLevel(float level) {
    wanted_ = level;
    if (level == given_) return;
    // Down at once; up only while the output plays.
    if (level < given_ || !output_.paused()) {
        given_ = level;
        output_.setLevel(given_);
    }
}

} // namespace sylvane::sleep
