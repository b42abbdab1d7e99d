// Sylvane Lite: builds the console and its window and runs the event loop.
#include "console/console.h"
#include "core/clock.h"
#include "core/timer_queue.h"
#include "ui/console_window.h"
#include "ui/qt_timer_driver.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    sylvane::SteadyClock clock;
    sylvane::TimerQueue timers(clock);
    sylvane::Console console(timers);
    sylvane::ui::ConsoleWindow window(console);
    sylvane::ui::QtTimerDriver driver(timers);
    window.show();
    return QApplication::exec();
}
