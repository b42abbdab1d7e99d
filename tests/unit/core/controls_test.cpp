// Check boxes and sliders: when their notifications run, and what they refuse.
#include "core/check_box.h"
#include "core/slider.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sylvane {
namespace {

// Records the notifications of a slider as a string: 'c' for a change, 'd' for a drag.
struct SliderProbe {
    explicit SliderProbe(Slider& slider) {
        slider.changed.connect(
            [this, &slider] { log += "c" + std::to_string(slider.value()) + " "; });
        slider.dragged.connect(
            [this, &slider] { log += "d" + std::to_string(slider.value()) + " "; });
    }
    std::string log;
};

Slider frequencySlider(int value) {
    return Slider("HScroll5", {}, SliderRange{0, 2000, 20, 50}, value);
}

TEST(CheckBox, RunsItsChangeOnlyWhenTheValueChanges) {
    struct Case {
        std::vector<int> writes;
        std::vector<int> seen; // the value at each change notification
    };
    const Case cases[] = {
        {{1}, {1}},       {{0}, {}}, // the value it holds
        {{1, 1, 1}, {1}},            // the same value again raises nothing
        {{2, 0}, {2, 0}},            // greyed is a value of its own
        {{3, -1}, {}},               // refused
    };
    for (const Case& c : cases) {
        CheckBox box("Check1", {});
        std::vector<int> seen;
        box.changed.connect([&] { seen.push_back(box.value()); });
        for (int value : c.writes)
            box.setValue(value);
        EXPECT_EQ(seen, c.seen) << ::testing::PrintToString(c.writes);
    }
}

TEST(CheckBox, AClickTicksAClearOrGreyedBoxAndClearsATickedOne) {
    CheckBox box("Check1", {});
    box.userClick();
    EXPECT_EQ(box.value(), 1);
    box.userClick();
    EXPECT_EQ(box.value(), 0);
    box.setValue(2);
    box.userClick();
    EXPECT_EQ(box.value(), 1);
}

TEST(Slider, ProgramWritesRaiseChangeOnlyForANewValueInsideTheRange) {
    struct Case {
        std::vector<int> writes;
        std::string log;
    };
    const Case cases[] = {
        {{2000}, "c2000 "},
        {{0}, ""},             // the value it already holds
        {{300, 300}, "c300 "}, // writing it again raises nothing
        {{2001, -1}, ""},      // outside the range: refused
        {{1999, 2000, 1999}, "c1999 c2000 c1999 "},
    };
    for (const Case& c : cases) {
        Slider slider = frequencySlider(0);
        SliderProbe probe(slider);
        for (int value : c.writes)
            slider.setValue(value);
        EXPECT_EQ(probe.log, c.log) << ::testing::PrintToString(c.writes);
    }
    Slider slider = frequencySlider(0);
    EXPECT_FALSE(slider.setValue(2001));
    EXPECT_EQ(slider.value(), 0);
}

// One thing done to a slider during a drag: the user moves the thumb to a value or lets it go, or
// the toolkit writes a value.
enum class Gesture { Drag, Release, Write };
struct DragStep {
    Gesture gesture;
    int value = 0;
};

TEST(Slider, ADragRaisesDragNotificationsAndAtMostOneChangeWhenItEnds) {
    using enum Gesture;
    struct Case {
        const char* what;
        std::vector<DragStep> steps;
        std::string log;
    };
    const Case cases[] = {
        {"a drag changes once, on release",
         {{Drag, 150}, {Drag, 400}, {Release}},
         "d150 d400 c400 "},
        {"a drag back to the start raises no change",
         {{Drag, 300}, {Drag, 100}, {Release}},
         "d300 d100 "},
        // A toolkit may report the release as a write of the final value, before or after the
        // release; the drag ends once.
        {"a write of the final value before the release",
         {{Drag, 500}, {Write, 500}, {Release}},
         "d500 c500 "},
        {"a write of the final value after the release",
         {{Drag, 500}, {Release}, {Write, 500}},
         "d500 c500 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Slider slider = frequencySlider(100);
        SliderProbe probe(slider);
        for (const DragStep& step : c.steps) {
            if (step.gesture == Drag) {
                slider.userDragTo(step.value);
                EXPECT_EQ(slider.value(), step.value) << "the value follows the thumb";
            } else if (step.gesture == Write) {
                slider.setValue(step.value);
            } else {
                slider.userRelease();
            }
        }
        EXPECT_EQ(probe.log, c.log);
        EXPECT_FALSE(slider.dragging());
    }
}

TEST(Slider, ArrowAndTrackClicksStepAndStopAtTheEnds) {
    Slider slider("HScroll3", {}, SliderRange{-3000, 0, 200, 400}, 0);
    SliderProbe probe(slider);
    slider.userStep(-1, false);
    slider.userStep(-1, true);
    slider.userStep(+1, true);
    slider.userStep(+1, true);  // from -200 a large step would pass 0: it stops there
    slider.userStep(+1, false); // already at the end: nothing
    EXPECT_EQ(probe.log, "c-200 c-600 c-200 c0 ");
}

} // namespace
} // namespace sylvane
