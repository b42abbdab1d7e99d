// The console's layout, the random-sound and channel tables and the sound catalogue describe the
// same controls and sounds from different sides; where they meet they must agree, or a slider
// would drive the wrong timer, a box would loop a one-shot, or a sound would be loaded and never
// played.
#include "audio/catalogue_table.h"
#include "console/channel_table.h"
#include "console/console.h"
#include "console/console_design.h"
#include "console/random_sound_table.h"
#include "core/clock.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace sylvane {
namespace {

TEST(ConsoleTables, EveryRandomSoundHasItsRowSliderTimerAndAOneShotOfItsOwn) {
    VirtualClock clock;
    TimerQueue queue{clock};
    Console console{queue};
    std::set<std::pair<int, int>> places;
    std::set<int> sliders, timers, entries;
    for (const auto& sound : console::randomSoundTable()) {
        SCOPED_TRACE(std::string(sound.caption));
        EXPECT_TRUE(places.insert({sound.bank, sound.row}).second);
        EXPECT_TRUE(sliders.insert(sound.slider).second);
        EXPECT_TRUE(timers.insert(sound.timer).second);
        EXPECT_TRUE(entries.insert(sound.entry).second);
        EXPECT_EQ(&console::randomSound(sound.bank, sound.row), &sound);

        const Slider& slider = console.get(Ctl::slider(sound.slider));
        EXPECT_EQ(slider.place(), design::randomSliderPlace(sound.row));
        EXPECT_EQ(slider.minimum(), sound.sliderMinimum);
        EXPECT_EQ(slider.maximum(), 2000);
        const Label& label = sound.bank == 1 ? console.get(Ctl::bank1Caption(sound.row))
                                             : console.get(Ctl::bank2Caption(sound.row));
        EXPECT_EQ(label.caption(), sound.caption);
        EXPECT_EQ(console.timer(sound.timer).interval(), 0);
        EXPECT_EQ(audio::catalogueEntry(sound.entry).mode, audio::PlayMode::Once);
    }
    EXPECT_EQ(places.size(), 40u);
    EXPECT_EQ(*places.begin(), std::make_pair(1, 0));
    EXPECT_EQ(*places.rbegin(), std::make_pair(2, 19));

    // Every slider of the console is a random sound's or a volume slider of the design rows.
    std::set<std::string> volumeSliders;
    for (const auto& [id, row] : design::consoleRows())
        if (row.kind == Control::Kind::Slider && row.range.minimum == design::kVolumeRange.minimum)
            volumeSliders.insert(std::string(row.name));
    for (const Control* control : console.controls()) {
        if (control->kind() != Control::Kind::Slider) continue;
        const bool random = std::any_of(sliders.begin(), sliders.end(), [&](int n) {
            return control->name() == "HScroll" + std::to_string(n);
        });
        EXPECT_NE(random, volumeSliders.contains(control->name())) << control->name();
    }
}

TEST(ConsoleTables, TheCatalogueHoldsExactlyTheLoopsAndOneShotsThatArePlayed) {
    std::map<int, int> loopsOf, oneShotsOf; // entry -> how many controls play it
    for (const auto& channel : console::channelTable())
        ++loopsOf[channel.loopEntry];
    for (const auto& sound : console::randomSoundTable())
        ++oneShotsOf[sound.entry];
    for (const auto& entry : audio::catalogue()) {
        SCOPED_TRACE("entry " + std::to_string(entry.number));
        const int loops = loopsOf[entry.number], oneShots = oneShotsOf[entry.number];
        switch (entry.mode) {
        case audio::PlayMode::Loop:
            // The alarm loops the last entry; every other loop belongs to a channel.
            EXPECT_EQ(loops > 0, entry.number != audio::kAlarmEntry);
            EXPECT_EQ(oneShots, 0);
            break;
        case audio::PlayMode::Once:
            EXPECT_EQ(oneShots, 1);
            EXPECT_EQ(loops, 0);
            break;
        case audio::PlayMode::Never:
            EXPECT_EQ(loops + oneShots, 0);
            break;
        }
    }
    // Brook and Heavy Rain share one loop; every other channel has its own.
    std::set<int> loops;
    for (const auto& channel : console::channelTable())
        loops.insert(channel.loopEntry);
    EXPECT_EQ(loops.size(), 14u);
    EXPECT_EQ(console::channelTable()[11].loopEntry, console::channelTable()[14].loopEntry);
}

} // namespace
} // namespace sylvane
