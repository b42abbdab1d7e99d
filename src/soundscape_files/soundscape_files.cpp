#include "soundscape_files/soundscape_files.h"

#include "audio/engine.h"
#include "console/console.h"
#include "core/atomic_file.h"
#include "core/dialogs.h"
#include "core/small_text_file.h"
#include "soundscape/master_volume.h"
#include "soundscape_files/soundscape_values.h"

namespace sylvane::soundscape_files {
namespace {

const FileFilter kFilter{"Quillon Files (*.txt)", "*.txt"};

std::string quotedPath(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

} // namespace

SoundscapeFiles::SoundscapeFiles(Console& console, audio::Engine& engine, Dialogs& dialogs,
                                 AlarmLink alarm)
    : console_(console), engine_(engine), dialogs_(dialogs), alarm_(std::move(alarm)) {}

std::optional<std::filesystem::path> SoundscapeFiles::chooseFile(bool forSaving) {
    FileRequest request;
    request.purpose = forSaving ? FileRequest::Purpose::Save : FileRequest::Purpose::Open;
    request.title = forSaving ? kSaveTitle : kLoadTitle;
    request.filter = kFilter;
    request.startName = rememberedName_;
    // The chooser adds ".txt" itself, so it asks about replacing the file really written.
    if (forSaving) request.defaultSuffix = "txt";
    auto chosen = dialogs_.chooseFile(request);
    if (!chosen) return std::nullopt;
    rememberedName_ = chosen->string();
    return chosen;
}

void SoundscapeFiles::save() {
    const auto path = chooseFile(true);
    if (!path) return;
    const auto written = replaceFileAtomically(*path, joinLine(readConsole(console_, alarm_)));
    if (!written.ok)
        tell(kSaveTitle, "The soundscape could not be saved to " + quotedPath(*path) + ": " +
                             written.reason + ".\nAn earlier file of that name is as it was.");
}

void SoundscapeFiles::load() {
    const auto path = chooseFile(false);
    if (!path) return;
    if (const auto wrong = loadFile(*path)) tell(kLoadTitle, *wrong + "\n" + kNothingChanged);
}

std::optional<std::string> SoundscapeFiles::loadFile(const std::filesystem::path& path) {
    std::vector<LineField> fields;
    if (const auto wrong = readAndCheck(path, fields))
        return quotedPath(path) + " could not be loaded.\n" + *wrong;
    applyFields(console_, alarm_, fields);
    applySliderVolumes();
    return std::nullopt;
}

std::optional<std::string> SoundscapeFiles::readAndCheck(const std::filesystem::path& path,
                                                         std::vector<LineField>& fields) {
    const auto read = readSmallTextFile(path, kLargestFile);
    switch (read.outcome) {
    case SmallFileRead::Outcome::Missing:
    case SmallFileRead::Outcome::Unreadable:
        return "The file could not be read: " + read.reason + ".";
    case SmallFileRead::Outcome::TooLarge:
        return std::string("The file is far larger than a soundscape file.");
    case SmallFileRead::Outcome::Read:
        break;
    }
    auto split = splitLine(read.contents);
    if (const auto* problem = std::get_if<LineProblem>(&split)) return problem->what;
    fields = std::move(std::get<std::vector<LineField>>(split));
    return checkFields(console_, fields);
}

// The sliders moved without touching any volume, as every program write does; the sounds take
// the levels the sliders now show, as when the engine loads at start-up. A muted console stays
// silent, so "Loud" on show tells the truth; its click brings the sound back.
void SoundscapeFiles::applySliderVolumes() {
    if (!engine_.ready() || soundscape::isMuted(console_)) return;
    engine_.setGroupVolume(audio::VolumeGroup::Background,
                           console_.get(Ctl::BackgroundVolume).value());
    engine_.setGroupVolume(audio::VolumeGroup::Random, console_.get(Ctl::RandomVolume).value());
}

void SoundscapeFiles::tell(const char* title, const std::string& text) {
    dialogs_.message(title, text, Dialogs::Icon::Warning);
}

} // namespace sylvane::soundscape_files
