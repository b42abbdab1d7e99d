// The line of a saved console under both grammars: where one splits a text into fields and where
// it refuses it, and a fault worded with a field whose own text looks like a place of the phrase.
#include "saved_state/saved_fault.h"
#include "saved_state/saved_line.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace sylvane::saved_state {
namespace {

// The two grammars the cases run under. In the first, a text is one line and double quotes may
// hold commas. In the second, line ends separate values as commas do, and a double quote or a NUL
// is an ordinary byte.
constexpr LineGrammar kOneLineQuoted{.oneLine = true, .quotedTexts = true};
constexpr LineGrammar kValuePerLine{.oneLine = false, .quotedTexts = false};

// An unquoted field. The second member of Field is true only for a text that stood in quotes, as
// in the expected {"a, b", true} of the first case.
Field plain(std::string text) {
    return {std::move(text), false};
}

TEST(SavedLine, EachGrammarSplitsAndRefusesWhereItShould) {
    using enum Fault::Kind;
    // Each case expects either the split fields or a fault kind. When faultField is not zero, it
    // is the 1-based field the fault must name: in 1,2,"x the unclosed quote lies in field 3.
    const struct {
        const char* what;
        LineGrammar grammar;
        std::string text;
        std::vector<Field> fields; // when split
        std::optional<Fault::Kind> fault = {};
        int faultField = 0;
    } cases[] = {
        {"quoted: commas inside quotes, blanks around fields", kOneLineQuoted,
         " 1 ,\"a, b\" , 2\r\n", {plain("1"), {"a, b", true}, plain("2")}},
        {"quoted: a comma at the end is an empty field", kOneLineQuoted, "1,\n",
         {plain("1"), plain("")}},
        {"quoted: blanks alone are one empty field", kOneLineQuoted, "  ", {plain("")}},
        {"quoted: line ends only", kOneLineQuoted, "\r\n\n", {}, Empty},
        {"quoted: a line end inside", kOneLineQuoted, "1\n2", {}, SeveralLines},
        {"quoted: a NUL byte", kOneLineQuoted, std::string("1,\0", 3), {}, NotText},
        {"quoted: unclosed in the third field", kOneLineQuoted, "1,2,\"x", {}, UnclosedQuote, 3},
        {"quoted: more after the quote", kOneLineQuoted, "\"x\"y,2", {}, AfterQuote, 1},
        {"quoted: a stray quote", kOneLineQuoted, "1,x\"", {}, StrayQuote, 2},
        {"per line: line ends stand for commas, CR LF as one", kValuePerLine, "1\r\n2\r3\n4",
         {plain("1"), plain("2"), plain("3"), plain("4")}},
        {"per line: blank lines at the end are nothing", kValuePerLine, "1, 2 \r\n\r\n \t",
         {plain("1"), plain("2")}},
        {"per line: a double quote is a byte like any other", kValuePerLine, "\"1,2\"",
         {plain("\"1"), plain("2\"")}},
        {"per line: a NUL byte is a byte like any other", kValuePerLine, std::string("1,\0", 3),
         {plain("1"), plain(std::string(1, '\0'))}},
        {"per line: blanks alone", kValuePerLine, " \t\r\n", {}, Empty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto split = splitLine(c.text, c.grammar);
        if (c.fault) {
            ASSERT_FALSE(split.ok());
            EXPECT_EQ(split.error().kind, *c.fault);
            // A faultField of 0 leaves the field unchecked, as for Empty, SeveralLines and
            // NotText, which the cases give no field for.
            if (c.faultField) {
                EXPECT_EQ(split.error().field, c.faultField);
            }
        } else {
            // The fault kind is streamed only when the assertion fails, so error() is read only
            // from a split that failed.
            ASSERT_TRUE(split.ok()) << static_cast<int>(split.error().kind);
            EXPECT_EQ(*split, c.fields);
        }
    }
}

TEST(SavedLine, AFieldsOwnTextIsNeverReadAsAPlaceOfThePhrase) {
    const Phrase phrases[] = {
        {Fault::Kind::OutOfRange, "{n} {name}: {found} not in {lowest}..{highest} of {of}"}};
    // The field text {lowest}{n} and the name {of} both look like places of the phrase. The
    // expected wording puts each in once as plain text, with the quoted field wrapped in double
    // quotes. Meanwhile the real places take n 7, lowest -5, highest 5 and of 62.
    const Fault fault{Fault::Kind::OutOfRange, 7, {"{lowest}{n}", true}, -5, 5};
    EXPECT_EQ(worded(fault, phrases, "{of}", 62), "7 {of}: \"{lowest}{n}\" not in -5..5 of 62");
    // A kind with no phrase in the table makes worded throw std::logic_error instead of giving a
    // text.
    EXPECT_THROW(worded({Fault::Kind::Empty}, phrases, "", 62), std::logic_error);
}

} // namespace
} // namespace sylvane::saved_state
