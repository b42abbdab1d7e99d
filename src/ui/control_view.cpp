#include "ui/control_view.h"

#include "core/button.h"
#include "core/check_box.h"
#include "core/combo_box.h"
#include "core/label.h"
#include "core/picture_box.h"
#include "core/slider.h"
#include "core/text_box.h"
#include "ui/painted_views.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace sylvane::ui {
namespace {

QColor qColour(const Colour& colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

Qt::CheckState checkState(int value) {
    switch (value) {
    case 1:
        return Qt::Checked;
    case 2:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

} // namespace

ControlView::ControlView(Control& control, QWidget* parent) : control_(control) {
    widget_ = createWidget(parent);
    widget_->setObjectName(QString::fromStdString(control.name()));
    QRect place = pixelRect(control.place());
    if (control.kind() == Control::Kind::Line) place.setHeight(std::max(place.height(), 1));
    widget_->setGeometry(place);
    refresh();
    connection_ = control_.viewChanged.connect([this] { refresh(); });
}

ControlView::~ControlView() {
    control_.viewChanged.disconnect(connection_);
}

QWidget* ControlView::createWidget(QWidget* parent) {
    switch (control_.kind()) {
    case Control::Kind::Label: {
        auto* label = new QLabel(parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A caption longer than its label goes on in the lines below, inside the label.
        label->setWordWrap(true);
        return label;
    }
    case Control::Kind::TextBox: {
        auto* edit = new QLineEdit(parent);
        auto& box = static_cast<TextBox&>(control_);
        connect(edit, &QLineEdit::textEdited, this, [edit, &box](const QString& text) {
            const int cursor = edit->cursorPosition();
            int refusedBeforeCursor = 0;
            for (QChar c : text.left(cursor))
                if (c.unicode() < 128 &&
                    box.refusedCharacters().find(char(c.unicode())) != std::string::npos)
                    ++refusedBeforeCursor;
            box.userEdit(text.toStdString());
            // What the box refused is gone from the widget; the cursor stays where the user was.
            if (refusedBeforeCursor > 0) edit->setCursorPosition(cursor - refusedBeforeCursor);
        });
        connect(edit, &QLineEdit::returnPressed, this, [&box] { box.entered.notify(); });
        return edit;
    }
    case Control::Kind::Button: {
        auto* button = new QPushButton(parent);
        button->setFocusPolicy(Qt::TabFocus);
        auto& model = static_cast<Button&>(control_);
        connect(button, &QPushButton::clicked, this, [&model] { model.userClick(); });
        return button;
    }
    case Control::Kind::CheckBox: {
        auto* box = new QCheckBox(parent);
        box->setTristate(false);
        auto& model = static_cast<CheckBox&>(control_);
        // The click decides the new value; the widget then shows whatever the control holds.
        connect(box, &QCheckBox::clicked, this, [this, &model] {
            model.userClick();
            refresh();
        });
        return box;
    }
    case Control::Kind::Slider: {
        auto* bar = new FocusScrollBar(parent);
        // Tab reaches a slider and the arrow keys, Page Up/Down, Home and End move it; a click
        // leaves the focus where it was, as on a button.
        bar->setFocusPolicy(Qt::TabFocus);
        bar->setTracking(false);
        bar->setInvertedControls(false);
        auto& model = static_cast<Slider&>(control_);
        connect(bar, &QScrollBar::sliderMoved, this,
                [&model](int position) { model.userDragTo(position); });
        connect(bar, &QScrollBar::sliderReleased, this, [&model] { model.userRelease(); });
        connect(bar, &QScrollBar::valueChanged, this,
                [&model](int value) { model.setValue(value); });
        return bar;
    }
    case Control::Kind::ComboBox:
        return new QComboBox(parent);
    case Control::Kind::PictureBox:
        return new PictureView(static_cast<PictureBox&>(control_).stretch(), parent);
    case Control::Kind::Line:
        return new LineView(parent);
    case Control::Kind::Frame:
        return new QGroupBox(parent);
    case Control::Kind::Window:
        break;
    }
    return new QWidget(parent);
}

void ControlView::refresh() {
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
            widget_->setStyleSheet({});
            return;
        }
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
        if (fore) static_cast<LineView*>(widget_.data())->setColour(qColour(*fore));
        return;
    }
    QPalette palette =
        widget_->parentWidget() ? widget_->parentWidget()->palette() : widget_->palette();
    const bool editable = control_.kind() == Control::Kind::TextBox;
    if (back) {
        palette.setColor(editable ? QPalette::Base : QPalette::Window, qColour(*back));
        widget_->setBackgroundRole(editable ? QPalette::Base : QPalette::Window);
        widget_->setAutoFillBackground(!editable);
    } else {
        widget_->setAutoFillBackground(false);
    }
    if (fore) {
        palette.setColor(editable ? QPalette::Text : QPalette::WindowText, qColour(*fore));
    } else {
        palette.setColor(QPalette::WindowText, Qt::black);
    }
    widget_->setPalette(palette);
}

void ControlView::refreshKind() {
    const QString caption = QString::fromStdString(control_.caption());
    switch (control_.kind()) {
    case Control::Kind::Label: {
        // A caption's lines end in carriage return and line feed; Qt breaks lines at the feed.
        QString text = caption;
        text.replace("\r\n", "\n");
        auto* label = static_cast<QLabel*>(widget_.data());
        label->setText(text);
        label->setWordWrap(static_cast<Label&>(control_).wordWrap());
        break;
    }
    case Control::Kind::TextBox: {
        auto* edit = static_cast<QLineEdit*>(widget_.data());
        if (edit->text() != caption) edit->setText(caption);
        break;
    }
    case Control::Kind::Button: {
        auto* button = static_cast<QPushButton*>(widget_.data());
        button->setText(caption);
        // A picture stands left of the caption, as high as the button allows.
        const auto& picture = static_cast<Button&>(control_).picture();
        button->setIcon(picture ? QIcon(QPixmap::fromImage(picture->image())) : QIcon());
        const int side = std::max(button->height() - 4, 8);
        button->setIconSize(QSize(side, side));
        break;
    }
    case Control::Kind::CheckBox: {
        auto* box = static_cast<QCheckBox*>(widget_.data());
        box->setText(caption);
        box->setCheckState(checkState(static_cast<CheckBox&>(control_).value()));
        break;
    }
    case Control::Kind::Slider: {
        auto* bar = static_cast<QScrollBar*>(widget_.data());
        const auto& model = static_cast<Slider&>(control_);
        bar->setRange(model.minimum(), model.maximum());
        bar->setSingleStep(model.smallStep());
        bar->setPageStep(model.largeStep());
        // While the user drags, the thumb already stands where the control's value is.
        if (!model.dragging()) bar->setValue(model.value());
        break;
    }
    case Control::Kind::ComboBox: {
        auto* combo = static_cast<QComboBox*>(widget_.data());
        const auto& model = static_cast<ComboBox&>(control_);
        QStringList items;
        for (const auto& item : model.items())
            items << QString::fromStdString(item);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemText(i);
        if (shown != items) {
            combo->clear();
            combo->addItems(items);
        }
        combo->setCurrentIndex(model.listIndex());
        break;
    }
    case Control::Kind::PictureBox: {
        const auto& picture = static_cast<PictureBox&>(control_).picture();
        static_cast<PictureView*>(widget_.data())->setImage(picture ? picture->image() : QImage());
        break;
    }
    case Control::Kind::Frame:
        static_cast<QGroupBox*>(widget_.data())->setTitle(caption);
        break;
    case Control::Kind::Line:
    case Control::Kind::Window:
        break;
    }
}

} // namespace sylvane::ui
