/*
 * Resolves a ControlRun to the console's controls. A named run becomes the single control found by
 * that name. A family run is walked from first to last inclusive, and each index is mapped to its
 * family's control on the console.
 */
#include "console/control_run.h"

#include "console/console.h"
#include "console/random_sound_table.h"

#include <stdexcept>
#include <string>

namespace sylvane {
namespace {

Control* member(Console& console, ControlFamily family, int i) {
    switch (family) {
    case ControlFamily::Commands:
        return &console.command(i);
    case ControlFamily::Channels:
        return &console.check(i);
    case ControlFamily::Bank1Captions:
        return &console.label1(i);
    case ControlFamily::Bank2Captions:
        return &console.label15(i);
    case ControlFamily::Bank1Sliders:
        // Sliders are not numbered by row: the row's table entry names the HScroll, so bank 1 row
        // 2 gives HScroll4.
        return &console.hScroll(console::randomSound(1, i).slider);
    case ControlFamily::Bank2Sliders:
        return &console.hScroll(console::randomSound(2, i).slider);
    case ControlFamily::Named:
        break;
    }
    return nullptr;
}

} // namespace

std::vector<Control*> controlsOf(Console& console, const ControlRun& run) {
    if (run.family == ControlFamily::Named) {
        Control* control = console.findControl(run.name);
        if (!control) throw std::logic_error("no control " + std::string(run.name));
        return {control};
    }
    std::vector<Control*> controls;
    // A run whose first exceeds its last yields an empty list.
    for (int i = run.first; i <= run.last; ++i)
        controls.push_back(member(console, run.family, i));
    return controls;
}

} // namespace sylvane
