/*
 * Maps each kind of control to two plain functions, one that makes the Qt widget and binds its
 * signals to the control's user methods, and one that copies the control's state onto that widget.
 * Every create function passes the ControlView as the context of its connections, so Qt drops them
 * when the view goes. Each refresh function static_casts the widget back to the type its own row's
 * create function made, so the two functions of a row must stay paired. kindViewOf looks a kind up
 * in the table and falls back to the last row.
 */
#include "ui/kind_views.h"

#include "core/button.h"
#include "core/check_box.h"
#include "core/combo_box.h"
#include "core/label.h"
#include "core/picture_box.h"
#include "core/slider.h"
#include "core/text_box.h"
#include "ui/control_view.h"
#include "ui/painted_views.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <array>

namespace sylvane::ui {
namespace {

QString captionOf(const Control& control) {
    return QString::fromStdString(control.caption());
}

// Any value other than 1 or 2, such as 0 or 5, reads as unchecked.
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

QWidget* createLabel(ControlView&, Control&, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A caption longer than its label goes on in the lines below, inside the label.
    label->setWordWrap(true);
    return label;
}
void refreshLabel(Control& control, QWidget* widget) {
    // A caption's lines end in carriage return and line feed; Qt breaks lines at the feed.
    QString text = captionOf(control);
    text.replace("\r\n", "\n");
    auto* label = static_cast<QLabel*>(widget);
    label->setText(text);
    // This runs on each refresh, so the word wrap set when the label is made only lasts until the
    // first refresh.
    label->setWordWrap(static_cast<Label&>(control).wordWrap());
}

QWidget* createTextBox(ControlView& view, Control& control, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    auto& box = static_cast<TextBox&>(control);
    // textEdited comes from what the user typed, not from setText. Only characters below 128 are
    // checked against the refused set. For example, with text "ab#c", the cursor at 3 and '#'
    // refused, one refused character stands before the cursor, so the cursor is set to 2, between
    // "b" and "c".
    QObject::connect(edit, &QLineEdit::textEdited, &view, [edit, &box](const QString& text) {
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
    QObject::connect(edit, &QLineEdit::returnPressed, &view, [&box] { box.entered.notify(); });
    return edit;
}
void refreshTextBox(Control& control, QWidget* widget) {
    auto* edit = static_cast<QLineEdit*>(widget);
    // Setting the same text again would move the cursor to the end, so the text is set only when
    // it differs.
    if (edit->text() != captionOf(control)) edit->setText(captionOf(control));
}

QWidget* createButton(ControlView& view, Control& control, QWidget* parent) {
    auto* button = new QPushButton(parent);
    // With TabFocus only, a click does not take the keyboard focus.
    button->setFocusPolicy(Qt::TabFocus);
    auto& model = static_cast<Button&>(control);
    QObject::connect(button, &QPushButton::clicked, &view, [&model] { model.userClick(); });
    return button;
}
void refreshButton(Control& control, QWidget* widget) {
    auto* button = static_cast<QPushButton*>(widget);
    button->setText(captionOf(control));
    // A picture stands left of the caption, as high as the button allows.
    const auto& picture = static_cast<Button&>(control).picture();
    button->setIcon(picture ? QIcon(QPixmap::fromImage(picture->image())) : QIcon());
    // For example, a 30-pixel button gets a 26-pixel icon, and a 10-pixel button gets the 8-pixel
    // least.
    const int side = std::max(button->height() - 4, 8);
    button->setIconSize(QSize(side, side));
}

QWidget* createCheckBox(ControlView& view, Control& control, QWidget* parent) {
    auto* box = new QCheckBox(parent);
    box->setTristate(false);
    auto& model = static_cast<CheckBox&>(control);
    // The click decides the new value; the widget then shows whatever the control holds.
    QObject::connect(box, &QCheckBox::clicked, &view, [&view, &model] {
        model.userClick();
        // Without this, the box would keep Qt's own toggled state until something else refreshed
        // the view.
        view.refresh();
    });
    return box;
}
void refreshCheckBox(Control& control, QWidget* widget) {
    auto* box = static_cast<QCheckBox*>(widget);
    box->setText(captionOf(control));
    box->setCheckState(checkState(static_cast<CheckBox&>(control).value()));
}

QWidget* createSlider(ControlView& view, Control& control, QWidget* parent) {
    auto* bar = new FocusScrollBar(parent);
    // Tab reaches a slider and the arrow keys, Page Up/Down, Home and End move it; a click
    // leaves the focus where it was, as on a button.
    bar->setFocusPolicy(Qt::TabFocus);
    // With tracking off, valueChanged comes only at the release and from the keyboard, while
    // sliderMoved carries each drag position to userDragTo.
    bar->setTracking(false);
    bar->setInvertedControls(false);
    auto& model = static_cast<Slider&>(control);
    QObject::connect(bar, &QScrollBar::sliderMoved, &view,
                     [&model](int position) { model.userDragTo(position); });
    QObject::connect(bar, &QScrollBar::sliderReleased, &view, [&model] { model.userRelease(); });
    QObject::connect(bar, &QScrollBar::valueChanged, &view,
                     [&model](int value) { model.setValue(value); });
    return bar;
}
void refreshSlider(Control& control, QWidget* widget) {
    auto* bar = static_cast<QScrollBar*>(widget);
    const auto& model = static_cast<Slider&>(control);
    // The range is set before the value, so that setValue is not clamped to an old range.
    bar->setRange(model.minimum(), model.maximum());
    bar->setSingleStep(model.smallStep());
    bar->setPageStep(model.largeStep());
    // While the user drags, the thumb already stands where the control's value is.
    if (!model.dragging()) bar->setValue(model.value());
}

QWidget* createComboBox(ControlView&, Control&, QWidget* parent) {
    return new QComboBox(parent);
}
void refreshComboBox(Control& control, QWidget* widget) {
    auto* combo = static_cast<QComboBox*>(widget);
    const auto& model = static_cast<ComboBox&>(control);
    QStringList items;
    for (const auto& item : model.items())
        items << QString::fromStdString(item);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    // The list is rebuilt only when its texts differ, since clear() empties the selection too.
    if (shown != items) {
        combo->clear();
        combo->addItems(items);
    }
    // A listIndex of -1 shows no item selected.
    combo->setCurrentIndex(model.listIndex());
}

QWidget* createPictureBox(ControlView&, Control& control, QWidget* parent) {
    // Stretch is read only here, because PictureView takes it in its constructor and has no
    // setter.
    return new PictureView(static_cast<PictureBox&>(control).stretch(), parent);
}
void refreshPictureBox(Control& control, QWidget* widget) {
    const auto& picture = static_cast<PictureBox&>(control).picture();
    // An empty QImage makes the PictureView paint its gradient in place of a picture.
    static_cast<PictureView*>(widget)->setImage(picture ? picture->image() : QImage());
}

QWidget* createLine(ControlView&, Control&, QWidget* parent) {
    return new LineView(parent);
}
QWidget* createFrame(ControlView&, Control&, QWidget* parent) {
    return new QGroupBox(parent);
}
void refreshFrame(Control& control, QWidget* widget) {
    static_cast<QGroupBox*>(widget)->setTitle(captionOf(control));
}

QWidget* createPlain(ControlView&, Control&, QWidget* parent) {
    return new QWidget(parent);
}
void refreshNothing(Control&, QWidget*) {}

// kindViewOf returns the first row for a kind, and the last row is the fallback for any kind not
// listed, so the Window row must stay last.
constexpr auto kKindViews = std::to_array<KindView>({
    {Control::Kind::Label, createLabel, refreshLabel},
    {Control::Kind::TextBox, createTextBox, refreshTextBox},
    {Control::Kind::Button, createButton, refreshButton},
    {Control::Kind::CheckBox, createCheckBox, refreshCheckBox},
    {Control::Kind::Slider, createSlider, refreshSlider},
    {Control::Kind::ComboBox, createComboBox, refreshComboBox},
    {Control::Kind::PictureBox, createPictureBox, refreshPictureBox},
    {Control::Kind::Line, createLine, refreshNothing},
    {Control::Kind::Frame, createFrame, refreshFrame},
    {Control::Kind::Window, createPlain, refreshNothing},
});

} // namespace

// A linear search over the table; an unlisted kind gets a plain widget that is never refreshed.
const KindView& kindViewOf(Control::Kind kind) {
    for (const KindView& view : kKindViews)
        if (view.kind == kind) return view;
    return kKindViews.back();
}

} // namespace sylvane::ui
