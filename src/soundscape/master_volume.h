// The console's output level: the "Background" (scrlVol) and "Random" (HScroll3) sliders set their
// volume groups while the user drags their thumbs (arrow and track clicks and program writes move
// them without changing any volume); "Mute" turns every sound of entries 1 to 56 down to -3000 and
// "Loud" back up to 0. The hidden HScroll22 holds the overall level. The alarm sound is in no
// group.
#pragma once

#include "console/control_lookup.h"

namespace sylvane::audio {
class Engine;
}

namespace sylvane::soundscape {

inline constexpr int kQuietest = -3000;
inline constexpr int kLoudest = 0;

// Whether the console is muted: "Loud" is on show in the place of "Mute".
bool isMuted(ControlLookup& console);

class MasterVolume {
  public:
    MasterVolume(ControlLookup& console, audio::Engine& engine);

    void mute();   // Command12 "Mute"
    void unmute(); // Command22 "Loud"

  private:
    // Shows one of "Mute" and "Loud" in the place of the other and puts every volume at level.
    void setLevel(int level, Handle<Button> shown, Handle<Button> hidden);

    ControlLookup& console_;
    audio::Engine& engine_;
};

} // namespace sylvane::soundscape
