// Loading files that do not fit the console: each is named in one message with what is wrong, and
// the console is left exactly as it was, with no loop started, no slider moved, no colour changed
// and the alarm not told anything. And the line ends and spacing a good file may have.
#include "console/channel_table.h"
#include "soundscape_files/soundscape_files_fixture.h"
#include "support/named_controls.h"

#include <optional>

namespace sylvane {
namespace {

using testing::channel;
using testing::lineOf;
using testing::randomSound;
using testing::SoundscapeFilesTest;
using testing::stateOf;
using testing::writeFile;

// A file that loads, and that differs from the started console in every kind of field: frequency
// sliders at 1500, the volumes lowered, the alarm at 07:30 and on, red on green, every channel on.
std::vector<std::string> goodFields() {
    std::vector<std::string> fields(62, "1500");
    fields[2] = "-1000"; // HScroll3, the "Random" volume
    fields[21] = "-500"; // HScroll22
    fields[22] = "-700"; // scrlVol
    fields[23] = "\"07:30\"";
    fields[24] = "\"ON\"";
    fields[25] = "255";   // background: red
    fields[26] = "65280"; // text: green
    for (int box = 27; box <= 41; ++box)
        fields[static_cast<size_t>(box)] = "1";
    return fields;
}

std::string withField(int field, std::string text) {
    auto fields = goodFields();
    fields.at(static_cast<size_t>(field - 1)) = std::move(text);
    return lineOf(fields);
}

// The good fields cut to `count`, or padded to it with "5".
std::string withFieldCount(std::size_t count) {
    auto fields = goodFields();
    fields.resize(count, "5");
    return lineOf(fields);
}

struct BadFile {
    const char* what;
    std::optional<std::string> text; // none: the file is gone by the time it is read
    std::vector<std::string> told;   // each to be found in the message
};

TEST_F(SoundscapeFilesTest, ABadFileIsNamedWithWhatIsWrongAndChangesNothing) {
    const std::vector<BadFile> cases = {
        {"61 fields", withFieldCount(61), {"61 fields", "62"}},
        {"63 fields", withFieldCount(63), {"63 fields", "62"}},
        {"an unclosed quote", withField(25, "\"ON"), {"Field 25", "never closed"}},
        {"a quote that ends inside its field", withField(24, "\"07:30"), {"Field 24"}},
        {"letters in a slider field",
         withField(5, "abc"),
         {"Field 5", "\"Horse\" slider", "abc", "whole number"}},
        {"a slider past its right end",
         withField(7, "2001"),
         {"Field 7", "\"Thunder\" slider", "2001", "between 0 and 2000"}},
        {"a slider below its left end of 20",
         withField(48, "19"),
         {"Field 48", "\"Rooster\" slider", "19", "between 20 and 2000"}},
        {"a volume below -3000",
         withField(3, "-3001"),
         {"Field 3", "\"Random\" volume", "-3001", "between -3000 and 0"}},
        {"a channel box at 2", withField(30, "2"), {"Field 30", "\"Crickets\" box", "2", "0 or 1"}},
        {"a colour past white",
         withField(26, "16777216"),
         {"Field 26", "background colour", "16777216", "between 0 and 16777215"}},
        {"a number too long for any slider",
         withField(1, "99999999999999999999999"),
         {"Field 1", "between 0 and 2000"}},
        {"the alarm time without quotes",
         withField(24, "07:30"),
         {"Field 24", "alarm time", "double quotes"}},
        {"an empty file", "", {"empty"}},
        {"a binary file",
         std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20),
         {"not a text file"}},
        {"two lines", lineOf(goodFields()) + lineOf(goodFields()), {"more than one line"}},
        {"a file that vanished after it was chosen", std::nullopt, {"No such file or directory"}},
    };

    // A soundscape under way: Surf loops and Thunder is armed.
    channel(console, "Surf").box.setValue(1);
    randomSound(console, "Thunder").slider.setValue(1800);
    fixture.time.advanceBy(100);
    const auto before = stateOf(fixture);

    int number = 0;
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        const auto path = folder / ("bad" + std::to_string(++number) + ".txt");
        if (bad.text) writeFile(path, *bad.text);
        fixture.dialogs.shown.clear();
        loadFrom(path);
        ASSERT_EQ(fixture.dialogs.shown.size(), 1u);
        const auto& message = fixture.dialogs.shown.front();
        EXPECT_EQ(message.title, "Load User Config");
        EXPECT_NE(message.text.find(path.string()), std::string::npos) << message.text;
        for (const auto& told : bad.told)
            EXPECT_NE(message.text.find(told), std::string::npos) << message.text;
        EXPECT_EQ(stateOf(fixture), before);
        EXPECT_TRUE(alarm.fromFile.empty());
    }

    // Whatever a load had asked of the engine would be heard by now.
    fixture.time.advanceBy(100);
    for (const auto& row : console::channelTable())
        EXPECT_EQ(fixture.engine().isPlaying(row.loopEntry), row.caption == "Surf") << row.caption;
}

TEST_F(SoundscapeFilesTest, AGoodFileLoadsWhateverItsLineEndAndCommasInsideQuotesDoNotSplit) {
    auto fields = goodFields();
    fields[23] = "\"7:30, weekdays\"";
    const std::string line = lineOf(fields); // ends in CR LF
    const std::string body = line.substr(0, line.size() - 2);
    for (const auto& [what, text] : std::vector<std::pair<const char*, std::string>>{
             {"CR LF", line}, {"LF alone", body + "\n"}, {"no line end", body}}) {
        SCOPED_TRACE(what);
        console.get(Ctl::slider(4)).setValue(2000);
        const auto path = folder / "good.txt";
        writeFile(path, text);
        loadFrom(path);
        EXPECT_TRUE(fixture.dialogs.shown.empty());
        EXPECT_EQ(console.get(Ctl::slider(4)).value(), 1500);
        ASSERT_FALSE(alarm.fromFile.empty());
        EXPECT_EQ(alarm.fromFile.back(),
                  std::make_pair(std::string("7:30, weekdays"), std::string("ON")));
        EXPECT_EQ(console.get(Ctl::AlarmBox).text(), "7:30, weekdays");
    }
}

} // namespace
} // namespace sylvane
