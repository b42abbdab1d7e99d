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
#include "own_sounds/sound_store.h"
#include "program/program.h"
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
    sylvane::Platform platform{sylvane::audio::makeSdlAudioSystem,
                               dialogs,
                               windows,
                               wallClock,
                               sylvane::programFolder(),
                               [] { QCoreApplication::processEvents(); },
                               sylvane::settings::settingsFileLocation()};
    platform.ownSoundsFolder = sylvane::own_sounds::ownSoundsFolder();
    sylvane::Program program(timers, std::move(platform));
    program.create();
    dialogs.setParent(windows.viewOf(program.console()));
    // The boxes' and random sounds' menus and dropped files: the user's own sounds.
    sylvane::ui::ControlActionsView ownSoundActions(*windows.viewOf(program.console()),
                                                    program.ownSounds());
    // A signal asks the console to close, as its close box does.
    sylvane::ui::CloseOnSignal onSignal([&] { windows.close(program.console()); });
    // The desktop session ends (a logout, a shutdown): the console closes as its close box closes
    // it, so the closing sequence runs before the session takes the program away.
    QObject::connect(&app, &QGuiApplication::commitDataRequest,
                     [&](QSessionManager&) { windows.close(program.console()); });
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
                                [&] { windows.close(program.console()); }});
    mpris.registerOnSessionBus();
    sylvane::ui::QtTimerDriver driver(timers);
    const int status = QApplication::exec();
    program.close();
    return status;
}
