#include "ui/painted_views.h"

#include <QPainter>

namespace sylvane::ui {

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (image_.isNull()) {
        // No picture yet: a quiet sky-to-field gradient rather than an empty hole.
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0.0, QColor("#7f9fcf"));
        gradient.setColorAt(0.6, QColor("#c8d8b0"));
        gradient.setColorAt(1.0, QColor("#5f7f4f"));
        painter.fillRect(rect(), gradient);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_) {
        painter.drawImage(rect(), image_);
        return;
    }
    // Cover the box keeping the picture's proportions; what overhangs is cut off evenly.
    const QSize scaled = image_.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QRect target((width() - scaled.width()) / 2, (height() - scaled.height()) / 2,
                       scaled.width(), scaled.height());
    painter.drawImage(target, image_);
}

void LineView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(colour_);
    if (width() >= height())
        painter.drawLine(0, height() / 2, width(), height() / 2);
    else
        painter.drawLine(width() / 2, 0, width() / 2, height());
}

void FocusScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    // A frame in the highlight colour over the bar's edge; the bar may be only a few pixels high.
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Highlight), 2);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

} // namespace sylvane::ui
