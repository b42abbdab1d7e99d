// A horizontal slider (scroll bar): minimum, maximum, small step (arrow click), large step (track
// click) and value.
//
// The change notification runs on every change of the value, by the user or by the program, and
// never when the value it already holds is written. While the user drags the thumb the value
// follows the thumb silently and only the drag notification runs; when the thumb is released the
// change notification runs once if the value differs from the one before the drag.
// A write outside the range is refused and changes nothing.
#pragma once

#include "core/control.h"

namespace sylvane {

struct SliderRange {
    int minimum = 0;
    int maximum = 32767;
    int smallStep = 1;
    int largeStep = 1;
};

class Slider : public ControlOf<Control::Kind::Slider> {
  public:
    Slider(std::string name, Rect place, SliderRange range, int value);

    int minimum() const { return range_.minimum; }
    int maximum() const { return range_.maximum; }
    int smallStep() const { return range_.smallStep; }
    int largeStep() const { return range_.largeStep; }
    // Follows the thumb while the user drags it.
    int value() const { return value_; }
    // The value as of the last change notification: while the thumb is dragged, the value from
    // before the drag, until the release commits the new one.
    int committedValue() const { return dragging_ ? valueBeforeDrag_ : value_; }
    bool contains(int value) const { return value >= range_.minimum && value <= range_.maximum; }

    // A program write (and a user's arrow or track click): false, and nothing changes, when the
    // value lies outside the range.
    bool setValue(int value);

    // The user's hand on the thumb.
    void userDragTo(int position);
    void userRelease();
    bool dragging() const { return dragging_; }

    // The arrows and the track, as the user clicks them: one step left or right, clamped.
    void userStep(int steps, bool large);

    Signal<> changed;
    Signal<> dragged;

  private:
    SliderRange range_;
    int value_;
    bool dragging_ = false;
    int valueBeforeDrag_ = 0;
};

} // namespace sylvane
