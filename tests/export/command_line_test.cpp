// Reading the command line: what each good line asks for, and the one line that tells what is
// wrong with a bad one.
#include "command_line/command_line.h"
#include "presets/preset_table.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sylvane::command_line {
namespace {

using Action = CommandLine::Action;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Argument 0 is read as the program's own name, as in a real argument list, so each test lists
// only its options.
CommandLine read(QStringList arguments) {
    arguments.prepend(QStringLiteral("sylvane-lite"));
    return readCommandLine(arguments);
}

// A lower-case preset name is still found and comes back spelled as the table has it. The file's
// extension picks the format.
TEST(CommandLine, AnExportTakesItsFileLengthSoundscapeSeedAndSeam) {
    const auto line = read({"--export", "out/rain.ogg", "--minutes", "5", "--preset", "downpour",
                            "--seed", "42", "--seamless"});
    ASSERT_EQ(line.action, Action::Export) << line.text;
    EXPECT_EQ(line.request.file, "out/rain.ogg");
    EXPECT_EQ(line.request.format, exporting::ExportFormat::OggVorbis);
    EXPECT_EQ(line.request.minutes, 5);
    EXPECT_EQ(line.request.seed, 42u);
    EXPECT_TRUE(line.request.seamless);
    EXPECT_EQ(line.preset, "Downpour") << "the preset as the table spells it";

    // The upper-case ".FLAC" still gives Flac, so the extension is matched regardless of case.
    // Without --minutes the default length applies, and without --seamless the export has no seam.
    const auto plain = read({"--export", "a.FLAC", "--soundscape", "mine.txt"});
    ASSERT_EQ(plain.action, Action::Export) << plain.text;
    EXPECT_EQ(plain.request.format, exporting::ExportFormat::Flac);
    EXPECT_EQ(plain.request.minutes, exporting::kDefaultMinutes);
    EXPECT_FALSE(plain.request.seamless);
    EXPECT_EQ(plain.soundscape, std::filesystem::path("mine.txt"));
}

// With no arguments at all, the console starts with nothing asked of it.
TEST(CommandLine, WithoutAnExportTheConsoleStartsWithWhatWasAsked) {
    EXPECT_EQ(read({}).action, Action::RunConsole);
    const auto line = read({"--preset", "Storm"});
    EXPECT_EQ(line.action, Action::RunConsole);
    EXPECT_EQ(line.preset, "Storm");
    EXPECT_EQ(read({"--soundscape", "x.txt"}).soundscape, std::filesystem::path("x.txt"));
}

TEST(CommandLine, HelpAndVersionArePrinted) {
    const auto help = read({"--help"});
    EXPECT_EQ(help.action, Action::Print);
    EXPECT_THAT(help.text, HasSubstr("--export <FILE>"));
    // The help text lists the preset names as well as the options.
    EXPECT_THAT(help.text, HasSubstr("Storm"));
    // The version text is compared whole, trailing newline included.
    EXPECT_EQ(read({"--version"}).text, "sylvane-lite 3.0\n");
}

// Each case pairs an argument list with a piece of text that must appear in its refusal message.
TEST(CommandLine, ABadLineIsRefusedWithOneLineSayingWhy) {
    const struct {
        QStringList arguments;
        const char* said;
    } cases[] = {
        {{"--nonsense"}, "nonsense"},
        {{"--export"}, "export"},
        {{"--export", "x.mp3"}, "cannot tell the format"},
        {{"--export", "x"}, "cannot tell the format"},
        {{"--export", "x.wav", "--minutes", "0"}, "--minutes must be"},
        {{"--export", "x.wav", "--minutes", "601"}, "--minutes must be"},
        {{"--export", "x.wav", "--minutes", "ten"}, "--minutes must be"},
        {{"--export", "x.wav", "--seed", "-1"}, "--seed must be"},
        {{"--export", "x.wav", "--preset", "Moon"}, "no preset \"Moon\""},
        {{"--preset", "Storm", "--soundscape", "x.txt"}, "cannot be given together"},
        {{"--minutes", "5"}, "give --export FILE"},
        {{"--seamless"}, "give --export FILE"},
        {{"stray"}, "unexpected argument"},
    };
    for (const auto& c : cases) {
        const auto line = read(c.arguments);
        EXPECT_EQ(line.action, Action::Refuse) << c.arguments.join(' ').toStdString();
        EXPECT_THAT(line.text, StartsWith("sylvane-lite: "));
        EXPECT_THAT(line.text, HasSubstr(c.said)) << c.arguments.join(' ').toStdString();
        // A refusal is a single line, with no newline anywhere in it, trailing or otherwise.
        EXPECT_EQ(line.text.find('\n'), std::string::npos);
    }
}

} // namespace
} // namespace sylvane::command_line

namespace sylvane::command_line {
namespace {

// The desktop entry's actions are the twelve presets in panel order, each a command line that
// starts the console with it.
TEST(DesktopEntry, ItsActionsStartTheConsoleWithEachPreset) {
    // The entry file is found at the path SYLVANE_DESKTOP_ENTRY names; the test fails at once if
    // it cannot be opened.
    std::ifstream entry(SYLVANE_DESKTOP_ENTRY);
    ASSERT_TRUE(entry) << SYLVANE_DESKTOP_ENTRY;
    std::vector<std::string> names;
    std::string line;
    while (std::getline(entry, line)) {
        if (!line.starts_with("Exec=")) continue;
        // The text after "Exec=" is split at spaces, and its first word stands as the program
        // name, just as readCommandLine expects.
        const QStringList arguments = QString::fromStdString(line.substr(5)).split(' ');
        const CommandLine read = readCommandLine(arguments);
        ASSERT_EQ(read.action, CommandLine::Action::RunConsole) << line;
        // An Exec line without --preset is recorded as "(none)", so every line adds one name and
        // the order can be compared.
        names.push_back(read.preset.value_or("(none)"));
    }
    std::vector<std::string> expected{"(none)"}; // the entry's own Exec comes first
    for (const auto& preset : presets::presetTable())
        expected.emplace_back(preset.caption);
    // The comparison checks order as well as content, so the actions must follow the panel's
    // order.
    EXPECT_EQ(names, expected);
}

} // namespace
} // namespace sylvane::command_line
