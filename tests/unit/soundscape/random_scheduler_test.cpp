// The random-sound scheduler on virtual time: slider changes arm and disarm the timers, ticks play
// the sounds and draw the next interval by their rule, stalls, and the spatial positions.
#include "console/random_sound_table.h"
#include "support/named_controls.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>
#include <map>

namespace sylvane {
namespace {

using testing::ProgramFixture;
using testing::randomSound;

class RandomSchedulerTest : public ::testing::Test {
  protected:
    RandomSchedulerTest() { fixture.startFully(); }

    // Counts the plays of a row: ticks while the engine is ready, at which the scheduler plays.
    int& countPlays(Timer& timer) {
        auto& count = plays[&timer];
        timer.tick.connect([this, &count] {
            if (fixture.engine().ready()) ++count;
        });
        return count;
    }

    ProgramFixture fixture;
    Console& console = fixture.console();
    std::map<const Timer*, int> plays;
};

TEST_F(RandomSchedulerTest, ASliderChangeArmsTheFirstPlayWithinFourSeconds) {
    struct Case {
        const char* sound;
        int value;
        bool armed;
    };
    for (const Case& c :
         {Case{"Thunder", 1800, true}, Case{"Thunder", 1998, true}, Case{"Thunder", 1999, false},
          Case{"Thunder", 2000, false}, Case{"Rooster", 20, true}, Case{"Fire", 0, true}}) {
        const auto sound = randomSound(console, c.sound);
        sound.slider.setValue(c.value == 2000 ? 1000 : 2000);
        sound.slider.setValue(c.value);
        EXPECT_EQ(sound.timer.enabled(), c.armed) << c.value;
        EXPECT_GE(sound.timer.interval(), c.value) << c.value;
        EXPECT_LE(sound.timer.interval(), c.value + 3999) << c.value;
    }
    EXPECT_FALSE(randomSound(console, "Rooster").slider.setValue(0))
        << "Rooster cannot go below 20";
}

TEST_F(RandomSchedulerTest, RuleBAtZeroPlaysOnceThenStallsUntilTheSliderChanges) {
    const auto crickets = randomSound(console, "Night Crickets"); // rule B
    int& plays = countPlays(crickets.timer);
    crickets.slider.setValue(0);
    fixture.time.advanceBy(4000);
    EXPECT_LE(plays, 1);
    EXPECT_TRUE(crickets.timer.enabled()) << "stalled, not off";
    EXPECT_EQ(crickets.timer.interval(), 0);
    const int before = plays;
    crickets.slider.setValue(0); // the same value wakes nothing
    fixture.time.advanceBy(60'000);
    EXPECT_EQ(plays, before);
    crickets.slider.setValue(20);
    crickets.slider.setValue(0);
    fixture.time.advanceBy(4000);
    EXPECT_LE(plays, before + 1);
    EXPECT_GE(plays, 1);
}

TEST_F(RandomSchedulerTest, RuleAAtZeroPlaysBackToBack) {
    const auto fire = randomSound(console, "Fire"); // rule A
    int& plays = countPlays(fire.timer);
    fire.slider.setValue(0);
    fixture.time.advanceBy(5000);
    const int afterFirst = plays;
    fixture.time.advanceBy(1000);
    EXPECT_EQ(fire.timer.interval(), 1);
    EXPECT_EQ(plays - afterFirst, 1000) << "a tick every millisecond";
    EXPECT_TRUE(fixture.engine().isPlaying(fire.entry));
}

TEST_F(RandomSchedulerTest, WhileTheThumbIsHeldTicksKeepTheValueFromBeforeTheDrag) {
    const auto thunder = randomSound(console, "Thunder");
    thunder.slider.setValue(1000);
    fixture.time.advanceBy(5000);
    ASSERT_TRUE(thunder.timer.armed());
    int& plays = countPlays(thunder.timer);
    // Held at "Rare" for a while and brought back where it was: nothing has changed.
    thunder.slider.userDragTo(2000);
    fixture.time.advanceBy(120'000);
    EXPECT_GT(plays, 1) << "the held thumb is not a value yet";
    thunder.slider.userDragTo(1000);
    thunder.slider.userRelease();
    const int before = plays;
    fixture.time.advanceBy(120'000);
    EXPECT_GT(plays, before) << "released where it started: the sound goes on";
    // Released at "Rare": now it is off.
    thunder.slider.userDragTo(2000);
    thunder.slider.userRelease();
    EXPECT_FALSE(thunder.timer.enabled());
}

TEST(RandomScheduler, TicksBeforeTheEngineIsReadyDoNothingAndStayArmed) {
    ProgramFixture early;
    early.program->create();
    const auto crowSound = randomSound(early.console(), "Crow");
    crowSound.slider.setValue(300); // bank 2 is armed at once (a settings file may do so)
    Timer& crow = crowSound.timer;
    crow.setInterval(100); // a first wait short enough to fall due before the engine is ready
    const auto draws = early.console().random().drawCount();
    early.time.advanceBy(950);
    EXPECT_TRUE(crow.enabled());
    EXPECT_EQ(crow.interval(), 100) << "an early tick draws no new interval";
    EXPECT_EQ(early.console().random().drawCount(), draws);
    early.time.advanceBy(200); // the tick due at 1000 comes before the initialiser's, at 1100 after
    EXPECT_TRUE(early.engine().ready());
    EXPECT_EQ(crow.interval() % 300, 0)
        << "the first tick after loading plays and draws by its rule";
    EXPECT_EQ(early.console().random().drawCount(), draws + 1);
}

TEST_F(RandomSchedulerTest, TheHiddenBankKeepsSounding) {
    const auto thunder = randomSound(console, "Thunder");
    int& plays = countPlays(thunder.timer);
    thunder.slider.setValue(100);
    console.get(Ctl::Bank2).click(); // bank 2 on show
    EXPECT_FALSE(thunder.slider.visible());
    fixture.time.advanceBy(60'000);
    EXPECT_GT(plays, 3);
}

TEST_F(RandomSchedulerTest, IntervalsFollowTheirRuleUniformly) {
    // Every tick draws k = Int(r * n): rule A waits k * V + 1, rule B waits k * V but one V for a
    // draw of 0, as for a draw of 1. Count which multiple of V each tick waited.
    struct Case {
        const char* sound;
        int draws, extra;
        bool zeroWaitsOne;
    };
    for (const Case& c : {Case{"Crickets", 25, 1, false}, Case{"Sparrow", 32, 0, true}}) {
        std::vector<int> seen(static_cast<size_t>(c.draws), 0);
        const int value = 40;
        const auto sound = randomSound(console, c.sound);
        Timer& timer = sound.timer;
        timer.tick.connect([&] {
            const int k = (timer.interval() - c.extra) / value;
            ASSERT_EQ(k * value + c.extra, timer.interval());
            ASSERT_LT(k, c.draws);
            ASSERT_TRUE(k > 0 || !c.zeroWaitsOne) << "a draw of 0 stalled " << c.sound;
            ++seen[static_cast<size_t>(k)];
        });
        sound.slider.setValue(value);
        fixture.time.advanceBy(3'600'000);
        int total = 0;
        for (int count : seen)
            total += count;
        ASSERT_GT(total, 3000);
        double chiSquare = 0;
        for (int k = c.zeroWaitsOne ? 1 : 0; k < c.draws; ++k) {
            const int weight = c.zeroWaitsOne && k == 1 ? 2 : 1;
            const double expected = double(total) * weight / c.draws;
            const double count = seen[static_cast<size_t>(k)];
            chiSquare += (count - expected) * (count - expected) / expected;
        }
        // 99.9th percentile of chi-square with 24 or 30 degrees of freedom is below 60.
        EXPECT_LT(chiSquare, 60) << c.sound;
        EXPECT_TRUE(timer.enabled()) << c.sound;
        sound.slider.setValue(2000);
    }
}

TEST_F(RandomSchedulerTest, SpatialPositionsSpreadEvenlyFromMinus3000To1999) {
    console.get(Ctl::Dynamic).setValue(1);
    std::vector<int> buckets(50, 0);
    int plays = 0;
    const auto drink = randomSound(console, "Pour Drink");
    Timer& timer = drink.timer;
    timer.tick.connect([&] {
        const int pan = fixture.engine().pan(drink.entry);
        ASSERT_GE(pan, -3000);
        ASSERT_LE(pan, 1999);
        ++buckets[static_cast<size_t>((pan + 3000) / 100)];
        ++plays;
        if (timer.interval() == 0) { // stalled: wake it the way a user would
            drink.slider.setValue(40);
            drink.slider.setValue(20);
        }
    });
    drink.slider.setValue(20);
    fixture.time.advanceBy(2 * 3'600'000);
    ASSERT_GT(plays, 15'000);
    for (int count : buckets)
        EXPECT_NEAR(count, plays / 50.0, plays / 50.0 * 0.25);
}

TEST_F(RandomSchedulerTest, RowsWithoutAPositionAndTheOptionOffStayWhereTheyAre) {
    const auto sparrow = randomSound(console, "Sparrow"); // takes no position
    const auto carHorn = randomSound(console, "Car Horn");
    sparrow.slider.setValue(100);
    carHorn.slider.setValue(100);
    fixture.time.advanceBy(60'000);
    EXPECT_EQ(fixture.engine().pan(carHorn.entry), 0) << "option never ticked: centre";
    console.get(Ctl::Dynamic).setValue(1);
    fixture.time.advanceBy(60'000);
    EXPECT_EQ(fixture.engine().pan(sparrow.entry), 0);
    const int placed = fixture.engine().pan(carHorn.entry);
    console.get(Ctl::Dynamic).setValue(0);
    fixture.time.advanceBy(60'000);
    EXPECT_EQ(fixture.engine().pan(carHorn.entry), placed)
        << "clearing the option keeps the last position";
}

TEST_F(RandomSchedulerTest, EachTickDrawsTheIntervalThenThePosition) {
    console.get(Ctl::Dynamic).setValue(1);
    const auto carHorn = randomSound(console, "Car Horn");
    carHorn.slider.setValue(100);
    Timer& timer = carHorn.timer;
    const auto drawsBefore = console.random().drawCount();
    int ticks = 0;
    timer.tick.connect([&] { ++ticks; });
    fixture.time.advanceBy(20'000);
    ASSERT_GT(ticks, 0);
    EXPECT_EQ(console.random().drawCount() - drawsBefore, 2u * ticks);
    // Replaying the same draws by hand gives the same interval and position.
    RandomSource replay;
    while (replay.drawCount() < console.random().drawCount() - 2)
        replay.next();
    const int interval = intOf(replay.next() * 32) * 100;
    const int pan = intOf(replay.next() * 5000) - 3000;
    EXPECT_EQ(timer.interval(), interval);
    EXPECT_EQ(fixture.engine().pan(carHorn.entry), pan);
}

} // namespace
} // namespace sylvane
