// The two passes between the console view and the picture view, step by step: which controls each
// hides, shows, enables or disables, in what order, and where the scene picture is handed to the
// full-window picture. A step names one control, or a run of a family of controls.
#pragma once

#include <span>
#include <string_view>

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

enum class Family {
    Named,         // the one control `name`
    Commands,      // Command<first> to Command<last>
    Channels,      // Check<first> to Check<last>
    Bank1Captions, // Label1(first) to Label1(last)
    Bank2Captions, // Label15(first) to Label15(last)
    Bank1Sliders,  // the sliders of bank-1 rows first to last
    Bank2Sliders,  // the sliders of bank-2 rows first to last
};

struct ViewStep {
    Action action;
    Family family = Family::Named;
    std::string_view name = {};
    int first = 0;
    int last = 0;
};

// "Hide" (Command20): from the console view to the picture view.
std::span<const ViewStep> hidePass();
// The small button in the corner (Command21): back to the console view, with bank 1 on show.
std::span<const ViewStep> returnPass();

} // namespace sylvane::views
