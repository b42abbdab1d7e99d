/*
 * Gives a just-played sound a random pan while the Dynamic box is ticked.
 */
#include "soundscape/spatial_position.h"

#include "audio/engine.h"
#include "console/timed_console.h"
#include "core/check_box.h"
#include "core/random_source.h"

namespace sylvane::soundscape {

void placeInSpace(TimedConsole& console, audio::Engine& engine, int entry) {
    // With the box clear no random number is drawn, which keeps the source's order for the other
    // draws.
    if (console.get(Ctl::Dynamic).value() != 1) return;
    const double r = console.random().next();
    // With r = 0.5, intOf(2500) - 3000 gives -500.
    engine.setPan(entry, intOf(r * kPositionCount) + kLeftmostPosition);
}

} // namespace sylvane::soundscape
