// Controls without behaviour of their own: a label (caption, colours, visibility) and a decorative
// line, whose place runs from (left, top) to (left + width, top + height).
#pragma once

#include "core/control.h"

namespace sylvane {

class Label : public Control {
  public:
    Label(std::string name, Rect place) : Control(Kind::Label, std::move(name), place) {}
};

class Line : public Control {
  public:
    Line(std::string name, Rect place) : Control(Kind::Line, std::move(name), place) {}
};

} // namespace sylvane
