/*
 * Keeps a slider's value within its range and separates the value that silently follows a drag
 * from the committed value that raises changed; setValue, userStep and userRelease commit.
 */
#include "core/slider.h"

#include <algorithm>

namespace sylvane {

Slider::Slider(std::string name, Rect place, SliderRange range, int value)
    : ControlOf(std::move(name), place), range_(range),
      value_(std::clamp(value, range.minimum, range.maximum)) {}

bool Slider::setValue(int value) {
    if (!contains(value)) return false;
    // A write during a drag ends it and compares with the value from before the drag: before 5,
    // dragged to 8, set 5 redraws the view but raises no change.
    const int before = dragging_ ? valueBeforeDrag_ : value_;
    dragging_ = false;
    if (value == value_ && value == before) return true;
    value_ = value;
    changedForView();
    if (value != before) changed.notify();
    return true;
}

void Slider::userDragTo(int position) {
    position = std::clamp(position, range_.minimum, range_.maximum);
    if (!dragging_) {
        dragging_ = true;
        valueBeforeDrag_ = value_;
    }
    if (position != value_) {
        value_ = position;
        changedForView();
    }
    dragged.notify();
}

void Slider::userRelease() {
    if (!dragging_) return;
    dragging_ = false;
    if (value_ != valueBeforeDrag_) changed.notify();
}

void Slider::userStep(int steps, bool large) {
    const int step = large ? range_.largeStep : range_.smallStep;
    setValue(std::clamp(value_ + steps * step, range_.minimum, range_.maximum));
}

} // namespace sylvane
