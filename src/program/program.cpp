#include "program/program.h"

#include "console/design_images_table.h"
#include "core/dialogs.h"
#include "core/windows.h"
#include "recorder/recording_path.h"

namespace sylvane {
namespace {

// The back colour paints the window first; the captions' backgrounds are transparent over it.
std::vector<Control*> backColourGroup(Console& console) {
    std::vector<Control*> group{&console.window()};
    for (Control* control : console.paintedBy(kPaintedBack))
        group.push_back(control);
    return group;
}

std::filesystem::path musicFolder(const Platform& platform) {
    return platform.musicFolder.empty() ? recorder::userMusicFolder() : platform.musicFolder;
}

// The program's other windows made with it, which close with the console.
std::vector<WindowModel*> windowsMadeWith(help::HelpWindows& help, recorder::Recorder& recorder) {
    const auto texts = help.all();
    std::vector<WindowModel*> made(texts.begin(), texts.end());
    made.push_back(&recorder.window());
    made.push_back(&recorder.saveDialog());
    return made;
}

} // namespace

Program::Program(TimerQueue& timers, Platform platform)
    : platform_(std::move(platform)), console_(timers), engine_(platform_.audio),
      picture_(console_.get(Ctl::ScenePicture), platform_.programFolder),
      channels_(console_, engine_, picture_), scheduler_(console_, engine_), banks_(console_),
      resume_(console_, engine_, picture_), volume_(console_, engine_),
      alarm_({console_.get(Ctl::AlarmBox), console_.get(Ctl::Clock), console_.menu(Menu::AlarmOn),
              console_.menu(Menu::AlarmOff), console_.clockTimer(), console_.alarmTimer()},
             engine_, platform_.wallClock),
      views_(console_), colours_(console_.paintedBy(kPaintedText | kFollowsBank1),
                                 backColourGroup(console_), console_.menu(Menu::FontColour),
                                 console_.menu(Menu::BackgroundColour), platform_.dialogs),
      presets_(console_, picture_), media_(console_, engine_, picture_),
      sleep_(timers, console_, console_.menu(Menu::Alarm),
             {[this](float level) { engine_.setOutputLevel(level); }, [this] { media_.pause(); },
              [this] { return !media_.playing(); }}),
      files_(console_, engine_, platform_.dialogs,
             {[this] { return alarm_.armed(); },
              [this](const std::string& time, const std::string& stateWord) {
                  alarm_.setFromFile(time, stateWord);
              }}),
      settings_(console_, platform_.settingsFile),
      ownSounds_(timers, console_, engine_, platform_.dialogs,
                 {platform_.ownSoundsFolder, platform_.programFolder, musicFolder(platform_)}),
      startUp_(console_, engine_, picture_, platform_.dialogs, platform_.wallClock,
               platform_.programFolder,
               StartUpHooks{platform_.runEventsOnce, [this] { settings_.readAndApply(); },
                            [this] { alarm_.resumeChecking(); },
                            [this] { ownSounds_.applyStored(); }}),
      help_(console_, console_.menu(Menu::HelpDocs), console_.menu(Menu::About), platform_.windows,
            platform_.programFolder),
      recorder_(timers, platform_.windows, platform_.dialogs,
                platform_.captureDevice ? platform_.captureDevice : &engine_.capture(),
                platform_.programFolder, musicFolder(platform_)),
      secondary_(platform_.windows, windowsMadeWith(help_, recorder_)),
      devicePoll_(timers.add("DevicePoll", kDevicePollInterval, true)) {
    // The window's own picture, carried with its design; hidden until the picture view.
    soundscape::showProgramPicture(console_.get(Ctl::WholePicture), platform_.programFolder,
                                   console::kConsolePicture);

    // One closing path: File > Exit closes the console's window as its close box does, and the
    // window's closing ends the program.
    console_.onCloseRequested = [this] {
        close();
        return true;
    };
    console_.menu(Menu::Exit).clicked.connect([this] { platform_.windows.close(console_); });
    console_.get(Ctl::Exit).clicked.connect([this] { confirmExit(); });
    console_.menu(Menu::Save).clicked.connect([this] { files_.save(); });
    console_.menu(Menu::Load).clicked.connect([this] { files_.load(); });
    media_.changed.connect([this] { sleep_.outputChanged(); });
    // An alarm is meant to wake: a ringing alarm brings back an output paused from the desktop or
    // by the sleep timer, and stops a sleep timer still counting down.
    alarm_.ringing.connect([this] {
        if (sleep_.running()) sleep_.choose(0);
        if (!media_.playing()) media_.play();
    });
    console_.get(Ctl::Record).clicked.connect([this] { recorder_.open(); });
    recorder_.window().helpButton().clicked.connect([this] { help_.showRecordingHelp(); });
    devicePoll_.tick.connect([this] { engine_.pollEvents(); });
}

void Program::create() {
    startUp_.createConsole();
    platform_.windows.show(console_);
}

void Program::confirmExit() {
    if (closed_ || !platform_.dialogs.confirm(kExitTitle, kExitQuestion)) return;
    platform_.windows.close(console_);
}

void Program::close() {
    if (closed_) return;
    closed_ = true;
    startUp_.stop();
    // The settings are written first: releasing the output device waits for the sound system,
    // which may not answer (a stopped sound server), and nothing the user set may be lost to that.
    // Releasing changes no control, so the file is the same either way.
    settings_.write();
    // A sound the user chose is kept for the next start even when its import ends only now.
    ownSounds_.finishImport();
    // Entry 1's buffer, the device list, the output device, the root; every other buffer goes
    // with the console.
    engine_.release();
    secondary_.closeAll();
}

} // namespace sylvane
