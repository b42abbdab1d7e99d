// Reading a small file: what it holds, or why not, without ever waiting on something that is not
// a plain file.
#include "core/small_text_file.h"
#include "support/temporary_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sylvane {
namespace {

namespace fs = std::filesystem;
using Outcome = SmallFileRead::Outcome;

TEST(SmallTextFile, ReadsAPlainFileAndTellsEveryOtherCaseApart) {
    const testing::TemporaryFolder temporary;
    const fs::path& folder = temporary.path();
    fs::create_directories(folder / "a folder");
    std::ofstream(folder / "fits.txt") << "12345678";
    std::ofstream(folder / "too large.txt") << "123456789";
    std::ofstream(folder / "marked.txt") << "\xEF\xBB\xBF"
                                         << "12345";
    std::ofstream(folder / "mark inside.txt") << "1\xEF\xBB\xBF"
                                              << "2";
    ASSERT_EQ(::mkfifo((folder / "a pipe").c_str(), 0600), 0);

    struct Case {
        const char* name;
        Outcome outcome;
        const char* contentsOrReason;
    };
    for (const Case& c :
         {Case{"fits.txt", Outcome::Read, "12345678"}, Case{"too large.txt", Outcome::TooLarge, ""},
          // A UTF-8 byte-order mark at the start is no part of the text; elsewhere it is.
          Case{"marked.txt", Outcome::Read, "12345"},
          Case{"mark inside.txt", Outcome::Read,
               "1\xEF\xBB\xBF"
               "2"},
          Case{"missing.txt", Outcome::Missing, "No such file or directory"},
          Case{"a folder", Outcome::Unreadable, "Is a directory"},
          // Nobody writes to the pipe: reading it would wait for ever.
          Case{"a pipe", Outcome::Unreadable, "Not a plain file"}}) {
        const auto read = readSmallTextFile(folder / c.name, 8);
        EXPECT_EQ(read.outcome, c.outcome) << c.name;
        EXPECT_EQ(c.outcome == Outcome::Read ? read.contents : read.reason, c.contentsOrReason)
            << c.name;
    }
}

} // namespace
} // namespace sylvane
