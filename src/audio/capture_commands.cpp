// Reading a capture-device command: the words, then the one row of the table they match.
#include "audio/capture_commands.h"

#include "core/command_quoting.h"

#include <array>
#include <cctype>
#include <vector>

namespace sylvane::audio {

namespace {

constexpr std::string_view kPathWord = "<path>";

struct CommandRow {
    std::string_view words; // blank-separated; kPathWord stands for the path
    CaptureCommand command;
};

constexpr std::array kCommands = {
    CommandRow{"close all", CaptureCommand::CloseAll},
    CommandRow{"open new type waveaudio alias capture", CaptureCommand::Open},
    CommandRow{"seek capture to start", CaptureCommand::SeekToStart},
    CommandRow{"set capture samplespersec 44100", CaptureCommand::SetRate},
    CommandRow{"set capture bitspersample 8", CaptureCommand::SetBits},
    CommandRow{"set capture channels 2", CaptureCommand::SetChannels},
    CommandRow{"record capture", CaptureCommand::Record},
    CommandRow{"stop capture", CaptureCommand::Stop},
    CommandRow{"play capture from 0", CaptureCommand::PlayFromStart},
    CommandRow{"status capture mode", CaptureCommand::StatusMode},
    CommandRow{"set capture time format bytes", CaptureCommand::TimeFormatBytes},
    CommandRow{"status capture length", CaptureCommand::StatusLength},
    CommandRow{"save capture <path>", CaptureCommand::Save},
    CommandRow{"close capture", CaptureCommand::Close},
};

struct Word {
    std::string text;
    bool quoted = false;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The blank-separated words; a word that opens with a double quote is quoted as
// core/command_quoting.h says and runs to its closing quote, which must end the word. Nothing when
// a quote is left open or closes inside a word.
std::optional<std::vector<Word>> wordsOf(std::string_view text) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        if (i == text.size()) return words;
        if (text[i] == '"') {
            std::optional<QuotedArgument> quoted = readQuotedCommandArgument(text, i);
            if (!quoted) return std::nullopt;
            if (quoted->end < text.size() && !isBlank(text[quoted->end])) return std::nullopt;
            words.push_back({std::move(quoted->text), true});
            i = quoted->end;
        } else {
            const std::size_t start = i;
            while (i < text.size() && !isBlank(text[i]))
                ++i;
            words.push_back({std::string(text.substr(start, i - start)), false});
        }
    }
}

bool sameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The path when the words match the row (an empty optional path for rows without one).
std::optional<std::string> match(const CommandRow& row, const std::vector<Word>& words) {
    std::string path;
    std::size_t index = 0;
    std::string_view rest = row.words;
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        const std::string_view expected = rest.substr(0, blank);
        rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
        if (index == words.size()) return std::nullopt;
        const Word& word = words[index++];
        if (expected == kPathWord) {
            if (word.text.empty()) return std::nullopt;
            path = word.text;
        } else if (word.quoted || !sameWord(word.text, expected)) {
            return std::nullopt;
        }
    }
    if (index != words.size()) return std::nullopt;
    return path;
}

} // namespace

std::optional<ParsedCaptureCommand> parseCaptureCommand(std::string_view text) {
    const std::optional<std::vector<Word>> words = wordsOf(text);
    if (!words) return std::nullopt;
    for (const CommandRow& row : kCommands) {
        if (std::optional<std::string> path = match(row, *words))
            return ParsedCaptureCommand{row.command, std::move(*path)};
    }
    return std::nullopt;
}

} // namespace sylvane::audio
