// A click on a preset button's widget applies the preset: the console's widgets show its boxes,
// sliders, colours and picture.
#include "console/console.h"
#include "core/clock.h"
#include "core/paths.h"
#include "presets/preset_panel.h"
#include "soundscape/scene_picture.h"
#include "ui/window_view.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace sylvane::ui {
namespace {

// The preset panel is built on the console and the scene picture before the window opens, and the
// Storm button is clicked through its Qt widget rather than its model. The checks then read the Qt
// widgets, so they show both that the preset reached the console's model and that the view
// followed the model's change.
TEST(PresetPanelView, AClickOnStormsButtonAppliesStorm) {
    // The folder name carries the process id, so two test runs at the same time do not share a
    // program folder.
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("sylvane-preset-panel-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(folder);
    // Only the file's name and that it loads matter here: the check on the scene picture's source
    // below looks for this file.
    QImage lightning(40, 30, QImage::Format_RGB32);
    lightning.fill(Qt::yellow);
    ASSERT_TRUE(lightning.save(
        QString::fromStdString(programFile(folder, "\\lightning.jpg").string()), "JPG"));

    VirtualClock clock;
    TimerQueue queue{clock};
    Console console{queue};
    soundscape::ScenePicture picture{console.get(Ctl::ScenePicture), folder};
    presets::PresetPanel panel{console, picture};
    WindowView window{console};
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // "Command4" is the console's control name for the Storm button. Its caption is checked before
    // the click, so a button that has moved or been renamed fails here and not in the checks
    // further down.
    auto* storm = qobject_cast<QPushButton*>(window.widgetFor("Command4"));
    ASSERT_NE(storm, nullptr);
    ASSERT_EQ(storm->text(), "Storm");
    EXPECT_EQ(storm->accessibleDescription(), "Plays the Storm soundscape");
    QTest::mouseClick(storm, Qt::LeftButton);

    // The box states, the slider value 1800 and the white text colour are what applying Storm is
    // expected to leave on the console.
    EXPECT_EQ(qobject_cast<QCheckBox*>(window.widgetFor("Check8"))->checkState(), Qt::Checked);
    EXPECT_EQ(qobject_cast<QCheckBox*>(window.widgetFor("Check13"))->checkState(), Qt::Checked);
    EXPECT_EQ(qobject_cast<QScrollBar*>(window.widgetFor("HScroll7"))->value(), 1800);
    EXPECT_EQ(
        qobject_cast<QLabel*>(window.widgetFor("Label2"))->palette().color(QPalette::WindowText),
        QColor("#FFFFFF"));
    // The picture is read from the model's control, and its source must be the file saved above.
    // That shows the preset found its picture in the folder handed to ScenePicture.
    ASSERT_TRUE(console.get(Ctl::ScenePicture).picture());
    EXPECT_EQ(std::filesystem::path(console.get(Ctl::ScenePicture).picture()->source()).filename(),
              "lightning.jpg");
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace sylvane::ui
