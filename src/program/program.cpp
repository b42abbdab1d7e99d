#include "program/program.h"

#include "console/design_images_table.h"

namespace sylvane {

Program::Program(TimerQueue& timers, Platform platform)
    : platform_(std::move(platform)), console_(timers), engine_(platform_.audio),
      picture_(console_.picture1(), platform_.programFolder),
      channels_(console_, engine_, picture_), scheduler_(console_, engine_), banks_(console_),
      resume_(console_, engine_, picture_), volume_(console_, engine_),
      startUp_(console_, engine_, picture_, platform_.dialogs, platform_.wallClock,
               platform_.programFolder, StartUpHooks{platform_.runEventsOnce, {}}) {
    // The window's own picture, carried with its design; hidden until the picture view.
    soundscape::showProgramPicture(console_.image1(), platform_.programFolder,
                                   console::kConsolePicture);
}

void Program::create() {
    startUp_.createConsole();
}

void Program::close() {
    if (closed_) return;
    closed_ = true;
    // Entry 1's buffer, the device list, the output device, the root; every other buffer goes
    // with the console.
    engine_.release();
}

} // namespace sylvane
