// The Qt view of any window model on the offscreen platform: the window follows its window control
// (caption, back colour), shows a menu bar only when the model has menus, opens a submenu for an
// entry with entries of its own, keeps its size behind a fixed border, and opens where the model
// says.
#include "core/label.h"
#include "core/window_model.h"
#include "ui/window_view.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace sylvane::ui {
namespace {

// A small window: 4500 x 3000 twips, 300 x 200 pixels.
std::unique_ptr<WindowModel> smallWindow() {
    auto model = std::make_unique<WindowModel>("frmAbout", Rect{0, 0, 4500, 3000});
    model->window().setCaption("About");
    model->make<Label>("Label1", Rect{120, 120, 1500, 255}).setCaption("Version 3.0");
    return model;
}

TEST(WindowViewTest, TheWindowFollowsItsWindowControlAndHasNoMenuBarWithoutMenus) {
    auto model = smallWindow();
    WindowView view(*model);
    EXPECT_EQ(view.windowTitle(), "About");
    EXPECT_EQ(view.menuWidget(), nullptr);
    ASSERT_NE(view.widgetFor("Label1"), nullptr);

    model->window().setCaption("About Sylvane Lite");
    model->window().setBackColour(Colour{0x40, 0x40, 0x40});
    EXPECT_EQ(view.windowTitle(), "About Sylvane Lite");
    EXPECT_EQ(view.clientArea()->palette().color(QPalette::Window), QColor("#404040"));
}

TEST(WindowViewTest, AnEntryWithEntriesOpensASubmenuThatFollowsThem) {
    auto model = smallWindow();
    MenuEntry& alarm = model->addMenu("alarm", "Alarm");
    model->addMenuEntry(alarm, "alon", "Alarm On");
    MenuEntry& sleep = model->addMenuEntry(alarm, "sleep", "Sleep Timer");
    MenuEntry& off = model->addMenuEntry(sleep, "off", "Off");
    MenuEntry& soon = model->addMenuEntry(sleep, "soon", "Soon");
    off.setChecked(true);
    int chosen = 0;
    soon.clicked.connect([&] {
        ++chosen;
        off.setChecked(false);
        soon.setChecked(true);
        sleep.setCaption("Sleep Timer (15 min left)");
    });
    WindowView view(*model);

    QAction* submenu = view.actionFor("sleep");
    ASSERT_NE(submenu, nullptr);
    ASSERT_NE(submenu->menu(), nullptr);
    EXPECT_EQ(view.actionFor("alarm")->menu()->actions().last(), submenu);
    EXPECT_EQ(submenu->menu()->actions(),
              (QList<QAction*>{view.actionFor("off"), view.actionFor("soon")}));
    EXPECT_TRUE(view.actionFor("off")->isChecked());
    EXPECT_EQ(view.actionFor("soon")->text(), "&Soon");

    view.actionFor("soon")->trigger();
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(view.actionFor("off")->isChecked());
    EXPECT_TRUE(view.actionFor("soon")->isChecked());
    EXPECT_EQ(submenu->text().remove('&'), "Sleep Timer (15 min left)");
}

TEST(WindowViewTest, AFixedBorderKeepsTheSizeAndASizableOneLetsTheWindowGrow) {
    for (const bool fixed : {true, false}) {
        SCOPED_TRACE(fixed ? "fixed" : "sizable");
        auto model = smallWindow();
        model->setFixedBorder(fixed);
        WindowView view(*model);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        EXPECT_EQ(view.clientArea()->size(), QSize(300, 200));
        EXPECT_EQ(view.minimumSize() == view.maximumSize(), fixed);
        view.resize(500, 400);
        EXPECT_EQ(view.clientArea()->width() > 300, !fixed);
    }
}

TEST(WindowViewTest, TheWindowOpensWhereTheModelSays) {
    auto placed = smallWindow();
    placed->setOpening(WindowOpening::at(1500, 750));
    WindowView placedView(*placed);
    placedView.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&placedView));
    EXPECT_EQ(placedView.pos(), QPoint(100, 50));

    auto centred = smallWindow();
    centred->setOpening(WindowOpening::centred());
    WindowView centredView(*centred);
    centredView.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&centredView));
    // The frame is unknown until the window is first shown: the window's top-left corner (its
    // frame's) stands where a window of its size stands when centred on the screen.
    QRect centredPlace(QPoint(), centredView.size());
    centredPlace.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    EXPECT_EQ(centredView.pos(), centredPlace.topLeft());
}

} // namespace
} // namespace sylvane::ui
