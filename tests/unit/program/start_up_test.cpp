// How the console comes up: locked at creation, unlocked with the engine ready one second later,
// and the "Fatal Error" path with its retries.
#include "console/random_sound_table.h"
#include "support/named_controls.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

namespace sylvane {
namespace {

using testing::ProgramFixture;

// Walks the whole random-sound table and reports true at the first first-bank entry whose timer is
// enabled; second-bank entries are never consulted, and an empty table gives false.
bool anyFirstBankTimerEnabled(Console& console) {
    for (const auto& sound : console::randomSoundTable())
        if (sound.bank == 1 && console.timer(sound.timer).enabled()) return true;
    return false;
}

// Only create() runs and no virtual time passes, so the initialiser has not fired yet and
// everything checked here is the state creation alone leaves behind.
TEST(StartUp, CreationLeavesTheConsoleLockedAndQuiet) {
    ProgramFixture fixture;
    fixture.program->create();
    Console& console = fixture.console();
    // Every random sound in the table starts at the same slider value of 2000 with its timer off,
    // whichever bank it belongs to.
    for (const auto& sound : console::randomSoundTable()) {
        EXPECT_EQ(console.get(Ctl::slider(sound.slider)).value(), 2000) << sound.caption;
        EXPECT_FALSE(console.timer(sound.timer).enabled()) << sound.caption;
    }
    // The first bank's captions are the ones on show at creation, and the second bank's are
    // hidden.
    EXPECT_FALSE(console.get(Ctl::bank2Caption(0)).visible());
    EXPECT_FALSE(testing::randomSound(console, "Clock Chimes").slider.visible());
    EXPECT_TRUE(console.get(Ctl::bank1Caption(0)).visible());
    EXPECT_FALSE(console.get(Ctl::BackgroundVolume).enabled());
    EXPECT_FALSE(console.get(Ctl::RandomVolume).enabled());
    EXPECT_FALSE(testing::randomSound(console, "Cows").slider.enabled());
    EXPECT_TRUE(testing::randomSound(console, "Pour Drink").slider.enabled())
        << "the second bank is only hidden";
    EXPECT_FALSE(console.resumeTimer().enabled());
    EXPECT_FALSE(console.get(Ctl::PresetPanel).visible());
    EXPECT_FALSE(console.get(Ctl::WholePicture).visible());
    ASSERT_TRUE(console.get(Ctl::WholePicture).picture())
        << "the window's own picture, hidden until the picture view";
    EXPECT_EQ(console.get(Ctl::Clock).caption(), "10:30:00");
    ASSERT_TRUE(console.get(Ctl::ScenePicture).picture());
    // Caption colours are compared across the two banks rather than against a fixed colour, so the
    // check holds whatever colour the console uses.
    EXPECT_EQ(console.get(Ctl::bank2Caption(7)).foreColour(),
              console.get(Ctl::bank1Caption(1)).foreColour());
    EXPECT_FALSE(fixture.engine().ready());
}

// The second fixture argument is the device list the output reports, which the Devices list is
// later expected to copy in the same order and with the first entry selected.
TEST(StartUp, OneSecondLaterTheEngineIsReadyAndTheConsoleUnlocked) {
    ProgramFixture fixture({}, {"Default output", "Headphones"});
    fixture.program->create();
    // Advancing 999 ms and then 1 ms pins the boundary: the engine becomes ready exactly at the
    // one-second mark and not a millisecond earlier.
    fixture.time.advanceBy(999);
    EXPECT_FALSE(fixture.engine().ready());
    fixture.time.advanceBy(1);
    Console& console = fixture.console();
    EXPECT_TRUE(fixture.engine().ready());
    EXPECT_FALSE(console.initialiserTimer().enabled());
    EXPECT_TRUE(console.resumeTimer().enabled());
    EXPECT_TRUE(fixture.dialogs.shown.empty());
    EXPECT_EQ(console.get(Ctl::AlarmBox).text(), "00:00");
    EXPECT_EQ(console.get(Ctl::Devices).items(),
              (std::vector<std::string>{"Default output", "Headphones"}));
    EXPECT_EQ(console.get(Ctl::Devices).listIndex(), 0);
    EXPECT_FALSE(console.get(Ctl::Devices).visible());
    EXPECT_TRUE(console.get(Ctl::PresetPanel).visible());
    EXPECT_FALSE(console.get(Ctl::Loud).visible());
    EXPECT_TRUE(console.get(Ctl::Mute).visible());
    EXPECT_FALSE(console.get(Ctl::Return).visible());
    for (const char* name :
         {"scrlVol", "HScroll1", "HScroll3", "HScroll21", "Check1", "Check15", "Command2"})
        EXPECT_TRUE(console.findControl(name)->enabled()) << name;
    EXPECT_TRUE(console.menu(Menu::File).enabled());
    EXPECT_FALSE(anyFirstBankTimerEnabled(console)) << "the resume pass arms them";
}

// Per the test's name, the fixture is built with this file missing, and start-up still fails even
// though no loop or sound ever plays it.
TEST(StartUp, AMissingFileThatNothingPlaysStillFailsWithFatalErrorAndRetriesEverySecond) {
    ProgramFixture fixture({"\\horse1.wav"});
    fixture.createAndStart();
    ASSERT_EQ(fixture.dialogs.shown.size(), 1u);
    EXPECT_EQ(fixture.dialogs.shown[0].title, "Fatal Error");
    EXPECT_EQ(fixture.dialogs.shown[0].text,
              "Unable to initialise DirectSound8, please check drivers.");
    EXPECT_EQ(fixture.dialogs.shown[0].icon, Dialogs::Icon::Critical);
    EXPECT_FALSE(fixture.engine().ready());
    EXPECT_TRUE(fixture.console().initialiserTimer().enabled());
    EXPECT_TRUE(testing::channel(fixture.console(), "Fire Crackling").box.enabled())
        << "unlocked, but without sound";
    // The file is still missing a second later, so the retry fails again and shows a second
    // message.
    fixture.time.advanceBy(1000);
    EXPECT_EQ(fixture.dialogs.shown.size(), 2u);
}

// With an empty device list every attempt fails, and whileShown stands in for a user who keeps
// each message open for 4.5 s.
TEST(StartUp, NoNewAttemptWhileTheMessageIsOpenAndTheNextAFullSecondAfterItIsAnswered) {
    ProgramFixture fixture({}, {});
    std::vector<std::int64_t> shownAt;
    int open = 0;
    // The open counter goes above 1 only if an attempt starts from inside a message that is still
    // showing.
    fixture.dialogs.whileShown = [&] {
        shownAt.push_back(fixture.clock.nowMs());
        ++open;
        ASSERT_EQ(open, 1) << "an attempt started while the previous message was open";
        fixture.time.advanceBy(4500); // the user reads the message for 4.5 s
        --open;
    };
    fixture.program->create();
    // Twelve seconds fits at least two attempts: if the first message appears at time t, it is
    // answered at t+4500 and the next appears at t+5500.
    fixture.time.advanceBy(12'000);
    ASSERT_GE(shownAt.size(), 2u);
    for (size_t i = 1; i < shownAt.size(); ++i)
        EXPECT_EQ(shownAt[i] - (shownAt[i - 1] + 4500), 1000) << "attempt " << i + 1;
}

TEST(StartUp, ClosingWhileFatalErrorIsOpenEndsTheRetries) {
    ProgramFixture fixture({}, {});
    fixture.dialogs.whileShown = [&] {
        // The console is closed only during the first message, so any later message would mean a
        // retry had run after the close.
        if (fixture.dialogs.shown.size() == 1) fixture.windows.close(fixture.console());
    };
    fixture.createAndStart();
    ASSERT_EQ(fixture.dialogs.shown.size(), 1u);
    EXPECT_FALSE(fixture.windows.isOpen(fixture.console()));
    EXPECT_FALSE(fixture.console().initialiserTimer().enabled());
    fixture.time.advanceBy(10'000);
    EXPECT_EQ(fixture.dialogs.shown.size(), 1u) << "no attempt after the close";
}

TEST(StartUp, AClosingWhileTheInitialiserLetsEventsRunStopsIt) {
    ProgramFixture fixture;
    // Due with the initialiser's tick, after it in order: it runs while the initialiser lets
    // pending events run, as a click on the close box would.
    fixture.queue.add("CloseBox", 1000, true).tick.connect([&] {
        if (fixture.windows.isOpen(fixture.console())) fixture.windows.close(fixture.console());
    });
    // The close lands while the initialiser is still running, so it must stop before it either
    // readies the engine or shows "Fatal Error".
    fixture.createAndStart();
    EXPECT_FALSE(fixture.windows.isOpen(fixture.console()));
    EXPECT_TRUE(fixture.dialogs.shown.empty()) << "no \"Fatal Error\" after the close";
    EXPECT_FALSE(fixture.engine().ready());
    EXPECT_FALSE(fixture.output.isOpen());
    EXPECT_FALSE(fixture.console().initialiserTimer().enabled());
}

TEST(StartUp, AFailureFollowedBySuccessEndsReady) {
    ProgramFixture fixture;
    // The first attempt is refused; the empty reason on the next line lets the retry one second
    // later open the output.
    fixture.output.refuseOpening("no sound card");
    fixture.createAndStart();
    EXPECT_EQ(fixture.dialogs.shown.size(), 1u);
    EXPECT_FALSE(fixture.engine().ready());
    fixture.output.refuseOpening("");
    fixture.time.advanceBy(1000);
    EXPECT_TRUE(fixture.engine().ready());
    EXPECT_FALSE(fixture.console().initialiserTimer().enabled());
    // The success adds no message, so the count stays at the one from the failure.
    EXPECT_EQ(fixture.dialogs.shown.size(), 1u);
    EXPECT_EQ(fixture.console().get(Ctl::Devices).items().size(), 1u)
        << "each attempt reads the list afresh";
}

TEST(StartUp, ClosingReleasesWhateverExistsAfterAFailedStart) {
    ProgramFixture fixture({"\\ringin1.wav"});
    fixture.createAndStart();
    ASSERT_FALSE(fixture.engine().ready());
    fixture.program->close();
    // Buffer 1 is checked to show that closing frees what the failed start had already made.
    EXPECT_FALSE(fixture.engine().hasBuffer(1));
    EXPECT_FALSE(fixture.output.isOpen());
    fixture.program->close(); // a second close changes nothing
}

} // namespace
} // namespace sylvane
