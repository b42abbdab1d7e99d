/*
 * Wires the console's Help and About entries, and each window's Close button, to the windows seam,
 * which shows and closes the three models kept here. The connected lambdas capture this, so the
 * object must outlive the entries and buttons they are connected to.
 */
#include "help/help_windows.h"

#include "core/menu_entry.h"
#include "core/windows.h"
#include "help/help_windows_table.h"
#include "soundscape/scene_picture.h"

namespace sylvane::help {

HelpWindows::HelpWindows(WindowModel& console, MenuEntry& helpEntry, MenuEntry& aboutEntry,
                         Windows& windows, const std::filesystem::path& programFolder)
    : console_(console), windows_(windows), help_(helpWindowDesign()),
      recordingHelp_(recordingHelpDesign()), about_(aboutWindowDesign()) {
    // The picture is loaded from the program folder into the window's picture box only when the
    // about design names one.
    if (const auto& picture = about_.design().picture)
        soundscape::showProgramPicture(*about_.picture(), programFolder, picture->literal);

    helpEntry.clicked.connect([this] { showHelp(); });
    aboutEntry.clicked.connect([this] { showAbout(); });

    help_.closeButton().clicked.connect([this] { windows_.close(help_); });
    recordingHelp_.closeButton().clicked.connect([this] { windows_.close(recordingHelp_); });
    // Only the button gives the console back the front; the close box just closes.
    about_.closeButton().clicked.connect([this] {
        windows_.close(about_);
        windows_.show(console_);
    });
}

void HelpWindows::showHelp() {
    windows_.show(help_);
}

void HelpWindows::showRecordingHelp() {
    windows_.show(recordingHelp_);
}

void HelpWindows::showAbout() {
    windows_.show(about_);
}

} // namespace sylvane::help
