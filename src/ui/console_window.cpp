/*
 * Builds the Qt main window for a Console and keeps it in step with the model through viewChanged
 * connections: one for the window itself, and one for each top menu and each non-separator entry.
 * Each ControlView made here binds its own control; this class handles only the caption, the
 * client palette and font, and the menu bar. The window's connection id and each menu connection
 * id are recorded so the destructor can disconnect them. views_ and actions_ also back the lookups
 * by name.
 */
#include "ui/console_window.h"

#include "ui/control_view.h"
#include "ui/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

namespace sylvane::ui {

ConsoleWindow::ConsoleWindow(Console& console) : console_(console) {
    client_ = new QWidget(this);
    client_->setObjectName("frmMain");
    const Rect area = console.window().place();
    // The client area takes the model window's width and height and is fixed, so its size cannot
    // drift from the model's.
    client_->setFixedSize(pixels(area.width), pixels(area.height));
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    setStyleSheet({});

    for (Control* control : console.controls())
        views_.push_back(std::make_unique<ControlView>(*control, client_));
    buildMenuBar();

    // One refresh before connecting shows the initial state; later changes arrive through
    // viewChanged.
    refreshWindow();
    windowConnection_ = console.window().viewChanged.connect([this] { refreshWindow(); });
    // SetFixedSize makes the main window keep the size its layout asks for, so the user cannot
    // resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

ConsoleWindow::~ConsoleWindow() {
    console_.window().viewChanged.disconnect(windowConnection_);
    for (auto& [entry, id] : menuConnections_)
        entry->viewChanged.disconnect(id);
}

void ConsoleWindow::refreshWindow() {
    const Window& window = console_.window();
    setWindowTitle(QString::fromStdString(window.caption()));
    QPalette palette = client_->palette();
    // Without a back colour the palette's Window colour is left as it was.
    if (const auto back = window.backColour())
        palette.setColor(QPalette::Window, QColor(back->red, back->green, back->blue));
    client_->setPalette(palette);
    client_->setFont(qtFont(window.font()));
    // Child widgets take the window's palette as their base; give it to them again.
    for (auto& view : views_)
        view->refresh();
}

void ConsoleWindow::buildMenuBar() {
    for (const auto& menu : console_.menuBar()) {
        QMenu* qmenu = menuBar()->addMenu(QString::fromStdString(menu->caption()));
        bindMenuEntry(*menu, qmenu->menuAction());
        for (const auto& entry : menu->entries()) {
            if (entry->isSeparator()) {
                QAction* separator = qmenu->addSeparator();
                // Separators go into actions_ for lookups by name, but they get no binding or
                // refresh of their own.
                actions_.emplace_back(entry.get(), separator);
                continue;
            }
            QAction* action = qmenu->addAction(QString::fromStdString(entry->caption()));
            MenuEntry* model = entry.get();
            connect(action, &QAction::triggered, this, [this, model, action] {
                model->userClick();
                // The check mark is the entry's to decide, not the action's.
                action->setChecked(model->checked());
            });
            bindMenuEntry(*entry, action);
        }
    }
}

void ConsoleWindow::bindMenuEntry(MenuEntry& entry, QAction* action) {
    action->setObjectName(QString::fromStdString(entry.name()));
    actions_.emplace_back(&entry, action);
    auto refresh = [&entry, action] {
        // The blocker keeps the updates below from emitting the action's signals back into the
        // model.
        const QSignalBlocker blocker(action);
        if (!entry.isSeparator()) action->setText(QString::fromStdString(entry.caption()));
        action->setEnabled(entry.enabled());
        action->setVisible(entry.visible());
        // An entry is checkable only while it is checked, so an unchecked entry shows no check box
        // at all.
        action->setCheckable(entry.checked());
        action->setChecked(entry.checked());
    };
    refresh();
    menuConnections_.emplace_back(&entry, entry.viewChanged.connect(refresh));
}

QWidget* ConsoleWindow::widgetFor(std::string_view name) const {
    for (const auto& view : views_)
        if (view->control().name() == name) return view->widget();
    return nullptr;
}

QAction* ConsoleWindow::actionFor(std::string_view name) const {
    for (const auto& [entry, action] : actions_)
        if (entry->name() == name) return action;
    return nullptr;
}

void ConsoleWindow::closeEvent(QCloseEvent* event) {
    // With no callback the close is accepted; a callback that returns false keeps the window open.
    if (onCloseRequested && !onCloseRequested()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace sylvane::ui
