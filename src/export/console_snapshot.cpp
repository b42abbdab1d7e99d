/*
 * Copies the console's slider and check-box values, its mute state and each catalogue entry's
 * volume and pan into a snapshot, and writes them back the same way.
 */
#include "export/console_snapshot.h"

#include "program/program.h"

namespace sylvane::exporting {

ConsoleSnapshot takeSnapshot(Program& program) {
    ConsoleSnapshot snapshot;
    for (Control* control : program.console().controls()) {
        // Controls of any other kind are not recorded.
        if (auto* slider = dynamic_cast<Slider*>(control))
            snapshot.sliders.emplace_back(slider->name(), slider->value());
        else if (auto* box = dynamic_cast<CheckBox*>(control))
            snapshot.boxes.emplace_back(box->name(), box->value());
    }
    // "Loud" is on show exactly while the console is muted.
    snapshot.muted = program.console().get(Ctl::Loud).visible();
    // Catalogue entries are numbered from 1, so entry 1 goes to index 0 of the arrays.
    for (int entry = 1; entry <= audio::kCatalogueSize; ++entry) {
        snapshot.volumes[entry - 1] = program.engine().volume(entry);
        snapshot.pans[entry - 1] = program.engine().pan(entry);
    }
    return snapshot;
}

void applySnapshot(Program& program, const ConsoleSnapshot& snapshot) {
    Console& console = program.console();
    // A name no longer found, or now naming a control of another kind, is skipped.
    for (const auto& [name, value] : snapshot.sliders)
        if (auto* slider = dynamic_cast<Slider*>(console.findControl(name)))
            slider->setValue(value);
    for (const auto& [name, value] : snapshot.boxes)
        if (auto* box = dynamic_cast<CheckBox*>(console.findControl(name))) box->setValue(value);
    // Both buttons switch only when the state differs, Mute being shown exactly while not muted.
    if (snapshot.muted != console.get(Ctl::Loud).visible()) {
        console.get(Ctl::Mute).setVisible(!snapshot.muted);
        console.get(Ctl::Loud).setVisible(snapshot.muted);
    }
    for (int entry = 1; entry <= audio::kCatalogueSize; ++entry) {
        program.engine().setVolume(entry, snapshot.volumes[entry - 1]);
        program.engine().setPan(entry, snapshot.pans[entry - 1]);
    }
}

} // namespace sylvane::exporting
