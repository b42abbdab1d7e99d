// The file filter as Qt's file dialogs receive it. No dialog is opened here: a modal dialog would
// wait for a user the offscreen platform does not have.
#include "ui/qt_dialogs.h"

#include <gtest/gtest.h>

namespace sylvane::ui {
namespace {

TEST(QtDialogsTest, AFileFilterNamesItsPatternOnce) {
    struct Case {
        FileFilter filter;
        const char* expected;
    };
    const Case cases[] = {
        {{"Quillon Files (*.txt)", "*.txt"}, "Quillon Files (*.txt)"},
        {{"Wave Files", "*.wav"}, "Wave Files (*.wav)"},
        {{"", "*.txt"}, "(*.txt)"},
        {{"Quillon Files (*.txt)", ""}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qtNameFilter(c.filter), c.expected) << c.filter.description;
}

} // namespace
} // namespace sylvane::ui
