// The map of own sounds: what it writes it reads back; a damaged line costs its own slot alone,
// with the reason; a missing file is no map, not a problem.
#include "own_sounds/slot_file.h"
#include "support/temporary_folder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace sylvane::own_sounds {
namespace {

bool anySlotBelow58(int entry) {
    return entry >= 1 && entry <= 57 && entry != 9;
}

TEST(OwnSoundSlotFile, WhatIsWrittenReadsBack) {
    sylvane::testing::TemporaryFolder folder;
    const SlotMap written{{1, {"1-0a1b2c3d.wav", "My fire.flac"}},
                          {32, {"32-ffffffff.wav", "Rain\ton the window.mp3"}}};
    ASSERT_TRUE(writeSlotFile(folder.path() / kSlotFileName, written).ok());
    const SlotFileRead read = readSlotFile(folder.path() / kSlotFileName, anySlotBelow58);
    EXPECT_TRUE(read.problems.empty());
    ASSERT_EQ(read.sounds.size(), 2u);
    EXPECT_EQ(read.sounds.at(1), written.at(1));
    // A tab in a name would break the line; it is kept as a space.
    EXPECT_EQ(read.sounds.at(32).name, "Rain on the window.mp3");
}

TEST(OwnSoundSlotFile, ADamagedLineCostsItsOwnSlotAlone) {
    const struct {
        std::string line;
        std::string problem;
    } damaged[] = {
        {"7\t7-1.wav", "three fields"},
        {"seven\t7-1.wav\tRain", "not a slot number"},
        {"7x\t7-1.wav\tRain", "not a slot number"},
        {"9\t9-1.wav\tJungle", "no slot 9"},
        {"58\t58-1.wav\tRain", "no slot 58"},
        {"7\t../../etc/passwd\tRain", "not a file name"},
        {"7\t..\tRain", "not a file name"},
        {"7\t7-1.wav\t", "no name"},
        {"2\t2-2.wav\tAgain", "named twice"},
    };
    for (const auto& bad : damaged) {
        const std::string text = "# comment\n2\t2-1.wav\tSwamp\n\n" + bad.line + "\r\n";
        const SlotFileRead read = parseSlotFile(text, anySlotBelow58);
        ASSERT_EQ(read.problems.size(), 1u) << bad.line;
        EXPECT_NE(read.problems[0].find("line 4"), std::string::npos) << read.problems[0];
        EXPECT_NE(read.problems[0].find(bad.problem), std::string::npos) << read.problems[0];
        ASSERT_EQ(read.sounds.size(), 1u) << bad.line;
        EXPECT_EQ(read.sounds.at(2).storedFile, "2-1.wav");
    }
}

TEST(OwnSoundSlotFile, AMissingFileIsNoMapAndAnUnreadableOneIsAProblem) {
    sylvane::testing::TemporaryFolder folder;
    const SlotFileRead missing = readSlotFile(folder.path() / kSlotFileName, anySlotBelow58);
    EXPECT_TRUE(missing.sounds.empty());
    EXPECT_TRUE(missing.problems.empty());
    std::filesystem::create_directory(folder.path() / kSlotFileName);
    const SlotFileRead folderInstead = readSlotFile(folder.path() / kSlotFileName, anySlotBelow58);
    EXPECT_TRUE(folderInstead.sounds.empty());
    EXPECT_EQ(folderInstead.problems.size(), 1u);
    // And it cannot be replaced: the write fails with its reason.
    const Result<void> written = writeSlotFile(folder.path() / kSlotFileName, {});
    EXPECT_FALSE(written.ok());
    EXPECT_FALSE(written.error().empty());
}

} // namespace
} // namespace sylvane::own_sounds
