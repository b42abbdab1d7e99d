#include "soundscape/random_scheduler.h"

#include "audio/engine.h"
#include "console/random_sound_table.h"
#include "console/timed_console.h"
#include "core/random_source.h"
#include "core/slider.h"
#include "core/timer.h"
#include "soundscape/spatial_position.h"

#include <algorithm>

namespace sylvane::soundscape {
namespace {

int nextInterval(console::IntervalRule rule, double r, int value) {
    switch (rule) {
    case console::IntervalRule::A:
        return intOf(r * 25) * value + 1;
    case console::IntervalRule::B:
        // A draw of 0 waits one V, as a draw of 1 does: a wait of 0 would leave the timer armed
        // but never ticking, the sound gone for good while its slider says it plays.
        return std::max(intOf(r * 32), 1) * value;
    }
    return 0;
}

} // namespace

void switchEverySoundOff(TimedConsole& console) {
    const auto sounds = console::randomSoundTable();
    for (auto sound = sounds.rbegin(); sound != sounds.rend(); ++sound)
        if (sound->rule == console::IntervalRule::A)
            console.get(Ctl::slider(sound->slider)).setValue(kLastPlayAt);
    for (const console::RandomSoundRow& sound : sounds)
        console.get(Ctl::slider(sound.slider)).setValue(kLastPlayAt);
}

RandomScheduler::RandomScheduler(TimedConsole& console, audio::Engine& engine)
    : console_(console), engine_(engine) {
    for (const console::RandomSoundRow& sound : console::randomSoundTable()) {
        console.get(Ctl::slider(sound.slider)).changed.connect([this, &sound] {
            sliderChanged(sound);
        });
        console.timer(sound.timer).tick.connect([this, &sound] { timerTicked(sound); });
    }
}

void RandomScheduler::sliderChanged(const console::RandomSoundRow& sound) {
    Timer& timer = console_.timer(sound.timer);
    const int value = console_.get(Ctl::slider(sound.slider)).value();
    timer.setEnabled(true);
    timer.setInterval(intOf(console_.random().next() * kFirstWaitSpread) + value);
    if (value >= kOffFrom) timer.setEnabled(false);
}

void RandomScheduler::timerTicked(const console::RandomSoundRow& sound) {
    if (!engine_.ready()) return;
    Timer& timer = console_.timer(sound.timer);
    // While the user holds the thumb the slider's value follows it; the sound keeps the value it
    // had until the release commits the new one.
    const int value = console_.get(Ctl::slider(sound.slider)).committedValue();
    if (value == kLastPlayAt) timer.setEnabled(false);
    timer.setInterval(nextInterval(sound.rule, console_.random().next(), value));
    engine_.playOnce(sound.entry);
    if (sound.spatial) placeInSpace(console_, engine_, sound.entry);
}

} // namespace sylvane::soundscape
