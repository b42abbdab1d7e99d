#include "ui/window_view.h"

#include "ui/control_view.h"
#include "ui/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace sylvane::ui {

WindowView::WindowView(WindowModel& model) : model_(model) {
    client_ = new QWidget(this);
    client_->setObjectName(QString::fromStdString(model.name()));
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    setStyleSheet({});

    for (Control* control : model.controls())
        views_.push_back(std::make_unique<ControlView>(*control, client_));
    buildMenuBar();

    refreshWindow();
    windowConnection_ = model.window().viewChanged.connect([this] { refreshWindow(); });
    fixSize();
    placeOnScreen();
    if (const Control* focus = model.initialFocus())
        if (QWidget* widget = widgetFor(focus->name())) widget->setFocus();
}

WindowView::~WindowView() {
    model_.window().viewChanged.disconnect(windowConnection_);
    for (auto& [entry, id] : menuConnections_)
        entry->viewChanged.disconnect(id);
}

// The client area keeps the model's size; with a fixed border the whole window keeps its size too,
// otherwise the window may grow around the client area.
void WindowView::fixSize() {
    const Rect area = model_.window().place();
    const QSize size(pixels(area.width), pixels(area.height));
    if (model_.fixedBorder()) {
        client_->setFixedSize(size);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        client_->setMinimumSize(size);
    }
    adjustSize();
}

void WindowView::placeOnScreen() {
    const WindowOpening opening = model_.opening();
    switch (opening.where) {
    case WindowOpening::Where::ChosenByWindowSystem:
        break;
    case WindowOpening::Where::CentredOnScreen: {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) break;
        QRect place(QPoint(), size());
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
        break;
    }
    case WindowOpening::Where::AtPlace:
        move(pixels(opening.left), pixels(opening.top));
        break;
    }
}

void WindowView::refreshWindow() {
    const Window& window = model_.window();
    setWindowTitle(QString::fromStdString(window.caption()));
    QPalette palette = client_->palette();
    if (const auto back = window.backColour())
        palette.setColor(QPalette::Window, QColor(back->red, back->green, back->blue));
    client_->setPalette(palette);
    client_->setFont(qtFont(window.font()));
    // Child widgets take the window's palette as their base; give it to them again.
    for (auto& view : views_)
        view->refresh();
}

void WindowView::buildMenuBar() {
    for (const auto& menu : model_.menuBar()) {
        QMenu* qmenu = menuBar()->addMenu(QString::fromStdString(menu->caption()));
        bindMenuEntry(*menu, qmenu->menuAction());
        for (const auto& entry : menu->entries()) {
            if (entry->isSeparator()) {
                QAction* separator = qmenu->addSeparator();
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

void WindowView::bindMenuEntry(MenuEntry& entry, QAction* action) {
    action->setObjectName(QString::fromStdString(entry.name()));
    actions_.emplace_back(&entry, action);
    auto refresh = [&entry, action] {
        const QSignalBlocker blocker(action);
        if (!entry.isSeparator()) action->setText(QString::fromStdString(entry.caption()));
        action->setEnabled(entry.enabled());
        action->setVisible(entry.visible());
        action->setCheckable(entry.checked());
        action->setChecked(entry.checked());
    };
    refresh();
    menuConnections_.emplace_back(&entry, entry.viewChanged.connect(refresh));
}

QWidget* WindowView::widgetFor(std::string_view name) const {
    for (const auto& view : views_)
        if (view->control().name() == name) return view->widget();
    return nullptr;
}

QAction* WindowView::actionFor(std::string_view name) const {
    for (const auto& [entry, action] : actions_)
        if (entry->name() == name) return action;
    return nullptr;
}

void WindowView::closeEvent(QCloseEvent* event) {
    if (!model_.agreesToClose()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

} // namespace sylvane::ui
