// Widgets that paint their control themselves: a picture box (its picture stretched over the whole
// box, or scaled to cover the box and centred), a decorative line, and a scroll bar that shows
// when it has the keyboard focus (the style draws none on a scroll bar).
#pragma once

#include <QColor>
#include <QImage>
#include <QScrollBar>
#include <QWidget>

namespace sylvane::ui {

class PictureView : public QWidget {
  public:
    PictureView(bool stretch, QWidget* parent) : QWidget(parent), stretch_(stretch) {}
    void setImage(const QImage& image) {
        image_ = image;
        update();
    }
    const QImage& image() const { return image_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage image_;
    bool stretch_;
};

class LineView : public QWidget {
  public:
    explicit LineView(QWidget* parent) : QWidget(parent) {}
    void setColour(const QColor& colour) {
        colour_ = colour;
        update();
    }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor colour_ = Qt::white;
};

class FocusScrollBar : public QScrollBar {
  public:
    explicit FocusScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace sylvane::ui
