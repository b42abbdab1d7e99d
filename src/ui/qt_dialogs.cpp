#include "ui/qt_dialogs.h"

#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <utility>

namespace sylvane::ui {
namespace {

QString text(std::string_view view) {
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

std::uint8_t channel(int value) {
    return static_cast<std::uint8_t>(value);
}

QMessageBox::Icon qIcon(Dialogs::Icon icon) {
    switch (icon) {
    case Dialogs::Icon::Critical:
        return QMessageBox::Critical;
    case Dialogs::Icon::Warning:
        return QMessageBox::Warning;
    case Dialogs::Icon::Information:
        return QMessageBox::Information;
    case Dialogs::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

// The box lives on the heap and is watched: when the window it belongs to closes while it is
// open (a signal asked the program to end), the window takes the box with it and exec() returns.
int QtDialogs::runBox(QMessageBox::Icon icon, std::string_view title, std::string_view body,
                      QMessageBox::StandardButtons buttons) {
    QPointer<QMessageBox> box = new QMessageBox(icon, text(title), text(body), buttons, parent_);
    if (buttons & QMessageBox::Cancel) box->setEscapeButton(QMessageBox::Cancel);
    const int answer = box->exec();
    delete box.data();
    return answer;
}

void QtDialogs::message(std::string_view title, std::string_view body, Icon icon) {
    runBox(qIcon(icon), title, body, QMessageBox::Ok);
}

bool QtDialogs::confirm(std::string_view title, std::string_view body) {
    return runBox(QMessageBox::NoIcon, title, body, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

bool QtDialogs::runChooser(QDialog* chooser) {
    const QPointer<QDialog> watched = chooser;
    openChooser_ = chooser;
    const int answer = chooser->exec();
    openChooser_ = nullptr;
    // A close that waited for the chooser runs once the asker has taken the Cancel.
    if (afterChooser_) QTimer::singleShot(0, std::exchange(afterChooser_, {}));
    return watched && answer == QDialog::Accepted;
}

void QtDialogs::whenNoChooserOpen(std::function<void()> request) {
    if (!openChooser_) {
        request();
        return;
    }
    afterChooser_ = std::move(request);
    openChooser_->reject();
}

std::optional<Colour> QtDialogs::chooseColour(Colour start) {
    // On the heap and watched, as the boxes are: the window it belongs to may take it along.
    QPointer<QColorDialog> dialog =
        new QColorDialog(QColor(start.red, start.green, start.blue), parent_.data());
    const bool accepted = runChooser(dialog);
    std::optional<Colour> colour;
    if (accepted) {
        const QColor chosen = dialog->selectedColor();
        if (chosen.isValid())
            colour = Colour{channel(chosen.red()), channel(chosen.green()), channel(chosen.blue())};
    }
    delete dialog.data();
    return colour;
}

std::optional<std::filesystem::path> QtDialogs::chooseFile(const FileRequest& request) {
    QPointer<QFileDialog> dialog = new QFileDialog(
        parent_.data(), text(request.title), text(request.startName), qtNameFilter(request.filter));
    if (request.purpose == FileRequest::Purpose::Save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setDefaultSuffix(text(request.defaultSuffix));
    } else {
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    const bool accepted = runChooser(dialog);
    QString chosen;
    if (accepted && !dialog->selectedFiles().isEmpty()) chosen = dialog->selectedFiles().first();
    delete dialog.data();
    if (chosen.isEmpty()) return std::nullopt; // cancelled
    return std::filesystem::path(QFile::encodeName(chosen).toStdString());
}

QString qtNameFilter(const FileFilter& filter) {
    if (filter.pattern.empty()) return {};
    const QString description = text(filter.description);
    const QString pattern = "(" + text(filter.pattern) + ")";
    // Qt reads the patterns from the last brackets and shows the whole text.
    if (description.endsWith(pattern)) return description;
    return (description + " " + pattern).trimmed();
}

} // namespace sylvane::ui
