/*
 * Creates and refreshes the widget for one control. Making the widget and updating its
 * kind-specific state are left to the view that kindViewOf gives for the control's kind. This file
 * handles what every kind shares: geometry, font, visibility, enabled state, tool-tip and
 * accessible texts, and colours. Each refresh runs under a signal blocker in the order common
 * properties, colours, kind.
 */
#include "ui/control_view.h"

#include "ui/kind_views.h"
#include "ui/painted_views.h"
#include "ui/twips.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

namespace sylvane::ui {
namespace {

QColor qColour(const Colour& colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

} // namespace

ControlView::ControlView(Control& control, QWidget* parent) : control_(control) {
    widget_ = createWidget(parent);
    widget_->setObjectName(QString::fromStdString(control.name()));
    QRect place = pixelRect(control.place());
    // A line control may have zero height, so its widget is given at least one pixel.
    if (control.kind() == Control::Kind::Line) place.setHeight(std::max(place.height(), 1));
    widget_->setGeometry(place);
    // One refresh before connecting shows the control's current state; later changes come through
    // viewChanged.
    refresh();
    connection_ = control_.viewChanged.connect([this] { refresh(); });
}

ControlView::~ControlView() {
    control_.viewChanged.disconnect(connection_);
}

QWidget* ControlView::createWidget(QWidget* parent) {
    return kindViewOf(control_.kind()).create(*this, control_, parent);
}

void ControlView::refresh() {
    // widget_ is a QPointer and becomes null once the parent has destroyed the widget.
    if (!widget_) return;
    const QSignalBlocker blocker(widget_);
    refreshCommon();
    refreshColours();
    refreshKind();
}

void ControlView::refreshCommon() {
    widget_->setFont(qtFont(control_.font()));
    widget_->setVisible(control_.visible());
    widget_->setEnabled(control_.enabled());
    widget_->setToolTip(QString::fromStdString(control_.toolTip()));
    widget_->setAccessibleName(QString::fromStdString(control_.accessibleName()));
    widget_->setAccessibleDescription(QString::fromStdString(control_.accessibleDescription()));
}

void ControlView::refreshColours() {
    const auto back = control_.backColour();
    const auto fore = control_.foreColour();
    if (control_.kind() == Control::Kind::Button) {
        // A coloured button is drawn flat in its colour, with black or white text, whichever reads.
        if (!back) {
            // An uncoloured button clears its sheet and takes the style's normal look again.
            widget_->setStyleSheet({});
            return;
        }
        // Without a fore colour, white is used on a dark background and a default Colour
        // otherwise.
        const Colour text = fore ? *fore : (back->isDark() ? Colour{255, 255, 255} : Colour{});
        widget_->setStyleSheet(
            QString("QPushButton { background-color: %1; color: %2; "
                    "border: 1px solid #202020; padding: 0px; }"
                    "QPushButton:pressed { border: 2px inset #202020; }"
                    "QPushButton:focus { border: 2px dotted %2; }"
                    "QPushButton:disabled { color: #808080; }")
                .arg(QString::fromStdString(back->hex()), QString::fromStdString(text.hex())));
        return;
    }
    if (control_.kind() == Control::Kind::Line) {
        // The widget for a line is a LineView, and only its fore colour is used; a line has no
        // background.
        if (fore) static_cast<LineView*>(widget_.data())->setColour(qColour(*fore));
        return;
    }
    // Starting from the parent's palette lets an unset colour follow the window's background,
    // which is why refreshWindow refreshes every view.
    QPalette palette =
        widget_->parentWidget() ? widget_->parentWidget()->palette() : widget_->palette();
    const bool editable = control_.kind() == Control::Kind::TextBox;
    if (back) {
        palette.setColor(editable ? QPalette::Base : QPalette::Window, qColour(*back));
        widget_->setBackgroundRole(editable ? QPalette::Base : QPalette::Window);
        // A text box paints its Base role itself. Other widgets need auto-fill to paint the Window
        // colour.
        widget_->setAutoFillBackground(!editable);
    } else {
        widget_->setAutoFillBackground(false);
    }
    if (fore) {
        palette.setColor(editable ? QPalette::Text : QPalette::WindowText, qColour(*fore));
    } else {
        // With no fore colour, WindowText is reset to black rather than kept from the parent.
        palette.setColor(QPalette::WindowText, Qt::black);
    }
    widget_->setPalette(palette);
}

void ControlView::refreshKind() {
    kindViewOf(control_.kind()).refresh(control_, widget_.data());
}

} // namespace sylvane::ui
