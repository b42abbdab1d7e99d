// A day of virtual time with every random sound armed and spatial positions on: every tick comes
// exactly when it was due, every interval and position follows its rule, the random source is
// drawn exactly as the rules say, and no sound ever stops while its slider says it plays.
#include "console/random_sound_table.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

namespace sylvane {
namespace {

using testing::ProgramFixture;

struct SoundLog {
    std::int64_t nextDue = -1;
    long ticks = 0;
    long stalls = 0;
};

TEST(Soak, ADayOfEveryRandomSoundKeepsToItsRules) {
    ProgramFixture fixture;
    fixture.startFully();
    // Rendering a whole day would take minutes; a few frames per step keep the engine's commands
    // flowing, which is all the schedule needs.
    fixture.time.onTimePassing = [&](std::int64_t, std::int64_t) {
        fixture.output.renderFrames(64);
    };
    Console& console = fixture.console();
    console.get(Ctl::Dynamic).setValue(1);

    std::map<int, SoundLog> logs;
    long expectedDraws = 0;
    bool failed = false;
    for (const auto& sound : console::randomSoundTable()) {
        SoundLog& log = logs[sound.timer];
        Timer& timer = console.timer(sound.timer);
        Slider& slider = console.get(Ctl::slider(sound.slider));
        slider.changed.connect([&] {
            ++expectedDraws;
            log.nextDue = fixture.clock.nowMs() + timer.interval();
        });
        timer.tick.connect([&, sound] {
            const auto now = fixture.clock.nowMs();
            if (now != log.nextDue && !failed) {
                failed = true;
                ADD_FAILURE() << timer.name() << " ticked at " << now << ", due at " << log.nextDue;
            }
            ++log.ticks;
            expectedDraws += sound.spatial ? 2 : 1;
            const int value = slider.value();
            const int interval = timer.interval();
            const int multiple =
                sound.rule == console::IntervalRule::A ? (interval - 1) / value : interval / value;
            const int multiples = sound.rule == console::IntervalRule::A ? 25 : 32;
            EXPECT_EQ(interval,
                      multiple * value + (sound.rule == console::IntervalRule::A ? 1 : 0));
            EXPECT_LT(multiple, multiples);
            // A draw of 0 under rule B waits one V, as a draw of 1 does, so no sound stops.
            if (sound.rule == console::IntervalRule::B) {
                EXPECT_GE(multiple, 1);
            }
            const int pan = fixture.engine().pan(sound.entry);
            EXPECT_TRUE(pan >= -3000 && pan <= 1999) << pan;
            log.nextDue = now + interval;
            if (interval == 0) { // stalled: the user moves the slider away and back
                ++log.stalls;
                log.nextDue = -1;
                slider.setValue(value + 20);
                slider.setValue(value);
            }
        });
    }
    const auto drawsBefore = console.random().drawCount();
    for (const auto& sound : console::randomSoundTable())
        console.get(Ctl::slider(sound.slider))
            .setValue(200 + 40 * sound.row + (sound.bank == 2 ? 100 : 0));

    for (int hour = 0; hour < 24 && !failed; ++hour)
        fixture.time.advanceBy(3'600'000);

    EXPECT_EQ(long(console.random().drawCount() - drawsBefore), expectedDraws);
    for (const auto& sound : console::randomSoundTable()) {
        const SoundLog& log = logs[sound.timer];
        const int value = console.get(Ctl::slider(sound.slider)).value();
        // Mean intervals: rule A (0 + 1 + ... + 24) / 25 * V + 1 = 12 V + 1; rule B
        // (1 + 1 + 2 + ... + 31) / 32 * V = 497 / 32 V, about 15.53 V.
        const double meanInterval =
            sound.rule == console::IntervalRule::A ? 12.0 * value + 1 : 497.0 / 32.0 * value;
        const double expected = 86'400'000.0 / meanInterval;
        EXPECT_NEAR(log.ticks, expected, expected * 0.05) << console.timer(sound.timer).name();
        EXPECT_EQ(log.stalls, 0) << console.timer(sound.timer).name();
    }
}

} // namespace
} // namespace sylvane
