// Controls without behaviour of their own: a label (caption, colours, visibility), a decorative
// line, whose place runs from (left, top) to (left + width, top + height), and a frame: a captioned
// border drawn around a group of controls. A frame holds nothing itself; the controls it groups
// stand above it in the stacking order, at places measured on the window.
#pragma once

#include "core/control.h"

namespace sylvane {

class Label : public ControlOf<Control::Kind::Label> {
  public:
    using ControlOf::ControlOf;

    // A caption longer than the label's width breaks onto further lines at its blanks.
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap) { setForView(wordWrap_, wrap); }

  private:
    bool wordWrap_ = false;
};

class Line : public ControlOf<Control::Kind::Line> {
  public:
    using ControlOf::ControlOf;
};

class Frame : public ControlOf<Control::Kind::Frame> {
  public:
    using ControlOf::ControlOf;
};

} // namespace sylvane
