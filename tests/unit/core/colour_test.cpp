// Colours: "#RRGGBB" texts and packed numbers.
#include "core/colour.h"

#include <gtest/gtest.h>

namespace sylvane {
namespace {

// The packed form holds blue in the high byte and red in the low byte. For example, "#000040"
// packs to 0x400000 = 4194304, and "#FF8000" packs to 0x0080FF = 33023.
TEST(Colour, HexAndPackedFormsAgree) {
    struct Case {
        const char* hex;
        std::int32_t packed;
    };
    for (const Case& c : {Case{"#8080FF", 16744576}, Case{"#FFFFFF", 16777215},
                          Case{"#000040", 4194304}, Case{"#000000", 0}, Case{"#FF8000", 33023}}) {
        const auto colour = Colour::fromHex(c.hex);
        ASSERT_TRUE(colour) << c.hex;
        EXPECT_EQ(colour->packed(), c.packed) << c.hex;
        EXPECT_EQ(Colour::fromPacked(c.packed)->hex(), c.hex);
    }
}

// fromHex needs a '#' followed by exactly six hex digits. It accepts lower case and gives the text
// back in upper case. fromPacked refuses anything outside 0 to 0xFFFFFF.
TEST(Colour, RefusesMalformedTextsAndNumbers) {
    for (const char* text : {"", "8080FF", "#8080F", "#8080FG", "#8080FF0", "red"})
        EXPECT_FALSE(Colour::fromHex(text)) << text;
    EXPECT_EQ(Colour::fromHex("#ff80c0")->hex(), "#FF80C0");
    EXPECT_FALSE(Colour::fromPacked(-1));
    EXPECT_FALSE(Colour::fromPacked(16777216));
}

} // namespace
} // namespace sylvane
