// The view of a window's control actions (core/control_actions.h): on each control that has them,
// the right mouse button (or the menu key) opens the context menu the model gives for it as it
// stands now, and a local file dragged from the desktop may be dropped onto it. While the model
// is busy the application shows a busy cursor.
#pragma once

#include "core/control_actions.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

class QMenu;
class QWidget;

namespace sylvane::ui {

class WindowView;

class ControlActionsView : public QObject {
    Q_OBJECT
  public:
    // The actions must outlive this object; the view may go first.
    ControlActionsView(WindowView& view, ControlActions& actions);
    ~ControlActionsView() override;

    // The menu the control's widget would open now; null when it has none. The caller owns it.
    std::unique_ptr<QMenu> menuFor(QWidget* widget);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::string controlOf(QObject* widget) const;
    void followBusy();

    ControlActions& actions_;
    std::vector<std::pair<QPointer<QWidget>, std::string>> widgets_;
    int busyConnection_ = 0;
    bool cursorShown_ = false;
};

} // namespace sylvane::ui
