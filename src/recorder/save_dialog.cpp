/*
 * Builds the save window from a three-row control table and turns a typed name into a saved
 * recording. The name becomes a path in the music folder, the file there is stamped before the
 * device is told to save, and the written file is then judged. Both the button and Enter in the
 * name box run save(), which either warns and leaves the window open, or reports the path and
 * closes it; cutShortNote() adds to the success message by asking the device about the take.
 */
#include "recorder/save_dialog.h"

#include "core/build_controls.h"
#include "core/capture_mode.h"
#include "core/command_quoting.h"
#include "recorder/recording_path.h"
#include "recorder/written_wave_check.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace sylvane::recorder {
namespace {

constexpr Rect kClientArea{0, 0, 3855, 1785};
// 44 100 frames of two 8-bit samples.
constexpr double kRecordingBytesPerSecond = 88200;

// The instruction, the name box and "Save", top to bottom.
// clang-format off
constexpr std::array kRows = std::to_array<ControlRow>({
    {.kind = Control::Kind::Label, .name = "Label1",
     .caption = "Type a name for your sound. It will be saved in your music folder",
     .place = {240, 240, 3375, 375}, .wordWrap = true},
    {.kind = Control::Kind::TextBox, .name = "Text1", .place = {240, 720, 3375, 375}},
    {.kind = Control::Kind::Button, .name = "Command1", .caption = "Save", .place = {240, 1200, 3375, 375}},
});
// clang-format on
constexpr RowHandle<Label> kInstruction{0};
constexpr RowHandle<TextBox> kNameBox{1};
constexpr RowHandle<Button> kSave{2};
static_assert(handleFits(kRows, kInstruction) && handleFits(kRows, kNameBox) &&
              handleFits(kRows, kSave));

} // namespace

std::string saveCommand(const std::filesystem::path& path) {
    return "save capture " + quotedCommandArgument(path.string());
}

SaveDialog::SaveDialog(Windows& windows, Dialogs& dialogs, CommandDevice* device,
                       std::filesystem::path musicFolder)
    : WindowModel("Form10", kClientArea), windows_(windows), dialogs_(dialogs), device_(device),
      musicFolder_(std::move(musicFolder)) {
    applyWindowDesign(*this, {.caption = "Save", .opening = WindowOpening::centred()});
    const auto made = buildControls(*this, kRows);
    instruction_ = &controlAt(made, kInstruction);
    name_ = &controlAt(made, kNameBox);
    save_ = &controlAt(made, kSave);
    save_->clicked.connect([this] { save(); });
    // Enter in the name box is the dialog's one button, as a user expects.
    name_->entered.connect([this] { save(); });
    setInitialFocus(name_);
}

void SaveDialog::open() {
    if (!windows_.isOpen(*this)) name_->setText({});
    windows_.show(*this);
}

void SaveDialog::save() {
    const std::string name = name_->text();
    const RecordingPath target = recordingPath(musicFolder_, name);
    // A refused name never reaches the device, and the dialog stays open with the name still in
    // the box.
    if (!target.path) {
        dialogs_.message(kMessageTitle, target.problem + " Nothing was saved.",
                         Dialogs::Icon::Warning);
        return;
    }
    // The check must note the file before the command is sent; made afterwards, it would take the
    // new file for the old one and call it unchanged.
    const WrittenWaveCheck check(*target.path);
    // With no device nothing is sent, so the check finds no file or an unchanged one, and the
    // warning says which.
    if (device_) device_->send(saveCommand(*target.path));
    if (const std::string problem = check.problem(); !problem.empty()) {
        // The device's own error text is added in brackets only when it gives one.
        const std::string reason = device_ ? device_->lastError() : std::string();
        dialogs_.message(kMessageTitle,
                         "The recording could not be saved as " + target.path->string() + ". " +
                             problem + (reason.empty() ? "" : "\n(" + reason + ")"),
                         Dialogs::Icon::Warning);
        return;
    }
    dialogs_.message(kMessageTitle, kSavedPrefix + target.path->string() + cutShortNote(),
                     Dialogs::Icon::None);
    windows_.close(*this);
}

// A take the device had to end early (its file could not grow) is saved as far as it goes; the
// message says how far.
std::string SaveDialog::cutShortNote() {
    const std::string mode = device_ ? device_->send("status capture mode") : std::string();
    if (!mode.starts_with(kCutShortMode)) return {};
    // The length is asked for in bytes so it can be divided by the byte rate: a reply of 176400
    // gives 176400 / 88200 = 2.0 seconds.
    device_->send("set capture time format bytes");
    const std::string length = device_->send("status capture length");
    char seconds[32];
    // strtod reads a reply that is not a number as 0, which shows as 0.0 seconds.
    std::snprintf(seconds, sizeof seconds, "%.1f",
                  std::strtod(length.c_str(), nullptr) / kRecordingBytesPerSecond);
    return "\nThe recording was " + mode + ": the file holds only its first " + seconds +
           " seconds.";
}

} // namespace sylvane::recorder
