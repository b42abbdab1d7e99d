// The context menus and dropped files of the console's controls on the offscreen platform: a
// right click on a box or a caption opens the menu the model gives for it as it stands, a chosen
// entry runs once the menu has closed, a local file dropped onto it reaches the model with the
// control's name, anything else dropped is refused, and a busy model shows a busy cursor.
#include "console/console.h"
#include "core/clock.h"
#include "core/control_actions.h"
#include "ui/control_actions_view.h"
#include "ui/window_view.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace sylvane::ui {
namespace {

// A model of actions that records what reaches it.
class RecordedActions final : public ControlActions {
  public:
    std::vector<std::string> controls() const override { return {"Check4", "Label1(6)"}; }
    std::vector<ContextEntry> contextMenu(std::string_view control) override {
        const std::string name(control);
        std::vector<ContextEntry> menu{
            {"Use My Own Sound...", !busyNow, [this, name] { chosen.push_back("own " + name); }}};
        if (withOriginal)
            menu.push_back({"Use the Original Sound", true,
                            [this, name] { chosen.push_back("original " + name); }});
        return menu;
    }
    void fileDropped(std::string_view control, const std::filesystem::path& file) override {
        dropped.push_back(std::string(control) + " " + file.string());
    }
    bool busy() const override { return busyNow; }

    bool busyNow = false;
    bool withOriginal = false;
    std::vector<std::string> chosen;
    std::vector<std::string> dropped;
};

class ControlActionsViewTest : public ::testing::Test {
  protected:
    ControlActionsViewTest() {
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }

    // Right-clicks the control's widget; while its menu is open, notes its entries and picks the
    // one with `pick` as its text (none: the menu is dismissed).
    std::vector<std::pair<QString, bool>> rightClick(const char* control, const QString& pick) {
        QWidget* widget = window.widgetFor(control);
        std::vector<std::pair<QString, bool>> entries;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* action : menu->actions()) {
                entries.emplace_back(action->text(), action->isEnabled());
                if (action->text() == pick) action->trigger();
            }
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &event);
        QCoreApplication::processEvents(); // the chosen entry runs after the menu
        return entries;
    }

    // Drags data over the control's widget and drops it; whether the drop was taken.
    bool drop(const char* control, QMimeData* data) {
        QWidget* widget = window.widgetFor(control);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &dropped);
        return dropped.isAccepted();
    }

    VirtualClock clock;
    TimerQueue queue{clock};
    Console console{queue};
    WindowView window{console};
    RecordedActions actions;
    ControlActionsView view{window, actions};
};

TEST_F(ControlActionsViewTest, ARightClickOpensTheModelsMenuAndRunsTheChosenEntry) {
    using Entries = std::vector<std::pair<QString, bool>>;
    EXPECT_EQ(rightClick("Check4", "Use My Own Sound..."),
              (Entries{{"Use My Own Sound...", true}}));
    EXPECT_EQ(actions.chosen, std::vector<std::string>{"own Check4"});

    actions.withOriginal = true;
    EXPECT_EQ(rightClick("Label1(6)", "Use the Original Sound"),
              (Entries{{"Use My Own Sound...", true}, {"Use the Original Sound", true}}));
    EXPECT_EQ(actions.chosen.back(), "original Label1(6)");

    // A dismissed menu runs nothing; a control without actions opens none.
    rightClick("Check4", {});
    EXPECT_EQ(actions.chosen.size(), 2u);
    EXPECT_TRUE(rightClick("Check5", "Use My Own Sound...").empty());
    EXPECT_EQ(view.menuFor(window.widgetFor("Check5")), nullptr);
}

TEST_F(ControlActionsViewTest, ALocalFileDroppedReachesTheModelAndNothingElseIsTaken) {
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile("/home/me/Music/rain on the roof.flac")});
    EXPECT_TRUE(drop("Label1(6)", &file));
    EXPECT_EQ(actions.dropped,
              std::vector<std::string>{"Label1(6) /home/me/Music/rain on the roof.flac"});
    EXPECT_TRUE(window.widgetFor("Check4")->acceptDrops());

    QMimeData text;
    text.setText("rain");
    QMimeData remote;
    remote.setUrls({QUrl("https://example.org/rain.mp3")});
    QMimeData two;
    two.setUrls({QUrl::fromLocalFile("/tmp/a.wav"), QUrl::fromLocalFile("/tmp/b.wav")});
    for (QMimeData* refused : {&text, &remote, &two})
        EXPECT_FALSE(drop("Check4", refused));
    EXPECT_FALSE(drop("Check5", &file)) << "a box without actions takes no file";
    EXPECT_EQ(actions.dropped.size(), 1u);
}

TEST_F(ControlActionsViewTest, ABusyModelShowsABusyCursorAndGreysItsEntries) {
    actions.busyNow = true;
    actions.busyChanged.notify();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    EXPECT_EQ(rightClick("Check4", "Use My Own Sound...").front().second, false);
    EXPECT_TRUE(actions.chosen.empty());
    actions.busyNow = false;
    actions.busyChanged.notify();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace sylvane::ui
