// The dialog seam answered with Qt: message boxes, the colour dialog and the file dialogs, each
// parented to a window of the program (the console's), if it is still there.
#pragma once

#include "core/dialogs.h"

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace sylvane::ui {

class QtDialogs final : public Dialogs {
  public:
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void message(std::string_view title, std::string_view text, Icon icon) override;
    bool confirm(std::string_view title, std::string_view text) override;
    std::optional<Colour> chooseColour(Colour start) override;
    // Qt's save dialog asks before it replaces a file that exists.
    std::optional<std::filesystem::path> chooseFile(const FileRequest& request) override;

  private:
    int runBox(QMessageBox::Icon icon, std::string_view title, std::string_view body,
               QMessageBox::StandardButtons buttons);

    QPointer<QWidget> parent_;
};

// A file filter as Qt's file dialogs take it, "description (pattern)", the pattern written once
// however the description ends; empty for no pattern (every file).
QString qtNameFilter(const FileFilter& filter);

} // namespace sylvane::ui
