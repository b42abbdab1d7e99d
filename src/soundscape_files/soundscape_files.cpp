#include "soundscape_files/soundscape_files.h"

#include "audio/engine.h"
#include "console/caption_colours.h"
#include "console/channel_table.h"
#include "console/random_sound_table.h"
#include "core/atomic_file.h"
#include "core/button.h"
#include "core/check_box.h"
#include "core/dialogs.h"
#include "core/label.h"
#include "core/slider.h"
#include "core/small_text_file.h"
#include "core/text_box.h"
#include "core/window_model.h"
#include "soundscape/master_volume.h"
#include "soundscape_files/soundscape_field_table.h"

#include <stdexcept>

namespace sylvane::soundscape_files {
namespace {

const FileFilter kFilter{"Quillon Files (*.txt)", "*.txt"};

std::string quotedPath(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

// How a message names a field: the table's words, or the caption of its sound or channel.
std::string nameOf(const saved_state::FieldRow& row) {
    if (!row.what.empty()) return std::string(row.what);
    for (const auto& sound : console::randomSoundTable())
        if (row.control == Ctl::bankSlider(sound.bank, sound.row))
            return "the \"" + std::string(sound.caption) + "\" slider";
    for (const auto& channel : console::channelTable())
        if (row.control == Ctl::channel(channel.checkBox))
            return "the \"" + std::string(channel.caption) + "\" box";
    throw std::logic_error("a field the tables do not name");
}

} // namespace

SoundscapeFiles::SoundscapeFiles(ControlLookup& console, audio::Engine& engine, Dialogs& dialogs,
                                 AlarmLink alarm)
    : console_(console), codec_(console, soundscapeFormat()), engine_(engine), dialogs_(dialogs),
      alarm_(std::move(alarm)) {}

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
    // The one word of the line: the alarm's state.
    const auto alarmState = [this](const saved_state::FieldRow&) {
        return std::string(alarm_.armed() ? "ON" : "OFF");
    };
    const auto written = replaceFileAtomically(*path, codec_.line(alarmState));
    if (!written)
        tell(kSaveTitle, "The soundscape could not be saved to " + quotedPath(*path) + ": " +
                             written.error() + ".\nAn earlier file of that name is as it was.");
}

void SoundscapeFiles::load() {
    const auto path = chooseFile(false);
    if (!path) return;
    if (const auto loaded = loadFile(*path); !loaded)
        tell(kLoadTitle, loaded.error() + "\n" + kNothingChanged);
}

// The console takes the fields in the table's order; the alarm then takes its time and state,
// and last the bank-2 sound names follow the bank-1 text colour, as the file holds no colour for
// them.
Result<void> SoundscapeFiles::loadFile(const std::filesystem::path& path) {
    const auto fields = readAndCheck(path);
    if (!fields) return Failure{quotedPath(path) + " could not be loaded.\n" + fields.error()};
    codec_.apply(*fields);
    alarm_.setFromFile((*fields)[kAlarmTimeField - 1].text, (*fields)[kAlarmStateField - 1].text);
    console::followBank1(console_, 1);
    applySliderVolumes();
    return {};
}

Result<std::vector<saved_state::Field>>
SoundscapeFiles::readAndCheck(const std::filesystem::path& path) const {
    const auto read = readSmallTextFile(path, kLargestFile);
    switch (read.outcome) {
    case SmallFileRead::Outcome::Missing:
    case SmallFileRead::Outcome::Unreadable:
        return Failure{"The file could not be read: " + read.reason + "."};
    case SmallFileRead::Outcome::TooLarge:
        return Failure{"The file is far larger than a soundscape file."};
    case SmallFileRead::Outcome::Read:
        break;
    }
    auto fields = codec_.check(read.contents);
    if (!fields) return Failure{describe(fields.error())};
    return std::move(*fields);
}

std::string SoundscapeFiles::describe(const saved_state::Fault& fault) const {
    const auto& format = codec_.format();
    const std::string name =
        fault.inAField() ? nameOf(format.fields[static_cast<size_t>(fault.field - 1)]) : "";
    return saved_state::worded(fault, format.phrases, name, kFieldCount);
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
