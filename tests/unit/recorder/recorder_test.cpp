// The recorder window: its buttons through the Fresh, Recording and Stopped states with the device
// commands each step sends, the size display and the mode line from the device's replies, the
// elapsed time on the program's clock, and the timers that poll only while the window is open.
#include "recorder/display_texts.h"
#include "recorder_fixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace sylvane {
namespace {

using testing::RecorderFixture;
using Commands = std::vector<std::string>;

const Commands kOpenCommands = {"close all", "open new type waveaudio alias capture"};
const Commands kRecordCommands = {"seek capture to start", "set capture samplespersec 44100",
                                  "set capture bitspersample 8", "set capture channels 2",
                                  "record capture"};

// Record, Stop, Play, Save, Reset and Help: enabled or not.
struct Buttons {
    bool record, stop, play, save, reset, help;
    friend bool operator==(const Buttons&, const Buttons&) = default;
};
constexpr Buttons kFresh{true, false, false, false, false, true};
constexpr Buttons kRecording{true, true, false, false, false, true};
constexpr Buttons kStopped{true, true, true, true, true, true};
constexpr Buttons kRecordingAgain{true, true, false, true, true, true}; // Save, Reset as before

Buttons buttonsOf(recorder::RecorderWindow& window) {
    return {window.recordButton().enabled(), window.stopButton().enabled(),
            window.playButton().enabled(),   window.saveButton().enabled(),
            window.resetButton().enabled(),  window.helpButton().enabled()};
}

Commands concat(Commands first, const Commands& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(Recorder, ButtonsFollowTheStatesAndEachStepSendsItsCommands) {
    RecorderFixture fixture;
    auto& window = fixture.window();
    struct Step {
        const char* what;
        std::function<void()> press;
        Buttons after;
        Commands sent;
    };
    const std::vector<Step> steps = {
        {"open", [&] { fixture.recorder.open(); }, kFresh, kOpenCommands},
        {"Record", [&] { window.recordButton().userClick(); }, kRecording, kRecordCommands},
        {"Stop", [&] { window.stopButton().userClick(); }, kStopped, {"stop capture"}},
        {"Play", [&] { window.playButton().userClick(); }, kStopped, {"play capture from 0"}},
        {"Stop after Play", [&] { window.stopButton().userClick(); }, kStopped, {"stop capture"}},
        {"Record again", [&] { window.recordButton().userClick(); }, kRecordingAgain,
         kRecordCommands},
        {"Record during a take", [&] { window.recordButton().userClick(); }, kRecordingAgain,
         kRecordCommands},
        {"Stop", [&] { window.stopButton().userClick(); }, kStopped, {"stop capture"}},
        {"Reset", [&] { window.resetButton().userClick(); }, kFresh,
         concat({"close capture"}, kOpenCommands)},
        // Fresh: only Record answers a click.
        {"Stop, Play, Save, Reset while Fresh",
         [&] {
             for (Button* button : {&window.stopButton(), &window.playButton(),
                                    &window.saveButton(), &window.resetButton()})
                 button->userClick();
         },
         kFresh,
         {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.press();
        fixture.time.advanceBy(700); // the polls run in between, and are left out below
        EXPECT_EQ(buttonsOf(window), step.after);
        EXPECT_EQ(fixture.device.takeSteps(), step.sent);
    }
    EXPECT_TRUE(fixture.windows.isOpen(window));
    EXPECT_FALSE(fixture.windows.isOpen(fixture.recorder.saveDialog()));
}

TEST(Recorder, TheSizeDisplayAndModeLineShowWhatTheDeviceReplies) {
    RecorderFixture fixture;
    auto& window = fixture.window();
    fixture.recorder.open();
    EXPECT_EQ(window.sizeDisplay().caption(), "");
    fixture.time.advanceBy(19);
    EXPECT_EQ(window.sizeDisplay().caption(), "MBytes :  0\r\nChannels : 2 (stereo)\r\n");
    EXPECT_EQ(window.elapsedBox().text(), "");
    fixture.time.advanceBy(481);
    EXPECT_EQ(window.modeLine().caption(), " stopped");

    // Recorded at t = 514 ms, so a poll of the size (every 19 ms from the opening) falls exactly
    // 30 s later, at t = 30 514 ms.
    fixture.time.advanceBy(14);
    window.recordButton().userClick();
    fixture.time.advanceBy(30'000);
    EXPECT_EQ(window.sizeDisplay().caption(), "MBytes :  2.646\r\nChannels : 2 (stereo)\r\n");
    EXPECT_EQ(window.modeLine().caption(), " recording");
    // One second more, 88 200 bytes more.
    fixture.time.advanceBy(1000);
    window.stopButton().userClick();
    fixture.time.advanceBy(500);
    EXPECT_EQ(window.sizeDisplay().caption(), "MBytes :  2.7342\r\nChannels : 2 (stereo)\r\n");
    EXPECT_EQ(window.modeLine().caption(), " stopped");
}

TEST(Recorder, TheElapsedTimeCountsFromTheLastRecord) {
    RecorderFixture fixture;
    auto& window = fixture.window();
    fixture.recorder.open();
    fixture.time.advanceBy(3000);
    window.recordButton().userClick();
    EXPECT_EQ(window.elapsedBox().text(), "00:00:00");
    fixture.time.advanceBy(4000);
    EXPECT_EQ(window.elapsedBox().text(), "00:00:04");

    // Record again during the take: the count starts afresh.
    window.recordButton().userClick();
    EXPECT_EQ(window.elapsedBox().text(), "00:00:00");
    fixture.time.advanceBy(10'000);
    window.stopButton().userClick();
    EXPECT_EQ(window.elapsedBox().text(), "00:00:10");
    fixture.time.advanceBy(5000);
    EXPECT_EQ(window.elapsedBox().text(), "00:00:10"); // Stop ends the count

    // Stop again to end a playback: the time since the last Record, longer than the take.
    window.playButton().userClick();
    fixture.time.advanceBy(7500);
    window.stopButton().userClick();
    EXPECT_EQ(window.elapsedBox().text(), "00:00:22");

    window.resetButton().userClick();
    EXPECT_EQ(window.elapsedBox().text(), "00:00:00");
    fixture.time.advanceBy(5000);
    EXPECT_EQ(window.elapsedBox().text(), "00:00:00");
    EXPECT_EQ(buttonsOf(window), kFresh);
}

TEST(Recorder, PollsOnlyWhileOpenAndAClosedWindowOpensFreshWithANewDevice) {
    RecorderFixture fixture;
    auto& window = fixture.window();
    fixture.time.advanceBy(2000);
    EXPECT_TRUE(fixture.device.commands.empty());

    fixture.recorder.open();
    window.recordButton().userClick();
    fixture.time.advanceBy(1000);
    // Opening an open window only brings it to the front: the take goes on.
    fixture.device.commands.clear();
    fixture.recorder.open();
    EXPECT_EQ(fixture.windows.shown, (std::vector<std::string>{"Form8", "Form8"}));
    EXPECT_EQ(fixture.device.takeSteps(), Commands{});

    fixture.windows.close(window);
    EXPECT_EQ(fixture.device.takeSteps(), Commands{"close capture"});
    fixture.time.advanceBy(5000);
    EXPECT_TRUE(fixture.device.commands.empty());

    fixture.recorder.open();
    EXPECT_EQ(fixture.device.takeSteps(), kOpenCommands);
    EXPECT_EQ(buttonsOf(window), kFresh);
    EXPECT_EQ(window.elapsedBox().text(), "");
    fixture.time.advanceBy(19);
    EXPECT_EQ(window.sizeDisplay().caption(), "MBytes :  0\r\nChannels : 2 (stereo)\r\n");
}

TEST(Recorder, WithoutACaptureDeviceTheWindowStillWorks) {
    RecorderFixture fixture(false);
    auto& window = fixture.window();
    fixture.openAndRecordFor(2000);
    window.playButton().userClick();
    EXPECT_EQ(window.sizeDisplay().caption(), "MBytes :  0\r\nChannels : 2 (stereo)\r\n");
    EXPECT_EQ(window.modeLine().caption(), " ");
    EXPECT_EQ(window.elapsedBox().text(), "00:00:02");
    EXPECT_EQ(buttonsOf(window), kStopped);
}

TEST(RecorderTexts, SizeDisplayAndElapsedTime) {
    const auto size = [](std::string_view reply) {
        const std::string text = recorder::sizeDisplayText(reply);
        return text.substr(0, text.find("\r\n"));
    };
    const std::vector<std::pair<std::string_view, std::string>> sizes = {
        {"0", "MBytes :  0"},
        {"88200", "MBytes :  0.0882"},
        {"2646000", "MBytes :  2.646"},
        {"1", "MBytes :  0.000001"},
        {"3000000", "MBytes :  3"},
        {"317520000", "MBytes :  317.52"},
        {"", "MBytes :  0"},     // no device
        {"busy", "MBytes :  0"}, // no number
        {"42 bytes", "MBytes :  0.000042"},
        {"99999999999999999999999", "MBytes :  0"}, // more than any number holds
    };
    for (const auto& [reply, line] : sizes)
        EXPECT_EQ(size(reply), line) << "reply \"" << reply << "\"";
    EXPECT_EQ(recorder::sizeDisplayText("5").substr(size("5").size()),
              "\r\nChannels : 2 (stereo)\r\n");

    const std::vector<std::pair<std::int64_t, std::string>> times = {
        {0, "00:00:00"},          {999, "00:00:00"},
        {1000, "00:00:01"},       {3'599'000, "00:59:59"},
        {3'600'000, "01:00:00"},  {86'399'999, "23:59:59"},
        {86'400'000, "00:00:00"}, {25 * 3'600'000 + 62'000, "01:01:02"}, // whole days dropped
    };
    for (const auto& [ms, text] : times)
        EXPECT_EQ(recorder::elapsedText(ms), text) << ms << " ms";
}

} // namespace
} // namespace sylvane
