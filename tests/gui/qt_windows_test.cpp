// The windows seam with Qt on the offscreen platform: a window shown twice has one view; closing
// asks the model, and a closed window's view is destroyed, as is every view of a model that goes.
#include "core/label.h"
#include "core/window_model.h"
#include "ui/qt_windows.h"
#include "ui/window_view.h"

#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace sylvane::ui {
namespace {

// Each call builds a fresh model, so a test's view counts and open states concern only the views
// made for that test's model.
std::unique_ptr<WindowModel> helpWindow() {
    auto model = std::make_unique<WindowModel>("frmHelp", Rect{0, 0, 4500, 3000});
    model->make<Label>("Label1", Rect{120, 120, 1500, 255});
    return model;
}

// Counts every top-level WindowView of this model whether it is shown or hidden, so a hidden view
// that is still alive keeps the count above zero.
int viewsOf(const WindowModel& model) {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* view = qobject_cast<WindowView*>(window);
        if (view && &view->model() == &model) ++count;
    }
    return count;
}

// A closed view may be deleted later, through the event loop. This runs those pending deletions at
// once, so the QPointer checks that follow see the result without spinning the loop.
void runDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(QtWindowsTest, AWindowShownTwiceHasOneView) {
    auto model = helpWindow();
    QtWindows windows;
    EXPECT_FALSE(windows.isOpen(*model));
    windows.show(*model);
    WindowView* first = windows.viewOf(*model);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    windows.show(*model);
    EXPECT_EQ(windows.viewOf(*model), first);
    EXPECT_EQ(viewsOf(*model), 1);
    EXPECT_TRUE(windows.isOpen(*model));
}

// While onCloseRequested returns false, a close changes nothing: the window stays open and its
// view stays alive and shown, even after pending deletes have run. Once it returns true, the view
// is dropped from viewOf at once and destroyed when deferred deletes run. A later show then builds
// exactly one fresh view.
TEST(QtWindowsTest, ClosingAsksTheModelAndDestroysTheView) {
    auto model = helpWindow();
    bool agrees = false;
    model->onCloseRequested = [&agrees] { return agrees; };
    QtWindows windows;
    windows.show(*model);
    QPointer<WindowView> view = windows.viewOf(*model);

    windows.close(*model);
    runDeferredDeletes();
    EXPECT_TRUE(windows.isOpen(*model));
    ASSERT_FALSE(view.isNull());
    EXPECT_TRUE(view->isVisible());

    agrees = true;
    windows.close(*model);
    EXPECT_FALSE(windows.isOpen(*model));
    EXPECT_EQ(windows.viewOf(*model), nullptr);
    runDeferredDeletes();
    EXPECT_TRUE(view.isNull());
    EXPECT_EQ(viewsOf(*model), 0);

    windows.show(*model);
    EXPECT_TRUE(windows.isOpen(*model));
    EXPECT_EQ(viewsOf(*model), 1);
}

TEST(QtWindowsTest, TheCloseBoxClosesTheWindowAndAModelThatGoesTakesItsViewsAlong) {
    auto model = helpWindow();
    QtWindows windows;
    windows.show(*model);
    QPointer<WindowView> closedView = windows.viewOf(*model);
    // The close goes to the widget itself, not through QtWindows, yet QtWindows must still report
    // the window as closed.
    closedView->close(); // what the close box does
    EXPECT_FALSE(windows.isOpen(*model));

    windows.show(*model);
    QPointer<WindowView> openView = windows.viewOf(*model);
    ASSERT_FALSE(openView.isNull());
    // Once the model is destroyed, neither QPointer may reach a live widget: both the shown view
    // and the one closed by its close box must be gone.
    model.reset();
    EXPECT_TRUE(openView.isNull());
    EXPECT_TRUE(closedView.isNull());
}

} // namespace
} // namespace sylvane::ui
