#include "ui/qt_dialogs.h"

#include <QMessageBox>

namespace sylvane::ui {
namespace {

QString text(std::string_view view) {
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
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

void QtDialogs::message(std::string_view title, std::string_view body, Icon icon) {
    QMessageBox box(qIcon(icon), text(title), text(body), QMessageBox::Ok, parent_);
    box.exec();
}

bool QtDialogs::confirm(std::string_view title, std::string_view body) {
    QMessageBox box(QMessageBox::NoIcon, text(title), text(body),
                    QMessageBox::Ok | QMessageBox::Cancel, parent_);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

} // namespace sylvane::ui
