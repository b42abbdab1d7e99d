// The recorder on its own, on virtual time: scripted windows, dialogs and capture device, a
// program folder holding the six button pictures and a music folder that does not exist yet,
// both in a temporary folder of their own.
#pragma once

#include "core/clock.h"
#include "core/timer_queue.h"
#include "core/virtual_time.h"
#include "recorder/recorder.h"
#include "support/scripted_command_device.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_windows.h"
#include "support/temporary_folder.h"

#include <QImage>
#include <filesystem>
#include <string>

namespace sylvane::testing {

// The six button pictures of the recorder, written into a folder.
struct ButtonPictures {
    explicit ButtonPictures(const std::filesystem::path& folder) {
        for (const char* picture :
             {"play.jpg", "record.jpg", "stop.jpg", "reset.jpg", "save.jpg", "help.jpg"}) {
            QImage image(32, 32, QImage::Format_RGB32);
            image.fill(Qt::darkGray);
            image.save(QString::fromStdString((folder / picture).string()), "JPG");
        }
    }
};

struct RecorderFixture {
    // withDevice false: the program has no capture device.
    explicit RecorderFixture(bool withDevice = true) : hasDevice(withDevice) {}

    std::filesystem::path musicFolder() const { return folder.path() / "Music"; }

    TemporaryFolder folder;
    ButtonPictures pictures{folder.path()};
    bool hasDevice;
    VirtualClock clock;
    TimerQueue queue{clock};
    VirtualTime time{clock, queue};
    ScriptedWindows windows;
    ScriptedDialogs dialogs;
    ScriptedCommandDevice device{clock};
    recorder::Recorder recorder{queue,         windows,      dialogs, hasDevice ? &device : nullptr,
                                folder.path(), musicFolder()};
    recorder::RecorderWindow& window() { return recorder.window(); }

    // The window opened and a take of ms recorded and stopped with its buttons.
    void openAndRecordFor(std::int64_t ms) {
        recorder.open();
        window().recordButton().userClick();
        time.advanceBy(ms);
        window().stopButton().userClick();
    }
};

} // namespace sylvane::testing
