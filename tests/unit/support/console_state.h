// A picture of everything on a started program that a file the user loads could change: every
// control's looks and value, the random sounds' timers and draws, and the sound of every catalogue
// entry as last rendered, one line each. Two pictures compare equal when nothing changed.
#pragma once

#include "console/random_sound_table.h"
#include "support/program_fixture.h"

#include <sstream>
#include <string>
#include <vector>

namespace sylvane::testing {

inline std::string colourText(std::optional<Colour> colour) {
    return colour ? colour->hex() : "none";
}

inline std::vector<std::string> stateOf(ProgramFixture& fixture) {
    Console& console = fixture.console();
    std::vector<std::string> lines;
    std::vector<Control*> controls = console.controls();
    controls.push_back(&console.window());
    for (Control* control : controls) {
        std::ostringstream line;
        line << control->name() << " '" << control->caption() << "' "
             << colourText(control->foreColour()) << " on " << colourText(control->backColour())
             << (control->visible() ? " shown" : " hidden")
             << (control->enabled() ? "" : " disabled");
        if (auto* slider = dynamic_cast<Slider*>(control)) line << " value " << slider->value();
        if (auto* box = dynamic_cast<CheckBox*>(control)) line << " value " << box->value();
        lines.push_back(line.str());
    }
    for (const auto& sound : console::randomSoundTable()) {
        const Timer& timer = console.timer(sound.timer);
        lines.push_back(timer.name() + (timer.enabled() ? " on " : " off ") +
                        std::to_string(timer.interval()) + " due " +
                        std::to_string(timer.dueAtMs()));
    }
    lines.push_back("draws " + std::to_string(console.random().drawCount()));
    for (int entry = 1; entry <= 57; ++entry)
        lines.push_back("entry " + std::to_string(entry) +
                        (fixture.engine().isPlaying(entry) ? " playing " : " quiet ") +
                        std::to_string(fixture.engine().volume(entry)));
    return lines;
}

} // namespace sylvane::testing
