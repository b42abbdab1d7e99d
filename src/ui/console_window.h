// The console's Qt window: the menu bar and a client area of fixed size holding one bound widget
// per control of the console, stacked as the console lists them. Closing the window is reported
// through closeRequested; what closing does belongs to the console.
#pragma once

#include "console/console.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace sylvane::ui {

class ControlView;

class ConsoleWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit ConsoleWindow(Console& console);
    ~ConsoleWindow() override;

    // The widget bound to the named control, or null.
    QWidget* widgetFor(std::string_view name) const;
    // The action of the named menu entry (for a top menu: its menu's action), or null.
    QAction* actionFor(std::string_view name) const;
    QWidget* clientArea() const { return client_; }

    // Asked when the user closes the window; return false to keep it open.
    std::function<bool()> onCloseRequested;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenuBar();
    void bindMenuEntry(MenuEntry& entry, QAction* action);
    void refreshWindow();

    Console& console_;
    QWidget* client_ = nullptr;
    std::vector<std::unique_ptr<ControlView>> views_;
    std::vector<std::pair<MenuEntry*, QAction*>> actions_;
    std::vector<std::pair<MenuEntry*, int>> menuConnections_;
    int windowConnection_ = 0;
};

} // namespace sylvane::ui
