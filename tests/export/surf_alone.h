// A soundscape of one known tone, so a test can hear which sound fills a slot: "Surf" ticked
// alone and every random sound off. Surf's loop is catalogue entry 4, which the test kit makes a
// tone of 280 Hz; a sound of the user's in its slot is heard instead.
#pragma once

#include "console/console.h"
#include "program/program.h"
#include "soundscape/random_scheduler.h"

namespace sylvane::exporting::testing {

inline constexpr int kSurfBox = 4;   // Check4
inline constexpr int kSurfEntry = 4; // its loop, the slot a sound of the user's takes
// The test kit's tone for an entry (program_fixture.h).
inline constexpr double kKitSurfHz = 200.0 + 20.0 * kSurfEntry;

inline void playSurfAlone(Program& program) {
    Console& console = program.console();
    soundscape::switchEverySoundOff(console);
    for (int box = 1; box <= Console::kChannels; ++box)
        console.get(Ctl::channel(box)).setValue(box == kSurfBox ? 1 : 0);
}

} // namespace sylvane::exporting::testing
