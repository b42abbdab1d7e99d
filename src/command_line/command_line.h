// The program's command line, read with Qt's QCommandLineParser:
//   sylvane-lite [--preset NAME | --soundscape FILE.txt]
//   sylvane-lite --export FILE [--minutes N] [--preset NAME | --soundscape FILE.txt] [--seed N]
//                [--seamless]
//   sylvane-lite --help | --version
// Reading it needs no application object and no display, so a bad argument is told before any
// window or sound device is asked for.
#pragma once

#include "export/soundscape_export.h"

#include <QStringList>
#include <filesystem>
#include <optional>
#include <string>

namespace sylvane::command_line {

struct CommandLine {
    enum class Action {
        RunConsole, // start the console (or bring the running one to the front)
        Export,     // render the soundscape to a file, with no window and no sound device
        Print,      // print the text (help or version) on stdout and end with status 0
        Refuse,     // print the text (one line) on stderr and end with status kBadArgument
    };
    Action action = Action::RunConsole;
    std::string text;
    // What the console plays once the engine is ready, or what the export renders; neither:
    // the console as it was last left (the settings file).
    std::optional<std::string> preset; // a caption of the preset table, as the table spells it
    std::optional<std::filesystem::path> soundscape;
    exporting::ExportRequest request; // for Export; its seed is drawn when none was given
};

// The exit status of a command line that could not be followed.
inline constexpr int kBadArgument = 2;

// arguments: as main() was given them, the program's name first.
CommandLine readCommandLine(const QStringList& arguments);

} // namespace sylvane::command_line
