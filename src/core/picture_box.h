// A picture box: shows one picture; loading a new picture replaces the old one. A box that
// stretches draws its picture over its whole place, otherwise the picture is fitted inside it.
#pragma once

#include "core/control.h"
#include "core/picture.h"

#include <memory>

namespace sylvane {

class PictureBox : public ControlOf<Control::Kind::PictureBox> {
  public:
    PictureBox(std::string name, Rect place, bool stretch)
        : ControlOf(std::move(name), place), stretch_(stretch) {}

    const std::shared_ptr<const Picture>& picture() const { return picture_; }
    void setPicture(std::shared_ptr<const Picture> picture) {
        setForView(picture_, std::move(picture));
    }
    bool stretch() const { return stretch_; }

  private:
    std::shared_ptr<const Picture> picture_;
    bool stretch_;
};

} // namespace sylvane
