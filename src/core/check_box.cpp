#include "core/check_box.h"

namespace sylvane {

bool CheckBox::setValue(int value) {
    if (value < 0 || value > 2) return false;
    if (value == value_) return true;
    value_ = value;
    changedForView();
    changed.notify();
    return true;
}

} // namespace sylvane
