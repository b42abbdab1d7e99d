// A window that shows fixed texts, built from its design (help/text_window_design.h): one label per
// text, the decorative lines, the picture box if it has one and the "Close" button on top. It holds
// no state; what its button does is the owner's to connect.
#pragma once

#include "core/button.h"
#include "core/picture_box.h"
#include "core/window_model.h"
#include "help/text_window_design.h"

namespace sylvane::help {

class TextWindow : public WindowModel {
  public:
    explicit TextWindow(const TextWindowDesign& design);

    Button& closeButton() { return *close_; }
    // The picture box of a design that has one, else null.
    PictureBox* picture() { return picture_; }
    const TextWindowDesign& design() const { return design_; }

  private:
    const TextWindowDesign& design_;
    Button* close_ = nullptr;
    PictureBox* picture_ = nullptr;
};

} // namespace sylvane::help
