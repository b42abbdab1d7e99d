// A check box: value 0 (clear), 1 (ticked) or 2 (greyed). Its change notification runs whenever the
// value changes, whether the user clicked or the program wrote a different value; writing the value
// it already holds runs nothing.
#pragma once

#include "core/control.h"

namespace sylvane {

class CheckBox : public ControlOf<Control::Kind::CheckBox> {
  public:
    static constexpr int kClear = 0;
    static constexpr int kTicked = 1;
    static constexpr int kGreyed = 2;

    using ControlOf::ControlOf;

    int value() const { return value_; }
    // False (and nothing changes) for a value other than 0, 1 or 2.
    bool setValue(int value);
    // A click of the user: a ticked box is cleared, a clear or greyed one ticked.
    void userClick() { setValue(value_ == 1 ? 0 : 1); }

    Signal<> changed;

  private:
    int value_ = 0;
};

} // namespace sylvane
