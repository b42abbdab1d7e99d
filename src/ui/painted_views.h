// Widgets that paint their control themselves: a picture box (its picture stretched over the whole
// box, or scaled to cover the box and centred) and a decorative line.
#pragma once

#include <QColor>
#include <QImage>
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

} // namespace sylvane::ui
