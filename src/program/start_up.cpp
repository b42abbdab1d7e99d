#include "program/start_up.h"

#include "audio/engine.h"
#include "console/console.h"
#include "console/random_sound_table.h"
#include "core/dialogs.h"
#include "core/time_text.h"
#include "soundscape/random_scheduler.h"
#include "soundscape/scene_picture.h"
#include "soundscape/scene_picture_table.h"

#include <iostream>

namespace sylvane {
namespace {

constexpr int kPresetButtons[] = {10, 11, 13, 14, 15, 16, 4, 5, 6, 7, 8, 9};

template <typename Visit>
void forBank(int bank, Visit visit) {
    for (const auto& sound : console::randomSoundTable())
        if (sound.bank == bank) visit(sound);
}

} // namespace

StartUp::StartUp(Console& console, audio::Engine& engine, soundscape::ScenePicture& picture,
                 Dialogs& dialogs, const WallClock& wallClock, std::filesystem::path programFolder,
                 StartUpHooks hooks)
    : console_(console), engine_(engine), picture_(picture), dialogs_(dialogs),
      wallClock_(wallClock), folder_(std::move(programFolder)), hooks_(std::move(hooks)) {
    console.timer(52).tick.connect([this] { initialise(); });
}

void StartUp::showTime() {
    console_.label(11).setCaption(timeText(wallClock_.now()));
}

void StartUp::createConsole() {
    Console& c = console_;
    c.timer(48).setEnabled(false);
    for (int row = 0; row < Console::kRows; ++row)
        c.label15(row).setVisible(false);
    forBank(2, [&](const auto& sound) { c.hScroll(sound.slider).setVisible(false); });
    picture_.show(soundscape::kStartPicture);
    c.timer(25).setEnabled(false);
    // Every random sound off: each slider's change handler disarms its timer.
    c.hScroll(2).setValue(soundscape::kLastPlayAt);
    c.hScroll(1).setValue(soundscape::kLastPlayAt);
    for (const auto& sound : console::randomSoundTable())
        c.hScroll(sound.slider).setValue(soundscape::kLastPlayAt);
    c.image1().setVisible(false);
    c.timer(22).setEnabled(true);
    showTime();
    c.label(6).setVisible(false);
    for (int n = 1; n <= 3; ++n)
        c.check(n).setValue(0);
    lockFirstBank();
    // The device list is read by each attempt of the initialiser; nothing to hold on to here.
    if (hooks_.runEventsOnce) hooks_.runEventsOnce();
    for (int row = 0; row < Console::kRows; ++row)
        c.label15(row).setForeColour(c.label1(1).foreColour());
}

void StartUp::lockFirstBank() {
    // The volume sliders and the first bank's sliders and timers; the second bank is left as it is.
    console_.scrlVol().setEnabled(false);
    console_.hScroll(2).setEnabled(false);
    console_.hScroll(1).setEnabled(false);
    console_.hScroll(3).setEnabled(false);
    for (int n = 4; n <= 21; ++n)
        console_.hScroll(n).setEnabled(false);
    forBank(1, [&](const auto& sound) { console_.timer(sound.timer).setEnabled(false); });
}

void StartUp::initialise() {
    Console& c = console_;
    for (const char* menu : {"Help", "options", "alarm"})
        c.findMenu(menu)->setEnabled(true);
    c.text1().setText("00:00");
    for (int n : {23, 24, 22, 20})
        c.command(n).setEnabled(true);
    c.command(21).setEnabled(false);
    c.timer(25).setEnabled(true);
    c.command(22).setVisible(false);
    c.command(21).setVisible(false);
    if (hooks_.applySettings) hooks_.applySettings();
    c.command(22).setEnabled(false);
    c.image1().setVisible(false);
    c.command(18).setVisible(false);
    c.command(19).setVisible(false);
    c.timer(22).setEnabled(true);
    showTime();
    c.findMenu("Menu")->setEnabled(false);
    c.scrlVol().setEnabled(false);
    c.hScroll(22).setEnabled(false);
    c.label(6).setVisible(false);
    for (int n = 1; n <= Console::kChannels; ++n)
        c.check(n).setEnabled(false);
    engine_.setReady(false);
    lockFirstBank();
    for (int row = 0; row < Console::kRows; ++row)
        c.label15(row).setForeColour(c.label1(1).foreColour());
    // Each attempt reads the list afresh; earlier attempts' lines are not kept twice.
    c.cmbDevices().clear();
    for (std::string& description : engine_.readDeviceList())
        c.cmbDevices().addItem(std::move(description));
    c.cmbDevices().setListIndex(c.cmbDevices().items().empty() ? -1 : 0);
    if (hooks_.runEventsOnce) hooks_.runEventsOnce();
    unlock();
    openEngineAndLoad();
}

void StartUp::unlock() {
    Console& c = console_;
    c.cmdCreate().setVisible(false);
    c.cmbDevices().setVisible(false);
    c.command(22).setEnabled(true);
    c.findMenu("Menu")->setEnabled(true);
    c.scrlVol().setEnabled(true);
    c.command(2).setEnabled(true);
    c.hScroll(22).setEnabled(true);
    c.command(12).setEnabled(true);
    c.label(6).setVisible(true);
    for (int n : kPresetButtons)
        c.command(n).setVisible(true);
    for (int n : {4, 5, 6, 7})
        c.command(n).setEnabled(true);
    c.hScroll(2).setEnabled(true);
    c.hScroll(3).setEnabled(true);
    c.hScroll(1).setEnabled(true);
    c.scrlVol().setEnabled(true);
    for (int n = 4; n <= 21; ++n)
        c.hScroll(n).setEnabled(true);
    for (int n = 1; n <= Console::kChannels; ++n)
        c.check(n).setEnabled(true);
}

bool StartUp::openEngineAndLoad() {
    engine_.setReady(false);
    // Line 0 of the list is device 1, the system's default output.
    const auto opened = engine_.openDevice(console_.cmbDevices().listIndex() + 1);
    if (!opened.ok) {
        fail(opened.failure);
        return false;
    }
    const auto loaded = engine_.loadCatalogue(folder_);
    if (!loaded.ok) {
        fail(loaded.failure);
        return false;
    }
    // Each entry reads its slider afresh, as the start volumes have always been set.
    for (int entry : audio::groupEntries(audio::VolumeGroup::Background))
        engine_.setVolume(entry, console_.scrlVol().value());
    for (int entry : audio::groupEntries(audio::VolumeGroup::Random))
        engine_.setVolume(entry, console_.hScroll(3).value());
    if (!engine_.hasBuffer(1)) {
        fail("the first sound of the catalogue has no buffer");
        return false;
    }
    engine_.setReady(true);
    console_.timer(52).setEnabled(false);
    return true;
}

void StartUp::fail(const std::string& what) {
    std::cerr << "sylvane-lite: the sound engine could not start: " << what << "\n";
    dialogs_.message(kFailureTitle, kFailureText, Dialogs::Icon::Critical);
    engine_.setReady(false);
}

} // namespace sylvane
