#include "console/console.h"

#include "console/accessible_text_table.h"
#include "console/channel_table.h"
#include "console/console_design.h"
#include "console/random_sound_table.h"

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
    findNamedControls();
    describeControls();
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
    for (const auto& channel : console::channelTable()) {
        CheckBox& check = make<CheckBox>("Check" + std::to_string(channel.checkBox), channel.place);
        check.setCaption(std::string(channel.caption));
        check.setBackColour(hexColour(design::kWindowBack));
        check.setForeColour(hexColour(design::kCaptionText));
        checks_[static_cast<size_t>(channel.checkBox)] = &check;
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
        label1_[static_cast<size_t>(row)] =
            addCaption("Label1", row, console::randomSound(1, row).caption);
        label15_[static_cast<size_t>(row)] =
            addCaption("Label15", row, console::randomSound(2, row).caption);
    }
    for (int row = 0; row < kRows; ++row) {
        for (int bank : {1, 2}) {
            const auto& sound = console::randomSound(bank, row);
            const auto range = design::frequencyRange(sound.sliderMinimum);
            hScrolls_[static_cast<size_t>(sound.slider)] =
                &make<Slider>("HScroll" + std::to_string(sound.slider),
                              design::randomSliderPlace(row), range, range.minimum);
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
        control = &make<Slider>(name, row.place, design::kVolumeRange, 0);
        break;
    case Control::Kind::Window:
    case Control::Kind::Frame:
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
    // The numbered sliders and buttons of the control rows, by their numbers.
    const auto number = [](std::string_view name, std::string_view family) {
        return static_cast<size_t>(std::stoi(std::string(name.substr(family.size()))));
    };
    for (const auto& row : design::controlRows()) {
        Control* control = findControl(row.name);
        if (row.kind == Control::Kind::Slider && row.name.starts_with("HScroll"))
            hScrolls_.at(number(row.name, "HScroll")) = static_cast<Slider*>(control);
        else if (row.kind == Control::Kind::Button && row.name.starts_with("Command"))
            commands_.at(number(row.name, "Command")) = static_cast<Button*>(control);
    }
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

void Console::findNamedControls() {
    auto find = [this]<typename T>(T*& into, std::string_view name) {
        into = dynamic_cast<T*>(findControl(name));
        if (!into) throw std::logic_error("no control " + std::string(name));
    };
    find(dynamic_, "dynamic");
    find(scrlVol_, "scrlVol");
    find(cmdCreate_, "cmdCreate");
    find(text1_, "Text1");
    find(picture1_, "Picture1");
    find(image1_, "Image1");
    find(cmbDevices_, "cmbDevices");
    find(line10_, "Line10");
    find(named_.exit, "Command1");
    find(named_.clearRandom, "Command2");
    find(named_.record, "Command3");
    find(named_.mute, "Command12");
    find(named_.restore, "Command18");
    find(named_.spareMute, "Command19");
    find(named_.hide, "Command20");
    find(named_.giveBack, "Command21");
    find(named_.loud, "Command22");
    find(named_.bank1, "Command23");
    find(named_.bank2, "Command24");
    find(named_.randomVolume, "HScroll3");
    find(named_.overallVolume, "HScroll22");
    find(named_.presetPanel, "Label6");
    find(named_.clock, "Label11");
    find(named_.randomCaption, "Label2");
    find(named_.backgroundCaption, "Label3");
    find(named_.rare, "Label9");
    find(named_.often, "Label10");
    find(named_.timeCaption, "Label12");
    find(named_.alarmCaption, "Label14");
    auto timer = [this](Timer*& into, std::string_view name) {
        into = findTimer(name);
        if (!into) throw std::logic_error("no timer " + std::string(name));
    };
    timer(named_.clockTimer, "Timer21");
    timer(named_.alarmTimer, "Timer22");
    timer(named_.resumeTimer, "Timer25");
    timer(named_.initialiser, "Timer52");
    timer(named_.bankColour, "Timer53");
}

// What a screen reader says: the table's texts, and one sentence for each family.
void Console::describeControls() {
    for (const auto& text : console::accessibleTexts()) {
        Control* control = findControl(text.control);
        if (!control) throw std::logic_error("no control " + std::string(text.control));
        control->setAccessibleName(std::string(text.name));
        control->setAccessibleDescription(std::string(text.description));
    }
    for (const auto& channel : console::channelTable())
        check(channel.checkBox).setAccessibleDescription(std::string(console::kChannelDescription));
    for (const auto& sound : console::randomSoundTable()) {
        Slider& slider = hScroll(sound.slider);
        slider.setAccessibleName(console::frequencySliderName(sound.caption));
        slider.setAccessibleDescription(std::string(console::kFrequencyDescription));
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
