// The resume pass (Timer25), run once after the engine has loaded: it re-arms every bank-1 random
// sound whose slider is below 2000 with the interval its timer holds, then starts the loop of every
// ticked background channel in the resume order, showing that order's picture for each, so the
// last ticked channel's picture stays on show. Until the engine is ready it does nothing and stays
// armed.
#pragma once

#include "audio/engine.h"

namespace sylvane {
class TimedConsole;
}

namespace sylvane::soundscape {

class ScenePicture;

class ResumePass {
  public:
    ResumePass(TimedConsole& console, audio::Engine& engine, ScenePicture& picture);
    void run();

  private:
    TimedConsole& console_;
    audio::Engine& engine_;
    ScenePicture& picture_;
};

} // namespace sylvane::soundscape
