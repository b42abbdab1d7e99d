// The designs of the three windows that explain the program: the help window (Form3, from the
// console's "Help!"), the recording help window (Form11, from the recorder's "Help") and the about
// window (Form2, from the console's "About").
#pragma once

#include "help/text_window_design.h"

namespace sylvane::help {

const TextWindowDesign& helpWindowDesign();
const TextWindowDesign& recordingHelpDesign();
const TextWindowDesign& aboutWindowDesign();

} // namespace sylvane::help
