// The controls the user's two colours paint, in the order they are painted: the text colour of the
// captions and sound names, and the back colour of the window and its check boxes. The dark
// headings, the clock and the alarm box, the buttons, sliders and pictures are in neither group.
#pragma once

#include "console/control_run.h"

#include <span>

namespace sylvane::colours {

std::span<const ControlRun> textColourGroup(); // "Change Font Color"
std::span<const ControlRun> backColourGroup(); // "Change Background Color"

} // namespace sylvane::colours
