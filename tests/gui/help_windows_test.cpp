// The help, recording help and about windows drawn by Qt on the offscreen platform: each opens once
// and comes to the front when asked again, the about window's "Close" gives the console the front,
// and every text can be read whole inside the room its label has. With SYLVANE_SNAPSHOT_DIR set,
// each window is also saved there as a PNG to look at.
#include "console/console.h"
#include "console/design_images_table.h"
#include "core/clock.h"
#include "core/paths.h"
#include "help/help_windows.h"
#include "ui/qt_windows.h"
#include "ui/twips.h"
#include "ui/window_view.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace sylvane::ui {
namespace {

class HelpWindowsTest : public ::testing::Test {
  protected:
    HelpWindowsTest() {
        windows.show(console);
        (void)QTest::qWaitForWindowExposed(windows.viewOf(console));
    }

    // A program folder holding only the about picture: a yellow disc on blue.
    static std::filesystem::path folderWithAboutPicture(const QTemporaryDir& dir) {
        const std::filesystem::path folder = dir.path().toStdString();
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(QColor("#203060"));
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x)
                if ((x - 200) * (x - 200) + (y - 200) * (y - 200) < 120 * 120)
                    image.setPixelColor(x, y, QColor("#F0D040"));
        image.save(QString::fromStdString(programFile(folder, console::kAboutPicture).string()),
                   "JPG");
        return folder;
    }

    WindowView& shownView(const WindowModel& model) {
        WindowView* view = windows.viewOf(model);
        if (!view) throw std::runtime_error("not open: " + model.name());
        (void)QTest::qWaitForWindowExposed(view);
        return *view;
    }

    static int viewsOf(const WindowModel& model) {
        return static_cast<int>(
            std::ranges::count_if(QApplication::topLevelWidgets(), [&model](QWidget* window) {
                auto* view = qobject_cast<WindowView*>(window);
                return view && view->isVisible() && &view->model() == &model;
            }));
    }

    static void snapshot(WindowView& view) {
        const QByteArray folder = qgetenv("SYLVANE_SNAPSHOT_DIR");
        if (folder.isEmpty()) return;
        view.grab().save(QString("%1/%2.png").arg(folder, view.model().name().c_str()));
    }

    QTemporaryDir dir;
    VirtualClock clock;
    TimerQueue queue{clock};
    QtWindows windows;
    Console console{queue};
    help::HelpWindows help{console, console.menu(Menu::HelpDocs), console.menu(Menu::About),
                           windows, folderWithAboutPicture(dir)};
};

TEST_F(HelpWindowsTest, EachWindowOpensOnceAndComesToTheFrontWhenAskedAgain) {
    struct Case {
        const char* name;
        std::function<void()> open;
        help::TextWindow& window;
    };
    const Case cases[] = {
        {"help", [this] { console.findMenu("HelpDocs")->userClick(); }, help.helpWindow()},
        {"recording help", [this] { help.showRecordingHelp(); }, help.recordingHelpWindow()},
        {"about", [this] { console.findMenu("about")->userClick(); }, help.aboutWindow()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        WindowView& view = shownView(c.window);
        EXPECT_EQ(viewsOf(c.window), 1);
        // The console takes the front, then the second request gives it back to the window.
        windows.show(console);
        EXPECT_TRUE(QTest::qWaitForWindowActive(windows.viewOf(console)));
        c.open();
        EXPECT_EQ(windows.viewOf(c.window), &view);
        EXPECT_EQ(viewsOf(c.window), 1);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
    }
}

TEST_F(HelpWindowsTest, TheAboutWindowsCloseButtonGivesTheConsoleTheFront) {
    help.showAbout();
    WindowView& about = shownView(help.aboutWindow());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    auto* close = qobject_cast<QPushButton*>(about.widgetFor("Command1"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "Close");
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(windows.isOpen(help.aboutWindow()));
    EXPECT_TRUE(QTest::qWaitForWindowActive(windows.viewOf(console)));
}

// The room a label's text has, in pixels: its place inside the window, up to the first control
// that starts inside it, below it (the next text, the "Close" button) or to its right.
QSize roomOf(const WindowModel& window, const Control& label) {
    const Rect own = label.place();
    const Rect area = window.window().place();
    int right = std::min(own.left + own.width, area.width);
    int bottom = std::min(own.top + own.height, area.height);
    for (const Control* other : window.controls()) {
        const Rect place = other->place();
        if (other == &label || other->kind() == Control::Kind::Line) continue;
        const bool overlaps = place.left < right && own.left < place.left + place.width &&
                              place.top < bottom && own.top < place.top + place.height;
        if (!overlaps) continue;
        if (place.top > own.top)
            bottom = place.top;
        else if (place.left > own.left)
            right = place.left;
    }
    return {pixels(right) - pixels(own.left), pixels(bottom) - pixels(own.top)};
}

TEST_F(HelpWindowsTest, EveryTextCanBeReadWholeInsideItsLabel) {
    for (help::TextWindow* window : help.all()) {
        windows.show(*window);
        WindowView& view = shownView(*window);
        snapshot(view);
        for (const Control* control : window->controls()) {
            if (control->kind() != Control::Kind::Label) continue;
            auto* label = qobject_cast<QLabel*>(view.widgetFor(control->name()));
            ASSERT_NE(label, nullptr);
            const QRect room(QPoint(), roomOf(*window, *control));
            // The text as the label draws it: on as many lines as its width needs when the label
            // wraps, else on one line however long.
            const int wrap = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
            const QRect needed = label->fontMetrics().boundingRect(
                QRect(0, 0, label->width(), 10000), Qt::AlignLeft | wrap, label->text());
            EXPECT_LE(label->width(), room.width()) << window->name() << " " << control->name();
            EXPECT_LE(needed.width(), room.width()) << window->name() << " " << control->name();
            EXPECT_LE(needed.height(), room.height())
                << window->name() << " " << control->name() << ": " << label->text().toStdString()
                << " (on one line " << label->fontMetrics().horizontalAdvance(label->text())
                << " px)";
        }
    }
}

TEST_F(HelpWindowsTest, TheAboutWindowShowsItsPictureAndWhiteTextOnDarkGrey) {
    help.showAbout();
    WindowView& about = shownView(help.aboutWindow());
    snapshot(about);
    const QImage shot = about.clientArea()->grab().toImage();
    // The middle of the stretched picture is the disc; the bottom right corner is the window's.
    const QColor middle = shot.pixelColor(pixels(120 + 1950), pixels(120 + 1950));
    EXPECT_GT(middle.red(), 200) << middle.name().toStdString();
    EXPECT_LT(middle.blue(), 100) << middle.name().toStdString();
    EXPECT_EQ(shot.pixelColor(shot.width() - 2, shot.height() - 2), QColor("#404040"));
    auto* credit = qobject_cast<QLabel*>(about.widgetFor("Label1"));
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(credit->palette().color(QPalette::WindowText), QColor("#FFFFFF"));
}

} // namespace
} // namespace sylvane::ui
