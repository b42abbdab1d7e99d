// A push button: its click notification runs when the user clicks it (only while it is visible and
// enabled) or when the program clicks it.
#pragma once

#include "core/control.h"

namespace sylvane {

class Button : public Control {
  public:
    Button(std::string name, Rect place) : Control(Kind::Button, std::move(name), place) {}

    void click() { clicked.notify(); }
    void userClick() {
        if (visible() && enabled()) click();
    }

    Signal<> clicked;
};

} // namespace sylvane
