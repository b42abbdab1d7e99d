// The fifteen background channels: each check box starts its loop (and shows its picture) when it
// becomes ticked and stops the loop, keeping its position, when it becomes anything else and no
// other ticked box shares the loop. The same reaction serves the user's click and every program
// write. Before the engine is ready a change does nothing beyond the box itself; the resume pass
// starts the ticked loops later.
#pragma once

#include "audio/engine.h"
#include "console/channel_table.h"
#include "console/control_lookup.h"

namespace sylvane::console {
struct ChannelRow;
}

namespace sylvane::soundscape {

class ScenePicture;

class BackgroundChannels {
  public:
    BackgroundChannels(ControlLookup& console, audio::Engine& engine, ScenePicture& picture);

  private:
    void boxChanged(const console::ChannelRow& channel);
    bool anyTicked(int loopEntry) const;

    ControlLookup& console_;
    audio::Engine& engine_;
    ScenePicture& picture_;
};

} // namespace sylvane::soundscape
