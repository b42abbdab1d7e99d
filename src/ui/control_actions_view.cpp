// Context menus, dropped files and the busy cursor for the controls that offer actions.
#include "ui/control_actions_view.h"

#include "ui/window_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <filesystem>

namespace sylvane::ui {

namespace {

// The one local file a drag carries, or an empty path.
std::filesystem::path droppedFile(const QMimeData* data) {
    // A missing mime object or one without URLs carries no file.
    if (!data || !data->hasUrls()) return {};
    const QList<QUrl> urls = data->urls();
    // A drag of several files, or of any non-local URL, is treated as carrying none.
    if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
    // encodeName converts the path to the local file-system encoding before it becomes a
    // std::filesystem::path.
    return std::filesystem::path(QFile::encodeName(urls.front().toLocalFile()).toStdString());
}

} // namespace

ControlActionsView::ControlActionsView(WindowView& view, ControlActions& actions)
    : actions_(actions) {
    for (const std::string& name : actions_.controls()) {
        QWidget* widget = view.widgetFor(name);
        // Controls that have actions but no widget are skipped, so no lookup or filter exists for
        // them.
        if (!widget) continue;
        widget->setAcceptDrops(true);
        widget->installEventFilter(this);
        widgets_.emplace_back(widget, name);
    }
    busyConnection_ = actions_.busyChanged.connect([this] { followBusy(); });
}

ControlActionsView::~ControlActionsView() {
    actions_.busyChanged.disconnect(busyConnection_);
    if (cursorShown_) QApplication::restoreOverrideCursor();
}

std::string ControlActionsView::controlOf(QObject* widget) const {
    const auto found = std::find_if(widgets_.begin(), widgets_.end(),
                                    [widget](const auto& pair) { return pair.first == widget; });
    // widgets_ holds QPointers, so a widget that has been destroyed compares as null and never
    // matches; an empty name means no control.
    return found == widgets_.end() ? std::string() : found->second;
}

std::unique_ptr<QMenu> ControlActionsView::menuFor(QWidget* widget) {
    const std::string control = controlOf(widget);
    if (control.empty()) return nullptr;
    // The entries are asked for on each opening, so their texts and enabled states match the model
    // at that moment.
    std::vector<ContextEntry> entries = actions_.contextMenu(control);
    if (entries.empty()) return nullptr;
    // The menu has the widget as its Qt parent but is owned by the unique_ptr; deleting a QObject
    // removes it from its parent, so it is not deleted twice.
    auto menu = std::make_unique<QMenu>(widget);
    for (ContextEntry& entry : entries) {
        QAction* action = menu->addAction(QString::fromStdString(entry.text));
        action->setEnabled(entry.enabled);
        // Run after the menu has closed: the action may open a modal chooser.
        connect(
            action, &QAction::triggered, this, [run = std::move(entry.run)] { run(); },
            Qt::QueuedConnection);
    }
    return menu;
}

bool ControlActionsView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ContextMenu: {
        auto* widget = qobject_cast<QWidget*>(watched);
        std::unique_ptr<QMenu> menu = menuFor(widget);
        // Without a menu the event goes on to the widget's own handling.
        if (!menu) return false;
        // exec blocks until the menu closes; the menu is then deleted at the end of this case, and
        // any chosen action runs later from the event queue.
        menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    case QEvent::DragEnter: {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        // Only a drag of exactly one local file is accepted, so other drags show no drop target.
        if (droppedFile(drag->mimeData()).empty()) return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const std::filesystem::path file = droppedFile(drop->mimeData());
        const std::string control = controlOf(watched);
        if (file.empty() || control.empty()) return false;
        drop->acceptProposedAction();
        // The model is told only after a control name and a file have both been found.
        actions_.fileDropped(control, file);
        return true;
    }
    default:
        return false;
    }
}

void ControlActionsView::followBusy() {
    // Override cursors stack in Qt, so each set must be matched by one restore; repeating an
    // unchanged busy state does nothing.
    if (actions_.busy() == cursorShown_) return;
    cursorShown_ = actions_.busy();
    if (cursorShown_)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace sylvane::ui
