// The console window on the offscreen platform: every widget follows its control (place, caption,
// colours, tool tip, value) and the user's clicks and drags reach the controls.
#include "console/console.h"
#include "core/clock.h"
#include "support/named_controls.h"
#include "ui/twips.h"
#include "ui/window_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace sylvane::ui {
namespace {

// Fixture that shows a window over a console on a virtual clock's timer queue and waits until it
// is exposed. The window's widgets then have real geometry and can take clicks.
class ConsoleWindowTest : public ::testing::Test {
  protected:
    ConsoleWindowTest() {
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }

    // Looks a widget up by its control's name and casts it to the asked type. It throws rather
    // than returning null, so a missing or wrongly typed widget fails the test instead of crashing
    // on use.
    template <typename W>
    W* widget(const char* name) {
        auto* found = qobject_cast<W*>(window.widgetFor(name));
        if (!found) throw std::runtime_error(std::string("no widget ") + name);
        return found;
    }

    // Where on a scroll bar a part (an arrow, the thumb) lies.
    static QPoint centreOf(QScrollBar* bar, QStyle::SubControl part) {
        // The option copies the bar's range, position, steps and orientation so the style lays out
        // the parts just as the bar draws them. The centre returned is in the bar's own
        // coordinates, ready for QTest mouse calls.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.upsideDown = bar->invertedAppearance();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
    }

    // Each member is built from the one declared before it, so this order must stay.
    VirtualClock clock;
    TimerQueue queue{clock};
    Console console{queue};
    WindowView window{console};
};

TEST_F(ConsoleWindowTest, EveryWidgetStandsAtItsControlsPlaceInPixels) {
    EXPECT_EQ(window.windowTitle(), "Sylvane Lite V 3.0");
    // The client area's size in pixels; the window title and menu bar lie outside it.
    EXPECT_EQ(window.clientArea()->size(), QSize(608, 495));
    for (Control* control : console.controls()) {
        QWidget* shown = window.widgetFor(control->name());
        ASSERT_NE(shown, nullptr) << control->name();
        const Rect place = control->place();
        // Twips become pixels at 15 to a pixel, rounded, with a height of at least one pixel. For
        // example, left 1200 twips gives 80 px, and a height of 5 twips rounds to 0 and is raised
        // to 1.
        const QRect expected(std::lround(place.left / 15.0), std::lround(place.top / 15.0),
                             std::lround(place.width / 15.0),
                             std::max(1L, std::lround(place.height / 15.0)));
        EXPECT_EQ(shown->geometry(), expected) << control->name();
        // Visibility is judged against the client area, so it depends only on the control's own
        // flag and its parents inside that area.
        EXPECT_EQ(shown->isVisibleTo(window.clientArea()), control->visible()) << control->name();
        EXPECT_EQ(shown->toolTip().toStdString(), control->toolTip()) << control->name();
    }
}

TEST_F(ConsoleWindowTest, CaptionsAndColoursFollowTheControls) {
    EXPECT_EQ(widget<QLabel>("Label8")->text(), "Random Sound Frequency");
    EXPECT_EQ(widget<QCheckBox>("Check6")->text(), "River Birds");
    EXPECT_EQ(widget<QPushButton>("Command11")->text(), "Fireside");

    QLabel* heading = widget<QLabel>("Label5");
    EXPECT_TRUE(heading->autoFillBackground());
    EXPECT_EQ(heading->palette().color(QPalette::Window), QColor("#404040"));
    EXPECT_EQ(heading->palette().color(QPalette::WindowText), QColor("#FFFFFF"));
    EXPECT_EQ(widget<QCheckBox>("Check1")->palette().color(QPalette::Window), QColor("#8080FF"));
    EXPECT_EQ(widget<QLineEdit>("Text1")->palette().color(QPalette::Text), QColor("#FF8000"));
    EXPECT_TRUE(widget<QPushButton>("Command4")->styleSheet().contains("#000040"));
    EXPECT_EQ(window.clientArea()->palette().color(QPalette::Window), QColor("#8080FF"));
}

TEST_F(ConsoleWindowTest, EveryCaptionFitsItsWidget) {
    for (Control* control : console.controls()) {
        QWidget* shown = window.widgetFor(control->name());
        // Controls with no caption have nothing to fit and are skipped, as are any without a
        // widget.
        if (control->caption().empty() || !shown) continue;
        const int textWidth =
            shown->fontMetrics().horizontalAdvance(QString::fromStdString(control->caption()));
        // A check box keeps 20 pixels of its width for the tick indicator, so its caption must fit
        // in what remains.
        const int room =
            control->kind() == Control::Kind::CheckBox ? shown->width() - 20 : shown->width();
        EXPECT_LE(textWidth, room) << control->name() << " \"" << control->caption() << "\"";
        EXPECT_LE(shown->fontMetrics().height(), shown->height()) << control->name();
    }
}

// Each write below comes from the program side, and each widget is checked at once, with no event
// processing between.
TEST_F(ConsoleWindowTest, AProgramWriteUpdatesTheWidget) {
    testing::randomSound(console, "Thunder").slider.setValue(1800);
    testing::channel(console, "Surf").box.setValue(1);
    // A box value of 2 is shown as partially checked, as the check on Check5 further down expects.
    testing::channel(console, "Swimming").box.setValue(2);
    console.get(Ctl::bank1Caption(0)).setForeColour(Colour{255, 255, 255});
    console.get(Ctl::Loud).setVisible(false);
    console.get(Ctl::PresetPanel).setCaption("Presets");
    EXPECT_EQ(widget<QScrollBar>("HScroll7")->value(), 1800);
    EXPECT_EQ(widget<QCheckBox>("Check4")->checkState(), Qt::Checked);
    EXPECT_EQ(widget<QCheckBox>("Check5")->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(widget<QLabel>("Label1(0)")->palette().color(QPalette::WindowText),
              QColor("#FFFFFF"));
    EXPECT_FALSE(widget<QPushButton>("Command22")->isVisible());
    EXPECT_EQ(widget<QLabel>("Label6")->text(), "Presets");
}

TEST_F(ConsoleWindowTest, AClickOnACheckBoxReachesItsControl) {
    int changes = 0;
    CheckBox& surfBox = testing::channel(console, "Surf").box;
    surfBox.changed.connect([&] { ++changes; });
    QCheckBox* surf = widget<QCheckBox>("Check4");
    // The click lands six pixels in, at mid-height, which is on the indicator at the box's left
    // end.
    QTest::mouseClick(surf, Qt::LeftButton, {}, QPoint(6, surf->height() / 2));
    EXPECT_EQ(surfBox.value(), 1);
    QTest::mouseClick(surf, Qt::LeftButton, {}, QPoint(6, surf->height() / 2));
    EXPECT_EQ(surfBox.value(), 0);
    // Each of the two clicks raises exactly one change, and the widget's state follows the control
    // back to unchecked.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(surf->checkState(), Qt::Unchecked);
}

TEST_F(ConsoleWindowTest, AnArrowClickStepsTheSliderAndRaisesChangeButNoDrag) {
    Slider& random = console.get(Ctl::RandomVolume);
    int changes = 0, drags = 0;
    random.changed.connect([&] { ++changes; });
    random.dragged.connect([&] { ++drags; });
    QScrollBar* bar = widget<QScrollBar>("HScroll3");
    // A click on the decreasing arrow steps the value to -200. That counts as a change but not as
    // a drag.
    QTest::mouseClick(bar, Qt::LeftButton, {}, centreOf(bar, QStyle::SC_ScrollBarSubLine));
    EXPECT_EQ(random.value(), -200);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(drags, 0);
}

TEST_F(ConsoleWindowTest, DraggingTheThumbRaisesDragsThenOneChangeOnRelease) {
    Slider& background = console.get(Ctl::BackgroundVolume);
    std::vector<int> dragValues;
    int changes = 0;
    background.dragged.connect([&] { dragValues.push_back(background.value()); });
    background.changed.connect([&] { ++changes; });
    QScrollBar* bar = widget<QScrollBar>("scrlVol");
    const QPoint thumb = centreOf(bar, QStyle::SC_ScrollBarSlider);
    // The thumb is pressed and moved 80 pixels left in two moves. While it is held only drags are
    // raised; the release gives one change, and the last drag already carries the final value.
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(bar, thumb - QPoint(40, 0));
    QTest::mouseMove(bar, thumb - QPoint(80, 0));
    EXPECT_EQ(changes, 0) << "no change while the thumb is held";
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb - QPoint(80, 0));
    ASSERT_FALSE(dragValues.empty());
    EXPECT_LT(background.value(), 0);
    EXPECT_EQ(dragValues.back(), background.value());
    EXPECT_EQ(changes, 1);
}

TEST_F(ConsoleWindowTest, TheMenuBarShowsTheMenusAndFollowsTheirEntries) {
    QStringList titles;
    for (QAction* action : window.menuBar()->actions())
        titles << action->text().remove(QChar('&'));
    // The '&' accelerator marks are removed before comparing. The fifth top-level entry has empty
    // text.
    EXPECT_EQ(titles, (QStringList{"File", "Alarm", "Options", "Help", ""}));
    int chosen = 0;
    console.menu(Menu::AlarmOn).clicked.connect([&] { ++chosen; });
    // Triggering the action raises the menu entry's clicked signal. The entry's checked and
    // enabled states, set in the model, flow back to the action.
    window.actionFor("alon")->trigger();
    EXPECT_EQ(chosen, 1);
    console.menu(Menu::AlarmOn).setChecked(true);
    EXPECT_TRUE(window.actionFor("alon")->isChecked());
    console.menu(Menu::File).setEnabled(false);
    EXPECT_FALSE(window.actionFor("Menu")->isEnabled());
    EXPECT_TRUE(window.actionFor("sep")->isSeparator());
}

TEST_F(ConsoleWindowTest, ATextBoxDropsTheCharactersItRefusesAsTheyAreTyped) {
    TextBox& box = console.get(Ctl::AlarmBox);
    // The double quote is refused, so typing it into the box must leave both the model and the
    // widget unchanged.
    box.refuseTyping("\"");
    auto* edit = widget<QLineEdit>("Text1");
    edit->setFocus();
    QTest::keyClicks(edit, "07:3");
    // Position 2 puts the cursor between "07" and ":3", so both the refused quotes and the later
    // "x" are typed in the middle of the text.
    edit->setCursorPosition(2);
    QTest::keyClicks(edit, "\"\"");
    EXPECT_EQ(box.text(), "07:3");
    EXPECT_EQ(edit->text(), "07:3");
    QTest::keyClicks(edit, "x");
    // "x" lands at position 2. The two dropped quotes neither inserted text nor moved the cursor
    // on.
    EXPECT_EQ(box.text(), "07x:3") << "the cursor stays where the refused characters were typed";
    EXPECT_EQ(edit->text(), "07x:3");
}

} // namespace
} // namespace sylvane::ui
