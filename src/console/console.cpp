#include "console/console.h"

#include "console/console_design.h"

#include <cassert>
#include <stdexcept>

namespace sylvane {
namespace {

std::optional<Colour> designColour(std::string_view hex) {
    if (hex.empty()) return std::nullopt;
    return hexColour(hex);
}

std::string indexed(std::string_view array, int index) {
    return std::string(array) + "(" + std::to_string(index) + ")";
}

} // namespace

Console::Console(TimerQueue& timers)
    : WindowModel("frmMain", design::kClientArea), timers_(timers) {
    buildControls();
    buildMenuBar();
    buildTimers();
}

// Every control made afterwards takes the window's font.
void Console::buildWindow() {
    window().setCaption(std::string(design::kWindowCaption));
    window().setBackColour(hexColour(design::kWindowBack));
    window().setForeColour(hexColour(design::kWindowFore));
    window().setFont(Font{"Arial", design::kFontSize, false});
    setFixedBorder(true);
}

void Console::addChannelGrid() {
    for (const auto& box : design::channelBoxes()) {
        CheckBox& check = make<CheckBox>("Check" + std::to_string(box.number), box.place);
        check.setCaption(std::string(box.caption));
        check.setBackColour(hexColour(design::kWindowBack));
        check.setForeColour(hexColour(design::kCaptionText));
        checks_[static_cast<size_t>(box.number)] = &check;
    }
}

void Console::addRandomRows() {
    auto addCaption = [this](std::string_view array, int row, std::string_view caption) -> Label* {
        Label& label = make<Label>(indexed(array, row), design::randomLabelPlace(row));
        label.setCaption(std::string(caption));
        label.setForeColour(hexColour(design::kCaptionText));
        return &label;
    };
    for (int row = 0; row < kRows; ++row) {
        const auto& design = design::randomRows()[static_cast<size_t>(row)];
        label1_[static_cast<size_t>(row)] = addCaption("Label1", row, design.bank1Caption);
        label15_[static_cast<size_t>(row)] = addCaption("Label15", row, design.bank2Caption);
    }
    for (int row = 0; row < kRows; ++row) {
        const auto& design = design::randomRows()[static_cast<size_t>(row)];
        for (int number : {design.bank1Slider, design.bank2Slider}) {
            const bool from20 = number == 28 || number == 29;
            const auto range = from20 ? design::kFrequencyRangeFrom20 : design::kFrequencyRange;
            hScrolls_[static_cast<size_t>(number)] =
                &make<Slider>("HScroll" + std::to_string(number), design::randomSliderPlace(row),
                              range, range.minimum);
        }
    }
}

Control& Console::addFromRow(const design::ControlRow& row) {
    const std::string name(row.name);
    Control* control = nullptr;
    switch (row.kind) {
    case Control::Kind::Label:
        control = &make<Label>(name, row.place);
        break;
    case Control::Kind::TextBox:
        control = &make<TextBox>(name, row.place);
        break;
    case Control::Kind::Button:
        control = &make<Button>(name, row.place);
        break;
    case Control::Kind::CheckBox:
        control = &make<CheckBox>(name, row.place);
        break;
    case Control::Kind::ComboBox:
        control = &make<ComboBox>(name, row.place);
        break;
    case Control::Kind::Line:
        control = &make<Line>(name, row.place);
        break;
    case Control::Kind::PictureBox:
        control = &make<PictureBox>(name, row.place, name == "Image1");
        break;
    case Control::Kind::Slider:
        for (const auto& volume : design::volumeSliders()) {
            if (volume.name != row.name) continue;
            control = &make<Slider>(name, volume.place, design::kVolumeRange, 0);
            control->setVisible(volume.visible);
        }
        break;
    case Control::Kind::Window:
        break;
    }
    if (!control) throw std::logic_error("no design for " + name);
    control->setCaption(std::string(row.caption));
    control->setBackColour(designColour(row.back));
    control->setForeColour(designColour(row.fore));
    control->setToolTip(std::string(row.toolTip));
    if (!row.visible) control->setVisible(false);
    return *control;
}

void Console::buildControls() {
    buildWindow();
    for (const auto& row : design::controlRows()) {
        addFromRow(row);
        // The channel grid and the random rows stand between the bank heading and the picture.
        if (row.name == "Label9") {
            addChannelGrid();
            addRandomRows();
        }
    }

    auto as = [this](std::string_view name) { return findControl(name); };
    dynamic_ = static_cast<CheckBox*>(as("dynamic"));
    scrlVol_ = static_cast<Slider*>(as("scrlVol"));
    cmdCreate_ = static_cast<Button*>(as("cmdCreate"));
    text1_ = static_cast<TextBox*>(as("Text1"));
    picture1_ = static_cast<PictureBox*>(as("Picture1"));
    image1_ = static_cast<PictureBox*>(as("Image1"));
    cmbDevices_ = static_cast<ComboBox*>(as("cmbDevices"));
    line10_ = static_cast<Line*>(as("Line10"));
    for (int n : {3, 22})
        hScrolls_[static_cast<size_t>(n)] = static_cast<Slider*>(as("HScroll" + std::to_string(n)));
    for (int n = 1; n <= kCommands; ++n)
        commands_[static_cast<size_t>(n)] = static_cast<Button*>(as("Command" + std::to_string(n)));
    for (int n = 2; n <= 14; ++n)
        labels_[static_cast<size_t>(n)] = static_cast<Label*>(as("Label" + std::to_string(n)));
}

void Console::buildMenuBar() {
    MenuEntry* menu = nullptr;
    for (const auto& row : design::menuRows()) {
        if (row.name.empty()) {
            menu = &addMenu(std::string(row.menu), std::string(row.caption));
        } else {
            assert(menu && menu->name() == row.menu);
            addMenuEntry(*menu, std::string(row.name), std::string(row.caption));
        }
    }
}

void Console::buildTimers() {
    for (const auto& row : design::timerRows()) {
        Timer& timer = timers_.add("Timer" + std::to_string(row.number), row.interval, row.enabled);
        timerArray_[static_cast<size_t>(row.number)] = &timer;
        timersByName_.emplace(timer.name(), &timer);
    }
}

CheckBox& Console::check(int n) {
    assert(n >= 1 && n <= kChannels);
    return *checks_[static_cast<size_t>(n)];
}

Slider& Console::hScroll(int n) {
    assert(n >= 1 && n <= kSliders);
    return *hScrolls_[static_cast<size_t>(n)];
}

Button& Console::command(int n) {
    assert(n >= 1 && n <= kCommands && commands_[static_cast<size_t>(n)]);
    return *commands_[static_cast<size_t>(n)];
}

Label& Console::label(int n) {
    assert(n >= 2 && n <= 14);
    return *labels_[static_cast<size_t>(n)];
}

Label& Console::label1(int row) {
    assert(row >= 0 && row < kRows);
    return *label1_[static_cast<size_t>(row)];
}

Label& Console::label15(int row) {
    assert(row >= 0 && row < kRows);
    return *label15_[static_cast<size_t>(row)];
}

Timer& Console::timer(int n) {
    assert(n >= 1 && n <= kTimers && timerArray_[static_cast<size_t>(n)]);
    return *timerArray_[static_cast<size_t>(n)];
}

Timer* Console::findTimer(std::string_view name) const {
    const auto found = timersByName_.find(name);
    return found == timersByName_.end() ? nullptr : found->second;
}

} // namespace sylvane
