#include "views/console_views.h"

#include "console/console.h"
#include "console/random_sound_table.h"

#include <stdexcept>
#include <string>

namespace sylvane::views {

ConsoleViews::ConsoleViews(Console& console)
    : console_(console), hidePass_(resolve(hidePass())), returnPass_(resolve(returnPass())) {
    console.hideButton().clicked.connect([this] { hide(); });
    console.returnButton().clicked.connect([this] { returnToConsole(); });
}

std::vector<Control*> ConsoleViews::controlsOf(const ViewStep& step) const {
    std::vector<Control*> controls;
    if (step.family == Family::Named) {
        if (step.name.empty()) return controls;
        Control* control = console_.findControl(step.name);
        if (!control) throw std::logic_error("no control " + std::string(step.name));
        controls.push_back(control);
        return controls;
    }
    for (int i = step.first; i <= step.last; ++i) {
        switch (step.family) {
        case Family::Commands:
            controls.push_back(&console_.command(i));
            break;
        case Family::Channels:
            controls.push_back(&console_.check(i));
            break;
        case Family::Bank1Captions:
            controls.push_back(&console_.label1(i));
            break;
        case Family::Bank2Captions:
            controls.push_back(&console_.label15(i));
            break;
        case Family::Bank1Sliders:
        case Family::Bank2Sliders: {
            const int bank = step.family == Family::Bank1Sliders ? 1 : 2;
            controls.push_back(&console_.hScroll(console::randomSound(bank, i).slider));
            break;
        }
        case Family::Named:
            break;
        }
    }
    return controls;
}

std::vector<ConsoleViews::Step> ConsoleViews::resolve(std::span<const ViewStep> pass) const {
    std::vector<Step> steps;
    for (const ViewStep& step : pass)
        steps.push_back({step.action, controlsOf(step)});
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
