#include "ui/qt_dialogs.h"

#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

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

std::optional<Colour> QtDialogs::chooseColour(Colour start) {
    const QColor chosen =
        QColorDialog::getColor(QColor(start.red, start.green, start.blue), parent_.data());
    if (!chosen.isValid()) return std::nullopt; // cancelled
    return Colour{channel(chosen.red()), channel(chosen.green()), channel(chosen.blue())};
}

std::optional<std::filesystem::path> QtDialogs::chooseFile(const FileRequest& request) {
    const QString title = text(request.title);
    const QString start = text(request.startName);
    const QString filter = qtNameFilter(request.filter);
    const QString chosen = request.purpose == FileRequest::Purpose::Save
                               ? QFileDialog::getSaveFileName(parent_.data(), title, start, filter)
                               : QFileDialog::getOpenFileName(parent_.data(), title, start, filter);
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
