// The Qt window of any window model: its menu bar, if it has one (an entry with entries of its
// own opens a submenu), over a client area of the model's size holding one bound widget per
// control, stacked as the model lists them. The caption, back colour and font follow the model's
// window control; a fixed border keeps the window at its size; the window opens where the model
// says. Tab follows the controls in reading order and every menu has its keyboard accelerators.
// Whether a close goes ahead is the model's to decide (WindowModel::onCloseRequested); once it
// has, `closed` is emitted.
#pragma once

#include "core/window_model.h"

#include <QChar>
#include <QMainWindow>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

class QAction;
class QMenu;

namespace sylvane::ui {

class ControlView;

class WindowView : public QMainWindow {
    Q_OBJECT
  public:
    // The model must outlive the view.
    explicit WindowView(WindowModel& model);
    ~WindowView() override;

    WindowModel& model() const { return model_; }
    // The widget bound to the named control, or null.
    QWidget* widgetFor(std::string_view name) const;
    // The action of the named menu entry (for a top menu: its menu's action), or null.
    QAction* actionFor(std::string_view name) const;
    QWidget* clientArea() const { return client_; }

  signals:
    // The model agreed to close and the window is closing.
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenuBar();
    void addMenuEntries(const MenuEntry& menu, QMenu* qmenu);
    void bindMenuEntry(MenuEntry& entry, QAction* action, QChar letter = {});
    void orderTabs();
    void refreshWindow();
    void fixSize();
    void placeOnScreen();

    WindowModel& model_;
    QWidget* client_ = nullptr;
    std::vector<std::unique_ptr<ControlView>> views_;
    std::vector<std::pair<MenuEntry*, QAction*>> actions_;
    std::vector<std::pair<MenuEntry*, int>> menuConnections_;
    int windowConnection_ = 0;
};

} // namespace sylvane::ui
