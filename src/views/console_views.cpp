#include "views/console_views.h"

#include "console/console.h"

namespace sylvane::views {

ConsoleViews::ConsoleViews(Console& console)
    : console_(console), hidePass_(resolve(hidePass())), returnPass_(resolve(returnPass())) {
    console.hideButton().clicked.connect([this] { hide(); });
    console.returnButton().clicked.connect([this] { returnToConsole(); });
}

std::vector<ConsoleViews::Step> ConsoleViews::resolve(std::span<const ViewStep> pass) const {
    std::vector<Step> steps;
    for (const ViewStep& step : pass) {
        const bool acts =
            step.action != Action::PictureToImage && step.action != Action::ShowVolumeButton;
        steps.push_back(
            {step.action, acts ? controlsOf(console_, step.controls) : std::vector<Control*>{}});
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
            console_.image1().setPicture(console_.picture1().picture());
            break;
        case Action::ShowVolumeButton:
            console_.muteButton().setVisible(!mutedWhenHidden_);
            console_.loudButton().setVisible(mutedWhenHidden_);
            break;
        }
    }
}

void ConsoleViews::hide() {
    // "Loud" on show, "Mute" not: the console is muted.
    mutedWhenHidden_ = console_.loudButton().visible() && !console_.muteButton().visible();
    run(hidePass_);
}

void ConsoleViews::returnToConsole() {
    run(returnPass_);
}

} // namespace sylvane::views
