// The program's folder: the build tree's executable finds its kit beside it, an installed one in
// <prefix>/share/sylvane-lite beside its bin folder.
#include "core/paths.h"
#include "support/temporary_folder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace sylvane {
namespace {

namespace fs = std::filesystem;

TEST(ProgramFolder, IsTheInstalledDataFolderWhenThereIsOneElseTheExecutablesFolder) {
    const testing::TemporaryFolder temporary;
    const fs::path& root = temporary.path();
    fs::create_directories(root / "build/bin");
    fs::create_directories(root / "usr/bin");
    fs::create_directories(root / "usr/share/sylvane-lite");
    // A file where the data folder would be is not a data folder.
    fs::create_directories(root / "odd/bin");
    fs::create_directories(root / "odd/share");
    std::ofstream(root / "odd/share/sylvane-lite") << "not a folder";

    struct Case {
        const char* executableFolder;
        const char* programFolder;
    };
    for (const Case& c : {Case{"build/bin", "build/bin"}, Case{"usr/bin", "usr/share/sylvane-lite"},
                          Case{"odd/bin", "odd/bin"}, Case{"missing/bin", "missing/bin"}})
        EXPECT_EQ(programFolder(root / c.executableFolder), root / c.programFolder)
            << c.executableFolder;
}

TEST(ProgramFolder, OfTheRunningTestIsItsBuildFolder) {
    // The tests run from the build tree, where nothing is installed beside the executable.
    EXPECT_EQ(programFolder(), executableFolder());
    EXPECT_TRUE(fs::exists(executableFolder() / "unit_tests"));
}

} // namespace
} // namespace sylvane
