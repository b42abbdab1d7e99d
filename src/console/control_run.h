// A run of the console's controls as a table names it: one control by its name, or a run of one of
// the numbered families (buttons, channel boxes, the captions and sliders of a random bank). Tables
// that act on many controls in a fixed order (the view passes, the colour groups) are lists of
// runs.
#pragma once

#include <string_view>
#include <vector>

namespace sylvane {
class Console;
class Control;

enum class ControlFamily {
    Named,         // the one control `name` (the window itself by its own name)
    Commands,      // Command<first> to Command<last>
    Channels,      // Check<first> to Check<last>
    Bank1Captions, // Label1(first) to Label1(last)
    Bank2Captions, // Label15(first) to Label15(last)
    Bank1Sliders,  // the sliders of bank-1 rows first to last
    Bank2Sliders,  // the sliders of bank-2 rows first to last
};

struct ControlRun {
    ControlFamily family = ControlFamily::Named;
    std::string_view name = {};
    int first = 0;
    int last = 0;
};

constexpr ControlRun named(std::string_view name) {
    return {ControlFamily::Named, name};
}
constexpr ControlRun family(ControlFamily family, int first, int last) {
    return {family, {}, first, last};
}

// The controls of a run, in its order; throws std::logic_error for a name the console lacks.
std::vector<Control*> controlsOf(Console& console, const ControlRun& run);

} // namespace sylvane
