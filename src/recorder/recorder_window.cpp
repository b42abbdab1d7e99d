#include "recorder/recorder_window.h"

#include "core/colour.h"
#include "core/paths.h"
#include "core/picture.h"
#include "recorder/recorder_design.h"

#include <iostream>
#include <stdexcept>

namespace sylvane::recorder {
namespace {

std::optional<Colour> designColour(std::string_view hex) {
    if (hex.empty()) return std::nullopt;
    return Colour::fromHex(hex);
}

Timer& addTimer(TimerQueue& timers, const design::TimerRow& row) {
    return timers.add(std::string(design::kWindowName) + "." + std::string(row.name), row.interval,
                      false);
}

void applyTimerRow(Timer& timer, const design::TimerRow& row) {
    timer.setEnabled(false);
    timer.setInterval(row.interval);
    timer.setEnabled(row.enabledAtOpening);
}

} // namespace

RecorderWindow::RecorderWindow(TimerQueue& timers, const std::filesystem::path& programFolder)
    : WindowModel(std::string(design::kWindowName), design::kClientArea),
      modeTimer_(addTimer(timers, design::kModeTimer)),
      sizeTimer_(addTimer(timers, design::kSizeTimer)),
      elapsedTimer_(addTimer(timers, design::kElapsedTimer)) {
    window().setCaption(std::string(design::kWindowCaption));
    window().setBackColour(designColour(design::kWindowBack));
    setFixedBorder(true);
    setOpening(WindowOpening::centred());
    buildControls(programFolder);
    sizeDisplay_ = &named<Label>("Label3");
    elapsedBox_ = &named<TextBox>("Text1");
    modeLine_ = &named<Label>("Label1");
    save_ = &named<Button>("Command5");
    record_ = &named<Button>("Command2");
    stop_ = &named<Button>("Command3");
    play_ = &named<Button>("Command4");
    reset_ = &named<Button>("Command1");
    help_ = &named<Button>("Command6");
}

void RecorderWindow::buildControls(const std::filesystem::path& programFolder) {
    for (const auto& row : design::controlRows()) {
        // Places inside a frame are measured from the frame's corner; the model keeps them on
        // the window.
        Rect place = row.place;
        if (!row.container.empty()) {
            const Rect frame = findControl(row.container)->place();
            place.left += frame.left;
            place.top += frame.top;
        }
        const std::string name(row.name);
        Control* control = nullptr;
        switch (row.kind) {
        case Control::Kind::Frame:
            control = &make<Frame>(name, place);
            break;
        case Control::Kind::Label:
            control = &make<Label>(name, place);
            break;
        case Control::Kind::TextBox:
            control = &make<TextBox>(name, place);
            break;
        case Control::Kind::Button: {
            auto& button = make<Button>(name, place);
            if (!row.picture.empty()) {
                std::string error;
                const auto path = programFile(programFolder, row.picture).string();
                if (auto picture = Picture::load(path, &error))
                    button.setPicture(std::move(picture));
                else
                    std::cerr << "Sylvane Lite: no picture for " << name << ": " << error << "\n";
            }
            control = &button;
            break;
        }
        default:
            throw std::logic_error("the recorder has no control of the kind of " + name);
        }
        control->setBackColour(designColour(row.back));
        control->setForeColour(designColour(row.fore));
        if (row.fontSize > 0) control->setFont({"Arial", row.fontSize, row.bold});
    }
    applyControlsOpeningState();
}

void RecorderWindow::applyOpeningState() {
    applyControlsOpeningState();
    applyTimerRow(modeTimer_, design::kModeTimer);
    applyTimerRow(sizeTimer_, design::kSizeTimer);
    applyTimerRow(elapsedTimer_, design::kElapsedTimer);
}

void RecorderWindow::stopTimers() {
    for (Timer* timer : {&modeTimer_, &sizeTimer_, &elapsedTimer_})
        timer->setEnabled(false);
}

void RecorderWindow::applyControlsOpeningState() {
    for (const auto& row : design::controlRows()) {
        Control& control = *findControl(row.name);
        if (auto* box = dynamic_cast<TextBox*>(&control))
            box->setText(std::string(row.caption));
        else
            control.setCaption(std::string(row.caption));
        control.setEnabled(row.enabledAtOpening);
    }
}

template <typename T>
T& RecorderWindow::named(std::string_view name) {
    auto* control = dynamic_cast<T*>(findControl(name));
    if (!control) throw std::logic_error("the recorder's design has no " + std::string(name));
    return *control;
}

} // namespace sylvane::recorder
