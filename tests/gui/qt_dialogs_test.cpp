// The Qt dialogs: the file filter as Qt's file dialogs receive it; a close request that comes while
// a chooser is open ends the chooser as Cancel and closes only after it has returned; the save
// chooser adds the default suffix before it asks about replacing a file. The choosers are answered
// from timers that run inside their own event loops.
#include "ui/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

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

// Runs then, from the event loop, once a modal dialog of type Dialog is on show.
template <class Dialog>
void whenShown(std::function<void(Dialog&)> then) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, then] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            dialog && dialog->isVisible()) {
            poll->deleteLater();
            poll->stop();
            then(*dialog);
        }
    });
    poll->start(20);
}

TEST(QtDialogsTest, ACloseRequestWhileAChooserIsOpenEndsItAsCancelThenCloses) {
    struct Case {
        const char* name;
        std::function<bool(QtDialogs&)> choose; // true when the chooser chose something
    };
    FileRequest save{
        FileRequest::Purpose::Save, "Save User Config", {"Text (*.txt)", "*.txt"}, "x", "txt"};
    FileRequest open = save;
    open.purpose = FileRequest::Purpose::Open;
    const Case cases[] = {
        {"colour",
         [](QtDialogs& d) {
             return d.chooseColour({1, 2, 3}).has_value();
         }},
        {"load", [&](QtDialogs& d) { return d.chooseFile(open).has_value(); }},
        {"save", [&](QtDialogs& d) { return d.chooseFile(save).has_value(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto console = std::make_unique<QWidget>();
        console->show();
        QtDialogs dialogs(console.get());
        bool closed = false;
        bool chooserReturned = false;
        whenShown<QDialog>([&](QDialog&) {
            // The console goes away with the close, as the program's console does.
            dialogs.whenNoChooserOpen([&] {
                EXPECT_TRUE(chooserReturned) << "the close waits for the chooser to return";
                console.reset();
                closed = true;
            });
        });
        EXPECT_FALSE(c.choose(dialogs)) << "the chooser ends as Cancel";
        chooserReturned = true;
        EXPECT_FALSE(closed);
        EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }, 2000));
    }
    // With no chooser open the close runs at once.
    QtDialogs dialogs(nullptr);
    bool closed = false;
    dialogs.whenNoChooserOpen([&] { closed = true; });
    EXPECT_TRUE(closed);
}

TEST(QtDialogsTest, TheSaveChooserAddsTheSuffixBeforeItAsksAboutReplacingAFile) {
    QTemporaryDir folder;
    const std::string kept = folder.filePath("keep.txt").toStdString();
    std::ofstream(kept) << "earlier";
    QtDialogs dialogs(nullptr);
    QString question;
    whenShown<QFileDialog>([&](QFileDialog& chooser) {
        auto* name = chooser.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText("keep");
        whenShown<QMessageBox>([&](QMessageBox& box) {
            question = box.text();
            box.button(QMessageBox::Yes)->click();
        });
        static_cast<QDialog&>(chooser).accept(); // as the dialog's Save button does
    });
    const auto chosen = dialogs.chooseFile({FileRequest::Purpose::Save,
                                            "Save User Config",
                                            {"Text (*.txt)", "*.txt"},
                                            folder.filePath("start").toStdString(),
                                            "txt"});
    EXPECT_TRUE(question.contains("keep.txt")) << question.toStdString();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->string(), kept);
}

} // namespace
} // namespace sylvane::ui
