// Places and sizes on the windows are kept in twips; Qt places widgets in logical pixels, one pixel
// for every 15 twips. Qt's own scaling takes care of screens with more dots per inch.
#pragma once

#include "core/control.h"

#include <QFont>
#include <QRect>
#include <cmath>

namespace sylvane::ui {

inline int pixels(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

inline QRect pixelRect(const Rect& place) {
    return {pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height)};
}

// Font sizes are given in points at 96 dots per inch, so text keeps its size relative to the
// controls, which are placed in logical pixels, whatever the screen's own dots per inch.
inline QFont qtFont(const Font& font) {
    QFont qfont(QString::fromStdString(font.family));
    qfont.setPixelSize(static_cast<int>(std::lround(font.pointSize * 96.0 / 72.0)));
    qfont.setBold(font.bold);
    return qfont;
}

} // namespace sylvane::ui
