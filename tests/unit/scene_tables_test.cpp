// Consistency of the channel, resume, preset and picture tables with each other and with the sound
// catalogue: a typo in one of these rows would play the wrong loop or set a slider that does not
// exist.
#include "audio/catalogue_table.h"
#include "console/channel_table.h"
#include "presets/picture_files_table.h"
#include "presets/preset_table.h"
#include "soundscape/resume_table.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace sylvane {
namespace {

bool isFrequencySlider(int slider) {
    return (slider >= 1 && slider <= 42) && slider != 3 && slider != 22;
}

TEST(SceneTables, EveryChannelLoopsACatalogueLoopPlayedByItsBox) {
    ASSERT_EQ(console::channelTable().size(), 15u);
    for (const auto& row : console::channelTable()) {
        const auto& entry = audio::catalogueEntry(row.loopEntry);
        EXPECT_EQ(entry.mode, audio::PlayMode::Loop) << "Check" << row.checkBox;
        // Check15 "Heavy Rain" borrows the buffer that the catalogue assigns to Check12.
        const std::string box = "Check" + std::to_string(row.checkBox == 15 ? 12 : row.checkBox);
        EXPECT_EQ(entry.playedBy, box) << "Check" << row.checkBox;
        if (row.checkBox != 15) EXPECT_EQ(entry.caption, row.caption) << "Check" << row.checkBox;
    }
}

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
            EXPECT_TRUE(isFrequencySlider(setting.slider))
                << preset.caption << " HScroll" << setting.slider;
            EXPECT_GE(setting.value, 0) << preset.caption << " HScroll" << setting.slider;
            EXPECT_LT(setting.value, presets::kSliderOff)
                << preset.caption << " HScroll" << setting.slider;
        }
        for (int check : preset.tickedChecks)
            EXPECT_TRUE(check >= 1 && check <= 15) << preset.caption << " Check" << check;
    }
    EXPECT_EQ(buttons.size(), 12u);
    EXPECT_FALSE(buttons.contains(12)) << "Command12 is a mute button";
    EXPECT_EQ(places.size(), 12u) << "two presets share a place on the panel";
}

TEST(SceneTables, SixteenDistinctScenePicturesStartingWithTheFence) {
    const auto files = presets::scenePictureFiles();
    EXPECT_EQ(files.size(), 16u);
    EXPECT_EQ(std::set(files.begin(), files.end()).size(), files.size());
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files.front(), "\\english fence.jpg");
    for (auto file : files)
        EXPECT_TRUE(file.ends_with(".jpg") || file.ends_with(".gif")) << file;
}

} // namespace
} // namespace sylvane
