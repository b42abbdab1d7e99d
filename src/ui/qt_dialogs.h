// The dialog seam answered with Qt: message boxes, the colour dialog and the file dialogs, each
// parented to a window of the program (the console's), if it is still there.
//
// A chooser (colour or file) runs a nested event loop under the code that asked for it. A request
// to close the program that comes from outside the chooser (a signal, the end of the desktop
// session, the media player's Quit) must not tear the console down beneath it: it goes through
// whenNoChooserOpen, which ends an open chooser as Cancel would and closes once the chooser has
// returned to whoever asked.
#pragma once

#include "core/dialogs.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace sylvane::ui {

class QtDialogs final : public Dialogs {
  public:
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void message(std::string_view title, std::string_view text, Icon icon) override;
    bool confirm(std::string_view title, std::string_view text) override;
    std::optional<Colour> chooseColour(Colour start) override;
    // Qt's save dialog adds the request's default suffix to a name without one, and asks before it
    // replaces a file that exists (the file with the suffix).
    std::optional<std::filesystem::path> chooseFile(const FileRequest& request) override;

    // Runs request at once; while a chooser is open, ends it as Cancel and runs request from the
    // event loop once the chooser has returned.
    void whenNoChooserOpen(std::function<void()> request);

  private:
    // Runs a chooser made on the heap; true when it was accepted and still exists.
    bool runChooser(QDialog* chooser);

    int runBox(QMessageBox::Icon icon, std::string_view title, std::string_view body,
               QMessageBox::StandardButtons buttons);

    QPointer<QWidget> parent_;
    QPointer<QDialog> openChooser_;
    std::function<void()> afterChooser_;
};

// A file filter as Qt's file dialogs take it, "description (pattern)", the pattern written once
// however the description ends; empty for no pattern (every file).
QString qtNameFilter(const FileFilter& filter);

} // namespace sylvane::ui
