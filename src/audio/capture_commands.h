// The text commands the capture device understands, read into a command and its argument. Words
// are separated by blanks and compared without regard to case; every command but "close all"
// names the device by its alias, "capture". The one argument, the path of "save capture", is
// taken as written: one word, or a text in double quotes that may hold anything (a double quote or
// a backslash inside is escaped with a backslash, see core/command_quoting.h). Anything else -
// another alias, a missing or extra word, an empty path, an unclosed quote - is not a command.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sylvane::audio {

enum class CaptureCommand {
    CloseAll,
    Open,
    SeekToStart,
    SetRate,
    SetBits,
    SetChannels,
    Record,
    Stop,
    PlayFromStart,
    StatusMode,
    TimeFormatBytes,
    StatusLength,
    Save,
    Close,
};

struct ParsedCaptureCommand {
    CaptureCommand command;
    std::string path; // Save only
};

std::optional<ParsedCaptureCommand> parseCaptureCommand(std::string_view text);

} // namespace sylvane::audio
