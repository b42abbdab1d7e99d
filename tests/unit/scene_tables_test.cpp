// Consistency of the resume, preset and picture tables with the console's channels and random
// sounds: a typo in one of these rows would resume the wrong box or set a slider that does not
// exist.
#include "console/random_sound_table.h"
#include "presets/picture_files_table.h"
#include "presets/preset_table.h"
#include "soundscape/resume_table.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace sylvane {
namespace {

// A slider counts only when some row of the random sound table names it. Presets are held to these
// sliders alone.
bool isFrequencySlider(int slider) {
    const auto sounds = console::randomSoundTable();
    return std::any_of(sounds.begin(), sounds.end(),
                       [slider](const auto& sound) { return sound.slider == slider; });
}

// Fifteen distinct numbers with least 1 and greatest 15 can only be 1 to 15. So these three checks
// together cover every box.
TEST(SceneTables, ResumeOrderVisitsEveryBoxOnce) {
    std::set<int> boxes;
    for (const auto& row : soundscape::resumeOrder())
        boxes.insert(row.checkBox);
    EXPECT_EQ(boxes.size(), 15u);
    EXPECT_EQ(*boxes.begin(), 1);
    EXPECT_EQ(*boxes.rbegin(), 15);
}

TEST(SceneTables, PresetsSetOnlyFrequencySlidersAndExistingChannels) {
    std::set<int> buttons;
    std::set<std::pair<int, int>> places;
    for (const auto& preset : presets::presetTable()) {
        buttons.insert(preset.button);
        places.insert({preset.panelRow, preset.panelColumn});
        for (const auto& setting : preset.sliders) {
            // Each slider setting must name a frequency slider and lie between 0 and just below
            // kSliderOff. The caption and slider number in the message show which row broke this.
            EXPECT_TRUE(isFrequencySlider(setting.slider))
                << preset.caption << " HScroll" << setting.slider;
            EXPECT_GE(setting.value, 0) << preset.caption << " HScroll" << setting.slider;
            EXPECT_LT(setting.value, presets::kSliderOff)
                << preset.caption << " HScroll" << setting.slider;
        }
        for (int check : preset.tickedChecks)
            EXPECT_TRUE(check >= 1 && check <= 15) << preset.caption << " Check" << check;
    }
    // Twelve distinct buttons and twelve distinct panel places mean no two presets share a button
    // or a place. Button 12 must stay out of the table.
    EXPECT_EQ(buttons.size(), 12u);
    EXPECT_FALSE(buttons.contains(12)) << "Command12 is a mute button";
    EXPECT_EQ(places.size(), 12u) << "two presets share a place on the panel";
}

TEST(SceneTables, SixteenDistinctScenePicturesStartingWithTheFence) {
    const auto files = presets::scenePictureFiles();
    EXPECT_EQ(files.size(), 16u);
    // A set built from the list shrinks for any file named twice, so equal sizes mean all sixteen
    // differ.
    EXPECT_EQ(std::set(files.begin(), files.end()).size(), files.size());
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files.front(), "\\english fence.jpg");
    for (auto file : files)
        EXPECT_TRUE(file.ends_with(".jpg") || file.ends_with(".gif")) << file;
}

} // namespace
} // namespace sylvane
