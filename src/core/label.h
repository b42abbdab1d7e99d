// Controls without behaviour of their own: a label (caption, colours, visibility), a decorative
// line, whose place runs from (left, top) to (left + width, top + height), and a frame: a captioned
// border drawn around a group of controls. A frame holds nothing itself; the controls it groups
// stand above it in the stacking order, at places measured on the window.
#pragma once

#include "core/control.h"

namespace sylvane {

class Label : public Control {
  public:
    static constexpr Kind kKind = Kind::Label;
    Label(std::string name, Rect place) : Control(Kind::Label, std::move(name), place) {}

    // A caption longer than the label's width breaks onto further lines at its blanks.
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap) {
        if (wrap == wordWrap_) return;
        wordWrap_ = wrap;
        changedForView();
    }

  private:
    bool wordWrap_ = false;
};

class Line : public Control {
  public:
    static constexpr Kind kKind = Kind::Line;
    Line(std::string name, Rect place) : Control(Kind::Line, std::move(name), place) {}
};

class Frame : public Control {
  public:
    static constexpr Kind kKind = Kind::Frame;
    Frame(std::string name, Rect place) : Control(Kind::Frame, std::move(name), place) {}
};

} // namespace sylvane
