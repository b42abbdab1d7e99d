// A push button: its click notification runs when the user clicks it (only while it is visible and
// enabled) or when the program clicks it. A button may carry a picture, drawn beside its caption.
#pragma once

#include "core/control.h"
#include "core/picture.h"

#include <memory>

namespace sylvane {

class Button : public ControlOf<Control::Kind::Button> {
  public:
    using ControlOf::ControlOf;

    void click() { clicked.notify(); }
    void userClick() {
        if (visible() && enabled()) click();
    }

    const std::shared_ptr<const Picture>& picture() const { return picture_; }
    void setPicture(std::shared_ptr<const Picture> picture) {
        setForView(picture_, std::move(picture));
    }

    Signal<> clicked;

  private:
    std::shared_ptr<const Picture> picture_;
};

} // namespace sylvane
