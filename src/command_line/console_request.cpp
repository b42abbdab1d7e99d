/*
 * Queues requests for the console and applies them once the engine is ready and the resume timer
 * has stopped. Until then a timer from the shared queue looks again every kLookInterval
 * milliseconds. A preset is applied by clicking its command button, and a soundscape by loading
 * its file, with a warning box when loading fails.
 */
#include "command_line/console_request.h"

#include "core/dialogs.h"
#include "core/timer_queue.h"
#include "export/soundscape_set_ups.h"
#include "presets/preset_table.h"
#include "program/program.h"

namespace sylvane::command_line {

ConsoleRequests::ConsoleRequests(Program& program, TimerQueue& timers, Dialogs& dialogs)
    : program_(program), dialogs_(dialogs),
      look_(timers.add("ConsoleRequests", kLookInterval, false)) {
    look_.tick.connect([this] { applyWaiting(); });
}

// Ready means the engine reports ready and the resume pass is no longer pending, shown by its
// timer being disabled.
bool ConsoleRequests::consoleReady() {
    return program_.engine().ready() && !program_.console().resumeTimer().enabled();
}

void ConsoleRequests::request(ConsoleRequest request) {
    if (request.empty()) return;
    waiting_.push_back(std::move(request));
    applyWaiting();
}

void ConsoleRequests::applyWaiting() {
    if (!consoleReady()) {
        // The timer runs only while something waits, so an empty queue costs no ticks.
        look_.setEnabled(!waiting_.empty());
        return;
    }
    look_.setEnabled(false);
    // Taken first: a message box below runs the event loop, which may bring further requests.
    std::vector<ConsoleRequest> now;
    now.swap(waiting_);
    for (const ConsoleRequest& request : now) {
        if (request.preset) {
            // A caption no longer found in the table is skipped without a message.
            if (const presets::PresetRow* preset = exporting::findPreset(*request.preset))
                program_.console().get(Ctl::command(preset->button)).click();
        } else if (request.soundscape) {
            using soundscape_files::SoundscapeFiles;
            if (auto loaded = program_.soundscapeFiles().loadFile(*request.soundscape); !loaded)
                dialogs_.message(SoundscapeFiles::kLoadTitle,
                                 loaded.error() + "\n" + SoundscapeFiles::kNothingChanged,
                                 Dialogs::Icon::Warning);
        }
    }
}

} // namespace sylvane::command_line
