// The two passes between the console view and the picture view, step by step: which controls each
// hides, shows, enables or disables, in what order, and where the scene picture is handed to the
// full-window picture.
#pragma once

#include "console/console_controls.h"

#include <span>

namespace sylvane::views {

enum class Action {
    Hide,
    Show,
    Enable,
    Disable,
    // Image1 takes the picture Picture1 holds at this moment.
    PictureToImage,
    // Of the stacked "Mute" and "Loud", the one that was on show when the console was hidden.
    ShowVolumeButton,
};

struct ViewStep {
    Action action;
    ControlRun controls = {}; // none for the picture handover and the volume button
};

// "Hide": from the console view to the picture view.
std::span<const ViewStep> hidePass();
// The small button in the corner: back to the console view, with bank 1 on show.
std::span<const ViewStep> returnPass();

} // namespace sylvane::views
