// What the console plays, taken as plain values so that another program (the export's own, on
// another thread) can be put in the same state: every slider and box of the console by name (the
// channels, the random sounds' frequencies, the volume sliders, "Enable Spatial Sounds"), whether
// the console is muted, and the volume and pan the engine holds for each entry, which are what the
// volume sliders and "Mute" have made of them.
#pragma once

#include "audio/catalogue_table.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace sylvane {
class Program;
}

namespace sylvane::exporting {

struct ConsoleSnapshot {
    // Control name and value, sliders first, then the boxes, each in the console's own order.
    std::vector<std::pair<std::string, int>> sliders;
    std::vector<std::pair<std::string, int>> boxes;
    bool muted = false;
    std::array<int, audio::kCatalogueSize> volumes{};
    std::array<int, audio::kCatalogueSize> pans{};
};

// User-interface thread of the program read.
ConsoleSnapshot takeSnapshot(Program& program);

// Puts a ready program into the snapshot's state: each control that changes reacts as to the
// user (a ticked channel starts, a frequency slider arms its sound), then the engine takes the
// snapshot's volumes and pans.
void applySnapshot(Program& program, const ConsoleSnapshot& snapshot);

} // namespace sylvane::exporting
