// Reading and writing the map of own sounds.
#include "own_sounds/slot_file.h"

#include "core/small_text_file.h"

#include <charconv>

namespace sylvane::own_sounds {

namespace {

// Far more than 55 slots' lines; anything larger is not this file.
constexpr std::size_t kLargestSlotFile = 64 * 1024;

// Always returns at least one part. Empty text gives one empty part, and a trailing separator
// gives an empty last part: "1\ta\tb\n" split on '\n' is "1\ta\tb" and "". Two separators in a row
// give an empty part between them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// Rejects a name that is empty, is "." or "..", holds a '/' that would reach outside the folder,
// or holds a NUL that would cut the path short in C calls.
bool plainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// Why a line cannot be read, or nothing when it reads.
std::string readLine(std::string_view line, const std::function<bool(int)>& takesOwnSound,
                     SlotMap& sounds) {
    const std::vector<std::string_view> fields = split(line, '\t');
    if (fields.size() != 3) return "it does not have three fields apart by tabs";
    int entry = 0;
    // from_chars takes a leading minus but no plus sign or spaces. The end check then rejects
    // trailing text, so "32x" and " 32" both fail.
    const auto [end, error] =
        std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), entry);
    if (error != std::errc() || end != fields[0].data() + fields[0].size())
        return "\"" + std::string(fields[0]) + "\" is not a slot number";
    // The slot is checked before the duplicate test, so the first good line for an entry keeps it
    // and each later line for that entry is reported.
    if (!takesOwnSound(entry)) return "there is no slot " + std::to_string(entry);
    if (sounds.count(entry)) return "slot " + std::to_string(entry) + " is named twice";
    if (!plainFileName(fields[1])) return "\"" + std::string(fields[1]) + "\" is not a file name";
    if (fields[2].empty()) return "the sound has no name";
    sounds[entry] = {std::string(fields[1]), printableName(fields[2])};
    return {};
}

} // namespace

std::string printableName(std::string_view name) {
    std::string printable(name);
    for (char& c : printable)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    return printable;
}

SlotFileRead parseSlotFile(std::string_view text, const std::function<bool(int)>& takesOwnSound) {
    SlotFileRead read;
    int number = 0;
    // The count includes blank and '#' lines, so a problem names the line as an editor shows it.
    for (std::string_view line : split(text, '\n')) {
        ++number;
        // Lines ending in CRLF read like LF lines.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        if (std::string problem = readLine(line, takesOwnSound, read.sounds); !problem.empty())
            read.problems.push_back("line " + std::to_string(number) + ": " + problem);
    }
    return read;
}

std::string formatSlotFile(const SlotMap& sounds) {
    std::string text = "# Your own sounds: slot, stored file, the name it came with\n";
    // Lines come out in entry order. printableName is applied again so a tab in a name cannot make
    // a fourth field when the file is read back.
    for (const auto& [entry, sound] : sounds)
        text += std::to_string(entry) + "\t" + sound.storedFile + "\t" + printableName(sound.name) +
                "\n";
    return text;
}

SlotFileRead readSlotFile(const std::filesystem::path& file,
                          const std::function<bool(int)>& takesOwnSound) {
    const SmallFileRead read = readSmallTextFile(file, kLargestSlotFile);
    switch (read.outcome) {
    case SmallFileRead::Outcome::Read:
        return parseSlotFile(read.contents, takesOwnSound);
    // A missing file, as on first use, gives an empty map with no problems.
    case SmallFileRead::Outcome::Missing:
        return {};
    case SmallFileRead::Outcome::TooLarge:
        return {{}, {"it is too large to be the map of your sounds"}};
    case SmallFileRead::Outcome::Unreadable:
        break;
    }
    // Reached only for Unreadable, which breaks out of the switch; the reader's reason is kept in
    // the message.
    return {{}, {"it cannot be read (" + read.reason + ")"}};
}

Result<void> writeSlotFile(const std::filesystem::path& file, const SlotMap& sounds) {
    return replaceFileAtomically(file, formatSlotFile(sounds));
}

} // namespace sylvane::own_sounds
