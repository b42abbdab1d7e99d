// Sylvane Lite: puts the Qt pieces (dialogs, windows, the timer driver) under the program, lets
// it create itself and open the console, and runs the event loop. Every way the program ends
// (the console's close box, File > Exit, "Exit", a signal, the end of the desktop session) closes
// the console, which runs the closing sequence once. The command line is read first: an export
// runs with no window, no display and no sound device, and a bad argument is told before any is
// asked for.
#include "audio/output_choice.h"
#include "command_line/command_line.h"
#include "command_line/console_request.h"
#include "command_line/headless_export.h"
#include "command_line/single_instance.h"
#include "core/clock.h"
#include "core/paths.h"
#include "core/picture.h"
#include "core/time_text.h"
#include "core/timer_queue.h"
#include "desktop/mpris_service.h"
#include "export/soundscape_exporter.h"
#include "own_sounds/sound_store.h"
#include "program/program.h"
#include "recorder/recording_path.h"
#include "settings/settings_location.h"
#include "ui/close_on_signal.h"
#include "ui/control_actions_view.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_timer_driver.h"
#include "ui/qt_windows.h"
#include "ui/window_view.h"

#include <QApplication>
#include <QSessionManager>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>

int main(int argc, char** argv) {
    namespace cli = sylvane::command_line;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const cli::CommandLine line = cli::readCommandLine(arguments);
    switch (line.action) {
    case cli::CommandLine::Action::Print:
        std::cout << line.text << std::flush;
        return 0;
    case cli::CommandLine::Action::Refuse:
        std::cerr << line.text << std::endl;
        return cli::kBadArgument;
    case cli::CommandLine::Action::Export: {
        // Qt's core alone: the pictures the export's program decodes need no display.
        QCoreApplication app(argc, argv);
        return cli::runHeadlessExport(line, sylvane::programFolder(),
                                      sylvane::settings::settingsFileLocation(),
                                      sylvane::own_sounds::ownSoundsFolder());
    }
    case cli::CommandLine::Action::RunConsole:
        break;
    }

    QApplication app(argc, argv);
    // A console runs already: it takes this start's request and comes to the front instead.
    const cli::ConsoleRequest asked{line.preset, line.soundscape};
    if (cli::SingleInstance::handOver(asked)) return 0;
    // Lets the desktop match the window to its desktop entry, and so to its name and icon.
    QGuiApplication::setDesktopFileName(SYLVANE_APP_ID);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    // On a screen with two device pixels to a point the kit's pictures painted at twice the size
    // are shown, so they stay sharp.
    sylvane::Picture::setScreenScale(app.devicePixelRatio());

    sylvane::SteadyClock clock;
    sylvane::TimerQueue timers(clock);
    sylvane::LocalWallClock wallClock;
    sylvane::ui::QtDialogs dialogs(nullptr);
    sylvane::ui::QtWindows windows;
    sylvane::Platform platform{sylvane::audio::makeAudioSystem,
                               dialogs,
                               windows,
                               wallClock,
                               sylvane::programFolder(),
                               [] { QCoreApplication::processEvents(); },
                               sylvane::settings::settingsFileLocation()};
    const std::filesystem::path ownSoundsFolder = sylvane::own_sounds::ownSoundsFolder();
    platform.ownSoundsFolder = ownSoundsFolder;
    sylvane::Program program(timers, std::move(platform));
    program.create();
    dialogs.setParent(windows.viewOf(program.console()));
    // The boxes' and random sounds' menus and dropped files: the user's own sounds.
    sylvane::ui::ControlActionsView ownSoundActions(*windows.viewOf(program.console()),
                                                    program.ownSounds());
    // File > "Export Soundscape...": each export draws a seed of its own, and plays the user's own
    // sounds in their slots as the console does.
    sylvane::exporting::SoundscapeExporter exporter(
        program, timers, windows, dialogs,
        {sylvane::programFolder(), sylvane::recorder::userMusicFolder(), ownSoundsFolder},
        [] { return std::random_device{}(); });
    program.secondaryWindows().join(exporter.window());
    // The preset or soundscape file the command line names, once the engine is ready; and those
    // of later starts, which bring the console to the front.
    cli::ConsoleRequests requests(program, timers, dialogs);
    requests.request(asked);
    const auto raiseConsole = [&] {
        if (QWidget* view = windows.viewOf(program.console())) {
            view->raise();
            view->activateWindow();
        }
    };
    cli::SingleInstance instance;
    instance.listen([&](cli::ConsoleRequest request) {
        raiseConsole();
        requests.request(std::move(request));
    });
    // A close request from outside the console: an open chooser ends as Cancel first, then the
    // console closes as its close box closes it.
    const auto requestClose = [&] {
        dialogs.whenNoChooserOpen([&] { windows.close(program.console()); });
    };
    // A signal asks the console to close.
    sylvane::ui::CloseOnSignal onSignal(requestClose);
    // The desktop session ends (a logout, a shutdown): the closing sequence runs before the session
    // takes the program away.
    QObject::connect(&app, &QGuiApplication::commitDataRequest,
                     [&](QSessionManager&) { requestClose(); });
    // The media keys and the desktop's sound menu; without a session bus the program goes on as
    // it is.
    sylvane::desktop::MprisService mpris(
        program.mediaPlayer(), {QStringLiteral(SYLVANE_APP_ID), raiseConsole, requestClose});
    mpris.registerOnSessionBus();
    sylvane::ui::QtTimerDriver driver(timers);
    const int status = QApplication::exec();
    program.close();
    // The settings are written and every window is closed; a sound system that does not let go
    // of the output (a stopped sound server) must not keep the program from ending.
    if (program.engine().outputHeld()) {
        std::fputs("sylvane-lite: the sound system did not release the output in time; ending "
                   "without it\n",
                   stderr);
        std::_Exit(status);
    }
    return status;
}
