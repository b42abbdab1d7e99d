// The widget of one control, bound to it both ways: whatever the program changes on the control
// (caption, colours, font, visibility, enabled state, tool tip, value, picture) is copied to the
// widget with the widget's own signals blocked, so nothing is raised twice; what the user does on
// the widget (click, tick, arrow or track click, thumb drag, typing) is handed to the control.
#pragma once

#include "core/control.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace sylvane::ui {

class ControlView : public QObject {
    Q_OBJECT
  public:
    // Creates the widget as a child of parent, at the control's place.
    ControlView(Control& control, QWidget* parent);
    ~ControlView() override;

    Control& control() const { return control_; }
    QWidget* widget() const { return widget_; }

    // Copies every property of the control to the widget.
    void refresh();

  private:
    QWidget* createWidget(QWidget* parent);
    void refreshCommon();
    void refreshColours();
    void refreshKind();

    Control& control_;
    QPointer<QWidget> widget_;
    int connection_ = 0;
};

} // namespace sylvane::ui
