// Sylvane Lite: builds the program, puts the console window on top of it and runs the event loop.
#include "audio/sdl_output.h"
#include "core/clock.h"
#include "core/paths.h"
#include "core/time_text.h"
#include "core/timer_queue.h"
#include "program/program.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_timer_driver.h"
#include "ui/window_view.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    sylvane::SteadyClock clock;
    sylvane::TimerQueue timers(clock);
    sylvane::LocalWallClock wallClock;
    sylvane::ui::QtDialogs dialogs(nullptr);
    sylvane::Program program(timers, sylvane::Platform{sylvane::audio::makeSdlAudioSystem, dialogs,
                                                       wallClock, sylvane::programFolder(),
                                                       [] { QCoreApplication::processEvents(); }});
    sylvane::ui::WindowView window(program.console());
    dialogs.setParent(&window);
    program.console().findMenu("ex")->clicked.connect([&window] { window.close(); });
    program.console().onCloseRequested = [&program] {
        program.close();
        return true;
    };

    // The sound card's events (a device that went away) are looked at a few times a second.
    QTimer devicePoll;
    QObject::connect(&devicePoll, &QTimer::timeout, [&program] { program.engine().pollEvents(); });
    devicePoll.start(250);

    program.create();
    sylvane::ui::QtTimerDriver driver(timers);
    window.show();
    const int status = QApplication::exec();
    program.close();
    return status;
}
