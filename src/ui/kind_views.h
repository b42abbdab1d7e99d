// What the views of each kind of control do differently: one row per kind with how its widget is
// made (bound to the control for what the user does) and how the control's own properties (caption,
// value, picture, items) are copied onto it. ControlView does what every kind shares and looks the
// rest up here.
#pragma once

#include "core/control.h"

class QWidget;

namespace sylvane::ui {

class ControlView;

struct KindView {
    Control::Kind kind;
    // Makes the widget as a child of parent; the view is the context of its connections.
    QWidget* (*create)(ControlView& view, Control& control, QWidget* parent);
    // Copies what this kind shows of the control onto its widget.
    void (*refresh)(Control& control, QWidget* widget);
};

const KindView& kindViewOf(Control::Kind kind);

} // namespace sylvane::ui
