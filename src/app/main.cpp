// Sylvane Lite: puts the Qt pieces (dialogs, windows, the timer driver) under the program, lets
// it create itself and open the console, and runs the event loop. Every way the program ends
// (the console's close box, File > Exit, "Exit", a signal, the end of the desktop session) closes
// the console, which runs the closing sequence once.
#include "audio/sdl_output.h"
#include "core/clock.h"
#include "core/paths.h"
#include "core/picture.h"
#include "core/time_text.h"
#include "core/timer_queue.h"
#include "desktop/mpris_service.h"
#include "program/program.h"
#include "settings/settings_location.h"
#include "ui/close_on_signal.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_timer_driver.h"
#include "ui/qt_windows.h"
#include "ui/window_view.h"

#include <QApplication>
#include <QSessionManager>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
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
    sylvane::Program program(timers, sylvane::Platform{sylvane::audio::makeSdlAudioSystem, dialogs,
                                                       windows, wallClock, sylvane::programFolder(),
                                                       [] { QCoreApplication::processEvents(); },
                                                       sylvane::settings::settingsFileLocation()});
    program.create();
    dialogs.setParent(windows.viewOf(program.console()));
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
        program.mediaPlayer(), {QStringLiteral(SYLVANE_APP_ID),
                                [&] {
                                    if (QWidget* view = windows.viewOf(program.console())) {
                                        view->raise();
                                        view->activateWindow();
                                    }
                                },
                                requestClose});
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
