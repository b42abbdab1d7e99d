// The window model every window is built from: controls made on it stack in order, take the
// window's font and are found by name; menus and entries are found by name; a design that names
// two things alike is refused instead of leaving one unreachable.
#include "core/button.h"
#include "core/label.h"
#include "core/window_model.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace sylvane {
namespace {

TEST(WindowModelTest, ControlsStackInOrderTakeTheWindowsFontAndAreFoundByName) {
    WindowModel model("Form8", Rect{0, 0, 4800, 3600});
    model.window().setFont(Font{"Arial", 10.0, true});
    Label& label = model.make<Label>("Label1", Rect{120, 120, 975, 255});
    Button& button = model.make<Button>("Command1", Rect{120, 480, 975, 255});

    EXPECT_EQ(model.controls(), (std::vector<Control*>{&label, &button}));
    EXPECT_EQ(button.font(), (Font{"Arial", 10.0, true}));
    EXPECT_EQ(model.findControl("Command1"), &button);
    EXPECT_EQ(model.findControl("Form8"), &model.window());
    EXPECT_EQ(model.findControl("Command2"), nullptr);
    EXPECT_THROW(model.make<Label>("Label1", Rect{}), std::logic_error);
    EXPECT_EQ(model.controls().size(), 2u);
}

TEST(WindowModelTest, MenusAndTheirEntriesAreFoundByName) {
    WindowModel model("frmHelp", Rect{0, 0, 4800, 3600});
    EXPECT_TRUE(model.menuBar().empty());
    MenuEntry& file = model.addMenu("mnuFile", "File");
    MenuEntry& close = model.addMenuEntry(file, "mnuClose", "Close");

    EXPECT_EQ(model.findMenu("mnuFile"), &file);
    EXPECT_EQ(model.findMenu("mnuClose"), &close);
    EXPECT_EQ(file.entries().size(), 1u);
    EXPECT_THROW(model.addMenuEntry(file, "mnuFile", "Again"), std::logic_error);
    EXPECT_THROW(model.addMenu("mnuClose", "Again"), std::logic_error);
    EXPECT_EQ(model.menuBar().size(), 1u);
    EXPECT_EQ(file.entries().size(), 1u);
}

} // namespace
} // namespace sylvane
