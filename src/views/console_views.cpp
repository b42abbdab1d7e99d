/*
 * Resolves the hide and return pass tables into lists of control pointers once, when constructed,
 * and plays one of them each time the console's Hide or Return button is clicked. Each step either
 * sets visibility or enablement on its controls, copies the scene picture into the whole-window
 * picture, or picks which of the stacked volume buttons to show. hide() records the mute state
 * before its pass hides both volume buttons, and returnToConsole() later reads that state back.
 */
#include "views/console_views.h"

#include "core/button.h"
#include "core/check_box.h"
#include "core/label.h"
#include "core/picture_box.h"
#include "core/slider.h"
#include "core/text_box.h"
#include "core/window_model.h"

namespace sylvane::views {

ConsoleViews::ConsoleViews(ControlLookup& console)
    : console_(console), hidePass_(resolve(hidePass())), returnPass_(resolve(returnPass())) {
    console.get(Ctl::Hide).clicked.connect([this] { hide(); });
    console.get(Ctl::Return).clicked.connect([this] { returnToConsole(); });
}

std::vector<ConsoleViews::Step> ConsoleViews::resolve(std::span<const ViewStep> pass) const {
    std::vector<Step> steps;
    for (const ViewStep& step : pass) {
        // The picture handover and the volume-button step name their controls themselves at run
        // time, so they resolve to an empty list.
        const bool acts =
            step.action != Action::PictureToImage && step.action != Action::ShowVolumeButton;
        steps.push_back(
            {step.action, acts ? console_.controlsOf(step.controls) : std::vector<Control*>{}});
    }
    return steps;
}

void ConsoleViews::run(const std::vector<Step>& pass) {
    for (const Step& step : pass) {
        switch (step.action) {
        case Action::Hide:
        case Action::Show:
            for (Control* control : step.controls)
                control->setVisible(step.action == Action::Show);
            break;
        case Action::Enable:
        case Action::Disable:
            for (Control* control : step.controls)
                control->setEnabled(step.action == Action::Enable);
            break;
        case Action::PictureToImage:
            // The picture is read when the step runs, not when the tables were resolved, so Image1
            // gets the scene as it is at that moment.
            console_.get(Ctl::WholePicture).setPicture(console_.get(Ctl::ScenePicture).picture());
            break;
        case Action::ShowVolumeButton:
            // Exactly one of the two is shown: when the console was muted, Loud shows and Mute
            // stays hidden.
            console_.get(Ctl::Mute).setVisible(!mutedWhenHidden_);
            console_.get(Ctl::Loud).setVisible(mutedWhenHidden_);
            break;
        }
    }
}

void ConsoleViews::hide() {
    // "Loud" on show, "Mute" not: the console is muted.
    mutedWhenHidden_ = console_.get(Ctl::Loud).visible() && !console_.get(Ctl::Mute).visible();
    // The state must be read before this pass, which hides both Mute and Loud and so wipes out
    // what their visibility told.
    run(hidePass_);
}

void ConsoleViews::returnToConsole() {
    run(returnPass_);
}

} // namespace sylvane::views
