/*
 * Stores a check box value from 0 to 2, notifying the view and listeners only when the value
 * really changes.
 */
#include "core/check_box.h"

namespace sylvane {

bool CheckBox::setValue(int value) {
    if (value < kClear || value > kGreyed) return false;
    if (value == value_) return true;
    value_ = value;
    changedForView();
    changed.notify();
    return true;
}

} // namespace sylvane
