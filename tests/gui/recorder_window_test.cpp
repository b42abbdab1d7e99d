// The recorder window and its save dialog on the offscreen platform: the controls inside the two
// frames stand at their places on the window, the size display breaks its lines, the buttons carry
// their pictures, and the save dialog's name box has the focus. With SYLVANE_GRAB_DIR set, the
// windows are also written there as PNG pictures to look at.
#include "recorder/recorder_fixture.h"
#include "ui/twips.h"
#include "ui/window_view.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace sylvane::ui {
namespace {

void grabIfAsked(QWidget& window, const char* file) {
    const QByteArray folder = qgetenv("SYLVANE_GRAB_DIR");
    if (!folder.isEmpty()) window.grab().save(QString(folder) + "/" + file);
}

TEST(RecorderWindowView, ShowsTheFramesTheirControlsAndTheButtonPictures) {
    testing::RecorderFixture fixture;
    auto& model = fixture.window();
    fixture.recorder.open();
    model.recordButton().userClick();
    fixture.time.advanceBy(30'000);
    model.stopButton().userClick();
    fixture.time.advanceBy(500);

    WindowView view(model);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    grabIfAsked(view, "recorder.png");

    EXPECT_EQ(view.windowTitle(), "Sound Recorder");
    EXPECT_EQ(view.clientArea()->size(), QSize(pixels(5925), pixels(2565)));
    auto* information = qobject_cast<QGroupBox*>(view.widgetFor("Frame3"));
    ASSERT_NE(information, nullptr);
    EXPECT_EQ(information->title(), "Information");
    // Placed in the frame at (120, 240): on the window at the frame's corner plus that.
    auto* size = qobject_cast<QLabel*>(view.widgetFor("Label3"));
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->geometry(), pixelRect({240, 360, 2535, 1935}));
    EXPECT_EQ(size->text(), "MBytes :  2.646\nChannels : 2 (stereo)\n");
    auto* elapsed = qobject_cast<QLineEdit*>(view.widgetFor("Text1"));
    ASSERT_NE(elapsed, nullptr);
    EXPECT_EQ(elapsed->geometry(), pixelRect({3120, 360, 2535, 375}));
    EXPECT_EQ(elapsed->text(), "00:00:30");
    for (const char* name :
         {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"}) {
        auto* button = qobject_cast<QPushButton*>(view.widgetFor(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->icon().isNull()) << name;
    }
}

TEST(RecorderWindowView, TheSaveDialogOpensWithTheFocusOnTheNameAndEnterSaves) {
    testing::RecorderFixture fixture;
    fixture.recorder.open();
    fixture.window().recordButton().userClick();
    fixture.time.advanceBy(1000);
    fixture.window().stopButton().userClick();
    fixture.window().saveButton().userClick();
    WindowView view(fixture.recorder.saveDialog());
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    grabIfAsked(view, "save-dialog.png");
    EXPECT_EQ(view.windowTitle(), "Save");
    EXPECT_EQ(view.focusWidget(), view.widgetFor("Text1"));

    QTest::keyClicks(view.widgetFor("Text1"), "by enter");
    QTest::keyClick(view.widgetFor("Text1"), Qt::Key_Return);
    ASSERT_EQ(fixture.dialogs.shown.size(), 1u);
    const auto saved = fixture.musicFolder() / "by enter.wav";
    EXPECT_EQ(fixture.dialogs.shown[0].text, "File Saved: " + saved.string());
    EXPECT_TRUE(std::filesystem::exists(saved));
}

} // namespace
} // namespace sylvane::ui
