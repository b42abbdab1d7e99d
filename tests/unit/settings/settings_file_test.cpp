// The settings file on a console of its own: the table of the line against the console's tables,
// the forms of a line the reader accepts, colours that name a system role, writes that fail and
// where the file lives.
#include "console/channel_table.h"
#include "console/console.h"
#include "console/random_sound_table.h"
#include "core/clock.h"
#include "settings/settings_fields_table.h"
#include "settings/settings_file.h"
#include "settings/settings_lines.h"
#include "settings/settings_location.h"
#include "support/captured_stderr.h"
#include "support/temporary_folder.h"

#include <csignal>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <sys/resource.h>

namespace sylvane {
namespace {

using settings::SettingsFile;
using testing::CapturedStderr;
using testing::contentsOf;
using testing::kFirstRunLine;
using testing::TemporaryFolder;
using testing::valuesOf;
using testing::withValue;

namespace fs = std::filesystem;

// The members are built in declaration order, and each takes the one before it: the queue runs on
// the clock and the console on the queue.
struct BareConsole {
    VirtualClock clock;
    TimerQueue queue{clock};
    Console console{queue};
};

TEST(SettingsLine, HoldsEverySliderAndBoxOnceAndAppliesEveryValueOnce) {
    BareConsole bare;
    std::multiset<std::string> named;
    // Each field names its control through the console. So the multiset holds a control's name
    // once per field that uses it, and a count of exactly 1 means present and not repeated.
    for (const auto& field : settings::settingsFields())
        named.insert(bare.console.at(*field.control).name());
    for (const auto& sound : console::randomSoundTable())
        EXPECT_EQ(named.count("HScroll" + std::to_string(sound.slider)), 1u) << sound.caption;
    for (const auto& row : console::channelTable())
        EXPECT_EQ(named.count("Check" + std::to_string(row.checkBox)), 1u) << row.caption;
    for (const char* volume : {"HScroll3", "HScroll22", "scrlVol"})
        EXPECT_EQ(named.count(volume), 1u) << volume;

    // Expanding every run first..last and sorting must give exactly 1..kFieldCount. A number left
    // out or falling in two runs changes the sorted list.
    std::vector<int> applied;
    for (const auto& run : settings::applicationOrder())
        for (int number = run.first; number <= run.last; ++number)
            applied.push_back(number);
    std::ranges::sort(applied);
    std::vector<int> all(settings::kFieldCount);
    for (int i = 0; i < settings::kFieldCount; ++i)
        all[static_cast<size_t>(i)] = i + 1;
    EXPECT_EQ(applied, all);
}

// A line unlike a console at design anywhere it can be.
std::string aBusyLine() {
    // Sixteen values of the first-run line are replaced by field number. A reader that mixes up,
    // drops or shifts fields then gives a different line back.
    std::string line = kFirstRunLine;
    const std::map<int, std::string> changes{
        {1, "4194304"}, {2, "16777215"}, {3, "0"},    {8, "1800"},  {22, "35"}, {23, "-1200"},
        {24, "-400"},   {25, "-3000"},   {26, "1"},   {29, "1"},    {40, "2"},  {41, "0"},
        {43, "300"},    {46, "20"},      {47, "950"}, {60, "1999"},
    };
    for (const auto& [number, value] : changes)
        line = withValue(line, number, value);
    return line;
}

// A settings file with the given contents read into a console at design: what the console then
// shows, what was said on stderr and the line the console then holds.
struct ReadFile {
    // The folder is removed when the constructor ends, and only the errors and the line outlive
    // it. Stderr is captured only around readAndApply.
    explicit ReadFile(const std::string& contents) {
        TemporaryFolder folder;
        testing::writeFile(folder.path() / "settings.txt", contents);
        SettingsFile file(bare.console, folder.path() / "settings.txt");
        CapturedStderr captured;
        file.readAndApply();
        errors = captured.text();
        line = file.currentLine();
    }
    BareConsole bare;
    std::string errors;
    std::string line;
};

TEST(SettingsLine, LineEndsAndSpacesInPlaceOfCommasReadTheSame) {
    const auto values = valuesOf(aBusyLine());
    const struct {
        const char* what;
        std::string contents;
    } forms[] = {
        {"the written form", aBusyLine()},
        {"one value per line, CR LF", testing::joined(values, "\r\n") + "\r\n"},
        {"one value per line, LF", testing::joined(values, "\n") + "\n"},
        {"one value per line, CR", testing::joined(values, "\r") + "\r"},
        {"spaces around values", "  " + testing::joined(values, " ,  ") + " \r\n"},
        {"tabs before the commas, blank lines at the end",
         testing::joined(values, "\t,") + "\r\n\r\n"},
        {"no line end at all", testing::joined(values, ",")},
    };
    // Every form must give back exactly the written line and print nothing on stderr. This covers
    // CR, LF and CR LF as separators, blanks, tabs, trailing blank lines and a missing last line
    // end.
    for (const auto& form : forms) {
        const ReadFile read(form.contents);
        EXPECT_EQ(read.line, aBusyLine()) << form.what;
        EXPECT_EQ(read.errors, "") << form.what;
    }
}

TEST(SettingsLine, ASystemColourReadsAsTheColourOfItsRole) {
    // 0x80000000 + 15, a button's face; 0x80000000 + 13, highlight.
    ReadFile read(withValue(withValue(kFirstRunLine, 1, "-2147483633"), 2, "-2147483635"));
    EXPECT_EQ(read.errors, "");
    Console& console = read.bare.console;
    // Field 1 colours the window and channel backs, and field 2 the caption and label text. Each
    // reads as its role's colour.
    EXPECT_EQ(console.window().backColour(), hexColour("#C0C0C0"));
    EXPECT_EQ(console.get(Ctl::channel(2)).backColour(), hexColour("#C0C0C0"));
    EXPECT_EQ(console.get(Ctl::bank1Caption(3)).foreColour(), hexColour("#000080"));
    EXPECT_EQ(console.findControl("Label12")->foreColour(), hexColour("#000080"));
    const auto written = valuesOf(read.line);
    // The line stores the resolved colour, not the role. 12632256 is 0xC0C0C0, and 8388608 is
    // 0x800000, the #000080 of the text with blue in the high byte.
    EXPECT_EQ(written[0], "12632256");
    EXPECT_EQ(written[1], "8388608");
    // The last role and the first; no role gives nothing new to the text colour.
    EXPECT_EQ(valuesOf(ReadFile(withValue(kFirstRunLine, 2, "-2147483618")).line)[1], "12632256");
    EXPECT_EQ(valuesOf(ReadFile(withValue(kFirstRunLine, 1, "-2147483648")).line)[0], "12632256");
}

// Every file and folder under a folder with its contents, to see that nothing changed.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    // Keys are full paths and folders read as <folder>. Any file or folder added, removed or
    // changed anywhere below gives a different map.
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        entries[entry.path().string()] =
            entry.is_directory() ? "<folder>" : contentsOf(entry.path());
    return entries;
}

// Files may grow to `bytes` at most while this lives, as on a nearly full disk.
class FileSizeLimit {
  public:
    // The old limit and SIGXFSZ handler are kept so the destructor restores both. The signal is
    // ignored because a write past the limit would otherwise end the process; ignored, the write
    // fails with an error instead. The hard limit stays as it was.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{bytes, previous_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }

  private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

TEST(SettingsFile, AWriteThatFailsLeavesWhatWasThereAndSaysSoInOneLine) {
    const struct {
        const char* what;
        // Prepares the folder and gives the settings file's path in it.
        std::function<fs::path(const fs::path&)> prepare;
        std::optional<rlim_t> fileSizeLimit;
    } failures[] = {
        {"the file's folder is a file",
         [](const fs::path& folder) {
             // A plain file takes the name of the settings folder, so that folder cannot be made.
             testing::writeFile(folder / "sylvane-lite", "not a folder");
             return folder / "sylvane-lite" / "settings.txt";
         },
         {}},
        {"a folder stands where the file should be",
         [](const fs::path& folder) {
             // Writing a file inside makes settings.txt a folder. The write must neither replace
             // it nor touch kept.txt.
             testing::writeFile(folder / "settings.txt" / "kept.txt", "kept");
             return folder / "settings.txt";
         },
         {}},
        {"the disk is full",
         [](const fs::path& folder) {
             // The old line is written before the limit applies. With 16 bytes at most, the new
             // line cannot be written whole.
             testing::writeFile(folder / "settings.txt", kFirstRunLine);
             return folder / "settings.txt";
         },
         16},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.what);
        TemporaryFolder folder;
        const fs::path path = failure.prepare(folder.path());
        const auto before = snapshot(folder.path());
        BareConsole bare;
        // Ticking channel 4 makes the line to write differ from the first-run line. An unchanged
        // snapshot then shows the old contents survived.
        bare.console.get(Ctl::channel(4)).setValue(1);
        SettingsFile file(bare.console, path);
        CapturedStderr errors;
        bool written = true;
        {
            // The limit lives only in this block, so it is lifted again before the snapshot and
            // the error lines are checked.
            std::optional<FileSizeLimit> limit;
            if (failure.fileSizeLimit) limit.emplace(*failure.fileSizeLimit);
            written = file.write();
        }
        EXPECT_FALSE(written);
        const auto lines = errors.lines();
        ASSERT_EQ(lines.size(), 1u) << errors.text();
        // One line, and it must name the path that failed.
        EXPECT_NE(lines[0].find(path.string()), std::string::npos) << lines[0];
        EXPECT_EQ(snapshot(folder.path()), before) << "no file changed, no stray file left";
    }
}

TEST(SettingsFile, ANewFileIsWrittenWhereTheOldOneWas) {
    TemporaryFolder folder;
    const fs::path path = folder.path() / "settings.txt";
    testing::writeFile(path, "an older line\r\n");
    BareConsole bare;
    // Slider 28 and channel 15 make the new line differ from the older one. Check15 is the 40th
    // value, index 39.
    bare.console.get(Ctl::slider(28)).setValue(20);
    bare.console.get(Ctl::channel(15)).setValue(1);
    SettingsFile file(bare.console, path);
    CapturedStderr errors;
    EXPECT_TRUE(file.write());
    EXPECT_EQ(errors.text(), "");
    EXPECT_EQ(contentsOf(path), file.currentLine());
    EXPECT_EQ(valuesOf(contentsOf(path))[39], "1") << "Check15";
    // The folder's entry must be the settings file itself.
    EXPECT_EQ(fs::directory_iterator(folder.path())->path(), path) << "and nothing beside it";
}

class Environment {
  public:
    // Sets the variable, or removes it for a null value, for this object's lifetime. The
    // destructor restores the earlier value, or removes the variable if there was none. Only the
    // name pointer is kept, so the name must outlive the object.
    Environment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~Environment() {
        if (previous_)
            ::setenv(name_, previous_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> previous_;
};

TEST(SettingsFile, LivesInTheUsersConfigurationFolder) {
    const struct {
        const char* configHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/tmp/config", "/home/ann", "/tmp/config/sylvane-lite/settings.txt"},
        {nullptr, "/home/ann", "/home/ann/.config/sylvane-lite/settings.txt"},
        {"", "/home/ann", "/home/ann/.config/sylvane-lite/settings.txt"},
        {"relative/config", "/home/ann", "/home/ann/.config/sylvane-lite/settings.txt"},
    };
    // XDG_CONFIG_HOME is used only when set to an absolute path. Unset, empty or relative, the
    // file goes under HOME/.config. Either way it sits in sylvane-lite/settings.txt.
    for (const auto& c : cases) {
        Environment config("XDG_CONFIG_HOME", c.configHome);
        Environment home("HOME", c.home);
        EXPECT_EQ(settings::settingsFileLocation(), fs::path(c.expected))
            << (c.configHome ? c.configHome : "(unset)");
    }
}

} // namespace
} // namespace sylvane
