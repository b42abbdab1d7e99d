// Reading the command line: what each good line asks for, and the one line that tells what is
// wrong with a bad one.
#include "command_line/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace sylvane::command_line {
namespace {

using Action = CommandLine::Action;
using ::testing::HasSubstr;
using ::testing::StartsWith;

CommandLine read(QStringList arguments) {
    arguments.prepend(QStringLiteral("sylvane-lite"));
    return readCommandLine(arguments);
}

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

    const auto plain = read({"--export", "a.FLAC", "--soundscape", "mine.txt"});
    ASSERT_EQ(plain.action, Action::Export) << plain.text;
    EXPECT_EQ(plain.request.format, exporting::ExportFormat::Flac);
    EXPECT_EQ(plain.request.minutes, exporting::kDefaultMinutes);
    EXPECT_FALSE(plain.request.seamless);
    EXPECT_EQ(plain.soundscape, std::filesystem::path("mine.txt"));
}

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
    EXPECT_THAT(help.text, HasSubstr("Storm"));
    EXPECT_EQ(read({"--version"}).text, "sylvane-lite 3.0\n");
}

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
        EXPECT_EQ(line.text.find('\n'), std::string::npos);
    }
}

} // namespace
} // namespace sylvane::command_line
