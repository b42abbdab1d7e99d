// Replacing a file atomically: the new contents arrive whole, a failed write leaves the old file
// and no temporary file, and a writer killed at any moment leaves the old file or the new one.
#include "core/atomic_file.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace sylvane {
namespace {

namespace fs = std::filesystem;

struct TemporaryFolder {
    fs::path path = fs::temp_directory_path() /
                    ("sylvane-atomic-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TemporaryFolder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TemporaryFolder() { fs::remove_all(path); }
};

std::string contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int filesIn(const fs::path& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++count;
    return count;
}

TEST(AtomicFile, ReplacesTheOldContentsAndLeavesNoTemporaryFile) {
    TemporaryFolder folder;
    const fs::path file = folder.path / "settings.txt";
    ASSERT_TRUE(replaceFileAtomically(file, "first\r\n").ok());
    ASSERT_TRUE(replaceFileAtomically(file, "second\r\n").ok());
    EXPECT_EQ(contentsOf(file), "second\r\n");
    EXPECT_EQ(filesIn(folder.path), 1);
}

TEST(AtomicFile, AFailedWriteSaysWhyAndLeavesTheOldFile) {
    TemporaryFolder folder;
    const fs::path file = folder.path / "settings.txt";
    ASSERT_TRUE(replaceFileAtomically(file, "old\r\n").ok());
    // A folder in place of the file: the rename fails after the temporary file was written.
    const fs::path blocked = folder.path / "blocked";
    fs::create_directories(blocked / "inside");
    const auto overFolder = replaceFileAtomically(blocked, "new\r\n");
    EXPECT_FALSE(overFolder.ok());
    EXPECT_FALSE(overFolder.error().empty());
    const auto noFolder = replaceFileAtomically(folder.path / "missing" / "settings.txt", "new");
    EXPECT_FALSE(noFolder.ok());
    EXPECT_EQ(noFolder.error(), "No such file or directory");
    EXPECT_EQ(contentsOf(file), "old\r\n");
    EXPECT_EQ(filesIn(folder.path), 2); // the file and the folder; no temporary file left
}

TEST(AtomicFile, ASymbolicLinkStaysALinkAndTheFileItLeadsToIsReplaced) {
    TemporaryFolder folder;
    fs::create_directories(folder.path / "real");
    const fs::path real = folder.path / "real" / "settings.txt";
    ASSERT_TRUE(replaceFileAtomically(real, "old\r\n").ok());
    // A relative link to an absolute link to the file, and a link that leads nowhere yet.
    fs::create_symlink(real, folder.path / "absolute");
    fs::create_symlink("absolute", folder.path / "relative");
    fs::create_symlink("real/later.txt", folder.path / "dangling");

    ASSERT_TRUE(replaceFileAtomically(folder.path / "relative", "new\r\n").ok());
    ASSERT_TRUE(replaceFileAtomically(folder.path / "dangling", "made\r\n").ok());
    EXPECT_EQ(contentsOf(real), "new\r\n");
    EXPECT_EQ(contentsOf(folder.path / "real" / "later.txt"), "made\r\n");
    for (const char* link : {"absolute", "relative", "dangling"})
        EXPECT_TRUE(fs::is_symlink(folder.path / link)) << link;
    EXPECT_EQ(fs::read_symlink(folder.path / "relative"), "absolute");
    EXPECT_EQ(filesIn(folder.path), 4) << "the three links and the folder, no temporary file";
    EXPECT_EQ(filesIn(folder.path / "real"), 2);
}

TEST(AtomicFile, AWriterKilledAtAnyMomentLeavesTheOldFileOrTheNewOne) {
    TemporaryFolder folder;
    const fs::path file = folder.path / "settings.txt";
    // Large enough that a kill often lands in the middle of writing one.
    const std::string versions[2] = {std::string(200'000, 'a') + "\r\n",
                                     std::string(150'000, 'b') + "\r\n"};
    ASSERT_TRUE(replaceFileAtomically(file, versions[0]).ok());
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // One whole replacement first, then it says so and goes on replacing until killed, so
            // every kill lands while the writer is busy, however loaded the machine is.
            (void)replaceFileAtomically(file, versions[round % 2]);
            const char ready = 1;
            (void)!::write(started[1], &ready, 1);
            for (int n = round + 1;; ++n)
                (void)replaceFileAtomically(file, versions[n % 2]);
        }
        char ready = 0;
        ASSERT_EQ(::read(started[0], &ready, 1), 1);
        ::close(started[0]);
        ::close(started[1]);
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string now = contentsOf(file);
        ASSERT_TRUE(now == versions[0] || now == versions[1])
            << "round " << round << ": " << now.size() << " bytes";
    }
}

} // namespace
} // namespace sylvane
