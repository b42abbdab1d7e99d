// A one-line text box. Its text is the control's caption; the change notification runs whenever the
// text changes, typed by the user or written by the program.
#pragma once

#include "core/control.h"

namespace sylvane {

class TextBox : public Control {
  public:
    TextBox(std::string name, Rect place) : Control(Kind::TextBox, std::move(name), place) {}

    const std::string& text() const { return caption(); }
    void setText(std::string text) {
        if (text == caption()) return;
        setCaption(std::move(text));
        changed.notify();
    }

    Signal<> changed;
};

} // namespace sylvane
