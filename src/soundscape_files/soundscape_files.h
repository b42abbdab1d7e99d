// File > "Save User Config" and "Load User Config": the console's soundscape, volumes, alarm and
// two colours saved to a file the user names, and loaded back. Both choosers offer the program's
// text files and open on one file name remembered for the run, which becomes the path last
// chosen in either. The save chooser adds ".txt" to a name typed without an extension.
//
// A save replaces the file atomically: a save that fails says why and leaves an earlier file as
// it was. A load reads and checks every field before it changes anything: a file that cannot be
// read or does not fit the console is named in a message with what is wrong, and the console is
// left untouched. After a load the background and random sounds play at the volumes their sliders
// show, as after start-up (while the console is muted they stay silent until "Loud"); the hidden
// overall level is kept on its slider but not applied.
#pragma once

#include "console/control_lookup.h"
#include "core/result.h"
#include "saved_state/console_codec.h"
#include "soundscape_files/alarm_link.h"

#include <filesystem>
#include <optional>
#include <string>

namespace sylvane {
class Dialogs;
namespace audio {
class Engine;
}
} // namespace sylvane

namespace sylvane::soundscape_files {

class SoundscapeFiles {
  public:
    static constexpr const char* kSaveTitle = "Save User Config";
    static constexpr const char* kLoadTitle = "Load User Config";
    // The last line of every message about a file that could not be loaded.
    static constexpr const char* kNothingChanged = "Nothing on the console was changed.";
    // A soundscape line is a few hundred bytes; anything far larger is another kind of file.
    static constexpr std::size_t kLargestFile = 64 * 1024;

    SoundscapeFiles(ControlLookup& console, audio::Engine& engine, Dialogs& dialogs,
                    AlarmLink alarm);

    void save(); // menu Save
    void load(); // menu lo
    // Loads the file at path without asking for it (the command line's soundscape, the export's):
    // on failure, what to tell the user (nothing was changed).
    Result<void> loadFile(const std::filesystem::path& path);

    const std::string& rememberedName() const { return rememberedName_; }

  private:
    std::optional<std::filesystem::path> chooseFile(bool forSaving);
    Result<std::vector<saved_state::Field>> readAndCheck(const std::filesystem::path& path) const;
    std::string describe(const saved_state::Fault& fault) const;
    void applySliderVolumes();
    void tell(const char* title, const std::string& text);

    ControlLookup& console_;
    saved_state::ConsoleCodec codec_;
    audio::Engine& engine_;
    Dialogs& dialogs_;
    AlarmLink alarm_;
    std::string rememberedName_;
};

} // namespace sylvane::soundscape_files
