#include "program/start_up.h"

#include "audio/engine.h"
#include "console/caption_colours.h"
#include "console/channel_table.h"
#include "console/console.h"
#include "console/random_sound_table.h"
#include "core/dialogs.h"
#include "core/time_text.h"
#include "presets/preset_table.h"
#include "soundscape/random_scheduler.h"
#include "soundscape/scene_picture.h"
#include "soundscape/scene_picture_table.h"

#include <iostream>

namespace sylvane {
namespace {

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
    console.initialiserTimer().tick.connect([this] { initialise(); });
}

void StartUp::showTime() {
    console_.get(Ctl::Clock).setCaption(timeText(wallClock_.now()));
}

void StartUp::createConsole() {
    Console& c = console_;
    // Of the random timers only Timer48 ("Motor Boat") is enabled at design.
    for (const auto& sound : console::randomSoundTable())
        c.timer(sound.timer).setEnabled(false);
    for (int row = 0; row < Console::kRows; ++row)
        c.get(Ctl::bank2Caption(row)).setVisible(false);
    forBank(2, [&](const auto& sound) { c.get(Ctl::slider(sound.slider)).setVisible(false); });
    picture_.show(soundscape::kStartPicture);
    c.resumeTimer().setEnabled(false);
    soundscape::switchEverySoundOff(c);
    c.get(Ctl::WholePicture).setVisible(false);
    if (hooks_.resumeAlarmCheck) hooks_.resumeAlarmCheck();
    showTime();
    c.get(Ctl::PresetPanel).setVisible(false);
    // The first three channels are unticked ("Fire Crackling", "Jungle", "Crickets").
    for (const auto& channel : console::channelTable().first(3))
        c.get(Ctl::channel(channel.checkBox)).setValue(0);
    lockFirstBank();
    // The device list is read by each attempt of the initialiser; nothing to hold on to here.
    if (hooks_.runEventsOnce) hooks_.runEventsOnce();
    console::followBank1(c, 1);
}

void StartUp::lockFirstBank() {
    // The volume sliders and the first bank's sliders and timers; the second bank is left as it is.
    console_.get(Ctl::BackgroundVolume).setEnabled(false);
    console_.get(Ctl::RandomVolume).setEnabled(false);
    forBank(1, [&](const auto& sound) {
        console_.get(Ctl::slider(sound.slider)).setEnabled(false);
        console_.timer(sound.timer).setEnabled(false);
    });
}

void StartUp::initialise() {
    Console& c = console_;
    for (MenuId menu : {Menu::Help, Menu::Options, Menu::Alarm})
        c.menu(menu).setEnabled(true);
    c.get(Ctl::AlarmBox).setText("00:00");
    for (Button* button :
         {&c.get(Ctl::Bank1), &c.get(Ctl::Bank2), &c.get(Ctl::Loud), &c.get(Ctl::Hide)})
        button->setEnabled(true);
    c.get(Ctl::Return).setEnabled(false);
    c.resumeTimer().setEnabled(true);
    c.get(Ctl::Loud).setVisible(false);
    c.get(Ctl::Return).setVisible(false);
    if (hooks_.applySettings) hooks_.applySettings();
    c.get(Ctl::Loud).setEnabled(false);
    c.get(Ctl::WholePicture).setVisible(false);
    c.get(Ctl::Restore).setVisible(false);
    c.get(Ctl::SpareMute).setVisible(false);
    if (hooks_.resumeAlarmCheck) hooks_.resumeAlarmCheck();
    showTime();
    c.menu(Menu::File).setEnabled(false);
    c.get(Ctl::BackgroundVolume).setEnabled(false);
    c.get(Ctl::OverallVolume).setEnabled(false);
    c.get(Ctl::PresetPanel).setVisible(false);
    setChannelsEnabled(false);
    engine_.setReady(false);
    lockFirstBank();
    console::followBank1(c, 1);
    // Each attempt reads the list afresh; earlier attempts' lines are not kept twice.
    c.get(Ctl::Devices).clear();
    for (std::string& description : engine_.readDeviceList())
        c.get(Ctl::Devices).addItem(std::move(description));
    c.get(Ctl::Devices).setListIndex(c.get(Ctl::Devices).items().empty() ? -1 : 0);
    if (hooks_.runEventsOnce) hooks_.runEventsOnce();
    // The console may have been closed while the events ran.
    if (stopped_) return;
    unlock();
    openEngineAndLoad();
}

void StartUp::stop() {
    stopped_ = true;
    console_.initialiserTimer().setEnabled(false);
}

void StartUp::setChannelsEnabled(bool enabled) {
    for (const auto& channel : console::channelTable())
        console_.get(Ctl::channel(channel.checkBox)).setEnabled(enabled);
}

void StartUp::unlock() {
    Console& c = console_;
    c.get(Ctl::Create).setVisible(false);
    c.get(Ctl::Devices).setVisible(false);
    c.get(Ctl::Loud).setEnabled(true);
    c.menu(Menu::File).setEnabled(true);
    c.get(Ctl::BackgroundVolume).setEnabled(true);
    c.get(Ctl::ClearRandom).setEnabled(true);
    c.get(Ctl::OverallVolume).setEnabled(true);
    c.get(Ctl::Mute).setEnabled(true);
    c.get(Ctl::PresetPanel).setVisible(true);
    for (const auto& preset : presets::presetTable()) {
        Button& button = c.get(Ctl::command(preset.button));
        button.setVisible(true);
        // The second row of the panel is enabled as well; the other presets always are.
        if (preset.panelRow == 2) button.setEnabled(true);
    }
    c.get(Ctl::RandomVolume).setEnabled(true);
    c.get(Ctl::BackgroundVolume).setEnabled(true);
    forBank(1, [&](const auto& sound) { c.get(Ctl::slider(sound.slider)).setEnabled(true); });
    setChannelsEnabled(true);
}

bool StartUp::openEngineAndLoad() {
    engine_.setReady(false);
    // Line 0 of the list is device 1, the system's default output.
    const auto opened = engine_.openDevice(console_.get(Ctl::Devices).listIndex() + 1);
    if (!opened.ok) {
        fail(opened.failure);
        return false;
    }
    const auto loaded = engine_.loadCatalogue(folder_);
    if (!loaded.ok) {
        fail(loaded.failure);
        return false;
    }
    if (hooks_.catalogueLoaded) hooks_.catalogueLoaded();
    // Each entry reads its slider afresh, as the start volumes have always been set.
    for (int entry : audio::groupEntries(audio::VolumeGroup::Background))
        engine_.setVolume(entry, console_.get(Ctl::BackgroundVolume).value());
    for (int entry : audio::groupEntries(audio::VolumeGroup::Random))
        engine_.setVolume(entry, console_.get(Ctl::RandomVolume).value());
    if (!engine_.hasBuffer(1)) {
        fail("the first sound of the catalogue has no buffer");
        return false;
    }
    engine_.setReady(true);
    console_.initialiserTimer().setEnabled(false);
    return true;
}

void StartUp::fail(const std::string& what) {
    std::cerr << "sylvane-lite: the sound engine could not start: " << what << "\n";
    dialogs_.message(kFailureTitle, kFailureText, Dialogs::Icon::Critical);
    engine_.setReady(false);
    // The next attempt comes a full second after the message is answered, not at once for the
    // ticks that fell due while it was open.
    if (!stopped_) console_.initialiserTimer().restartInterval();
}

} // namespace sylvane
