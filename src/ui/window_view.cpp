/*
 * Builds a Qt main window for a window model: one ControlView per control inside a client widget,
 * a menu bar from the model's entries, a tab order in reading order, and a size and place from the
 * model. Changes to the window or to menu entries arrive through viewChanged signals; their
 * connection ids are kept and disconnected in the destructor. widgetFor and actionFor find a
 * widget or action by the name of its control or entry. closeEvent asks the model before it lets
 * the window close, then emits closed.
 */
#include "ui/window_view.h"

#include "ui/control_view.h"
#include "ui/menu_accelerators.h"
#include "ui/reading_order.h"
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
    // The tab order is set once every control's widget exists.
    orderTabs();

    refreshWindow();
    windowConnection_ = model.window().viewChanged.connect([this] { refreshWindow(); });
    // The size is fixed before placing, because centring uses size().
    fixSize();
    placeOnScreen();
    // The focus is set only when the model names a control and a widget of that name exists.
    if (const Control* focus = model.initialFocus())
        if (QWidget* widget = widgetFor(focus->name())) widget->setFocus();
}

WindowView::~WindowView() {
    model_.window().viewChanged.disconnect(windowConnection_);
    // Each menu entry bound by bindMenuEntry is disconnected here, one connection per entry.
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
        // This constraint on the main window's layout keeps the whole window at its size hint.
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
        // Twips become pixels; for example, 1500 twips gives 100 pixels.
        move(pixels(opening.left), pixels(opening.top));
        break;
    }
}

void WindowView::refreshWindow() {
    const Window& window = model_.window();
    setWindowTitle(QString::fromStdString(window.caption()));
    QPalette palette = client_->palette();
    // Without a back colour, the palette's window colour stays as it was.
    if (const auto back = window.backColour())
        palette.setColor(QPalette::Window, QColor(back->red, back->green, back->blue));
    client_->setPalette(palette);
    client_->setFont(qtFont(window.font()));
    // Child widgets take the window's palette as their base; give it to them again.
    for (auto& view : views_)
        view->refresh();
}

// Tab goes through the controls that take the focus in reading order, whatever their stacking.
void WindowView::orderTabs() {
    std::vector<QWidget*> focusable;
    std::vector<Rect> places;
    for (const auto& view : views_) {
        // Only widgets whose policy has the TabFocus bit take part; StrongFocus includes it.
        if (!(view->widget()->focusPolicy() & Qt::TabFocus)) continue;
        focusable.push_back(view->widget());
        places.push_back(view->control().place());
    }
    const auto order = readingOrder(places);
    // The chain is set pairwise; for example, an order of 2, 0, 1 sets 2 then 0, and 0 then 1.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(focusable[order[i - 1]], focusable[order[i]]);
}

namespace {

// The accelerator letters of a list of menu entries, separators left out.
template <typename Entries, typename Caption>
std::vector<QChar> acceleratorsOf(const Entries& entries, Caption caption) {
    std::vector<QString> captions;
    for (const auto& entry : entries)
        captions.push_back(entry->isSeparator() ? QString() : caption(*entry));
    return chooseAccelerators(captions);
}

QString captionOf(const MenuEntry& entry) {
    return QString::fromStdString(entry.caption());
}

} // namespace

void WindowView::buildMenuBar() {
    const auto menuLetters = acceleratorsOf(model_.menuBar(), captionOf);
    std::size_t menuIndex = 0;
    for (const auto& menu : model_.menuBar()) {
        const QChar menuLetter = menuLetters[menuIndex++];
        QMenu* qmenu = menuBar()->addMenu(withAccelerator(captionOf(*menu), menuLetter));
        bindMenuEntry(*menu, qmenu->menuAction(), menuLetter);
        addMenuEntries(*menu, qmenu);
    }
}

// An entry that has entries of its own opens a submenu of them.
void WindowView::addMenuEntries(const MenuEntry& menu, QMenu* qmenu) {
    const auto letters = acceleratorsOf(menu.entries(), captionOf);
    std::size_t entryIndex = 0;
    for (const auto& entry : menu.entries()) {
        const QChar letter = letters[entryIndex++];
        if (entry->isSeparator()) {
            QAction* separator = qmenu->addSeparator();
            // Separators are listed so that actionFor finds them by name, but they are not bound.
            actions_.emplace_back(entry.get(), separator);
            continue;
        }
        // A submenu's own action is bound for caption and state, but it is not connected to
        // userClick.
        if (!entry->entries().empty()) {
            QMenu* submenu = qmenu->addMenu(withAccelerator(captionOf(*entry), letter));
            bindMenuEntry(*entry, submenu->menuAction(), letter);
            addMenuEntries(*entry, submenu);
            continue;
        }
        QAction* action = qmenu->addAction(withAccelerator(captionOf(*entry), letter));
        MenuEntry* model = entry.get();
        connect(action, &QAction::triggered, this, [this, model, action] {
            model->userClick();
            // The check mark is the entry's to decide, not the action's.
            action->setChecked(model->checked());
        });
        bindMenuEntry(*entry, action, letter);
    }
}

void WindowView::bindMenuEntry(MenuEntry& entry, QAction* action, QChar letter) {
    action->setObjectName(QString::fromStdString(entry.name()));
    actions_.emplace_back(&entry, action);
    // The letter is captured once, so a later caption keeps the same letter; if that letter is no
    // longer in the caption, only the "&" doubling applies.
    auto refresh = [&entry, action, letter] {
        // The blocker keeps the action from emitting signals while its state is set.
        const QSignalBlocker blocker(action);
        if (!entry.isSeparator()) action->setText(withAccelerator(captionOf(entry), letter));
        action->setEnabled(entry.enabled());
        action->setVisible(entry.visible());
        // An entry is checkable only while it is checked, so an unchecked entry shows no check
        // box.
        action->setCheckable(entry.checked());
        action->setChecked(entry.checked());
    };
    refresh();
    // The connection id is kept with its entry for the destructor.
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
    // A refusal leaves the window open and emits no closed.
    if (!model_.agreesToClose()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

} // namespace sylvane::ui
