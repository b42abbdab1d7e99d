// The user's own sounds in the console: any background box or random sound's caption can play a
// recording of the user's instead of the kit's. Its context menu offers "Use My Own Sound..." (a
// file chooser that starts in the music folder) and, once one is set, "Use the Original Sound";
// a sound file dropped onto it does what the chooser does.
//
// A chosen file is imported off the interface thread (sound_import.h: converted, loudness-matched,
// a loop made seamless) and stored converted (sound_store.h); a timer of the interface thread
// then takes the result: the map of slots is rewritten (slot_file.h) and the slot's buffer
// replaced in the engine, so the sound plays at once wherever its slot plays. Whatever fails
// (the file, the conversion, the data folder) is told in a message and changes nothing. The
// controls offering the slot keep their captions; their tool tip and accessible description say
// "Your sound: NAME". At each loading of the catalogue the stored sounds take their slots again;
// one missing or damaged falls back to the kit's with one line on stderr.
//
// Thread safety: every member function belongs to the interface thread; only the import's own
// work runs on its worker thread, which touches nothing here but its own record.
#pragma once

#include "core/control_actions.h"
#include "own_sounds/slot_file.h"
#include "own_sounds/sound_import.h"
#include "own_sounds/sound_store.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace sylvane {
class Control;
class ControlLookup;
class Dialogs;
class Timer;
class TimerQueue;
namespace audio {
class Engine;
}
} // namespace sylvane

namespace sylvane::own_sounds {

struct SoundSlot;

struct OwnSoundPlaces {
    std::filesystem::path soundsFolder;  // the stored sounds and their map
    std::filesystem::path programFolder; // the kit, for the original sounds
    std::filesystem::path musicFolder;   // where the chooser starts
};

class OwnSounds final : public ControlActions {
  public:
    static constexpr const char* kUseOwnSound = "Use My Own Sound...";
    static constexpr const char* kUseOriginal = "Use the Original Sound";
    static constexpr const char* kTitle = "Use My Own Sound";
    static constexpr const char* kOriginalTitle = "Use the Original Sound";
    static constexpr const char* kYourSound = "Your sound: ";
    // How often the interface thread looks whether an import has finished.
    static constexpr int kImportPollInterval = 20; // milliseconds

    OwnSounds(TimerQueue& timers, ControlLookup& console, audio::Engine& engine, Dialogs& dialogs,
              OwnSoundPlaces places);
    ~OwnSounds() override;
    OwnSounds(const OwnSounds&) = delete;
    OwnSounds& operator=(const OwnSounds&) = delete;

    // After the catalogue has been loaded: every stored sound takes its slot.
    void applyStored();

    // "Use My Own Sound...": the chooser, then the import of the chosen file.
    void choose(std::string_view control);
    // The import of a file into the slot a control offers; one import at a time.
    void useFile(std::string_view control, const std::filesystem::path& file);
    // "Use the Original Sound": the kit's sound again, the stored copy removed.
    void useOriginal(std::string_view control);

    // The name of the sound of the user's that the control's slot plays, or empty.
    std::string ownSoundName(std::string_view control) const;
    // Waits for an import under way and takes its result, as the timer would (closing, tests).
    void finishImport();

    std::vector<std::string> controls() const override;
    std::vector<ContextEntry> contextMenu(std::string_view control) override;
    void fileDropped(std::string_view control, const std::filesystem::path& file) override {
        useFile(control, file);
    }
    bool busy() const override { return import_ != nullptr; }

  private:
    struct Import {
        int entry = 0;
        std::string name;
        std::filesystem::path source;
        bool loop = false;
        ImportedSound sound; // made on the worker
        StoredSound stored;  // made on the worker
        std::atomic<bool> done{false};
    };

    // The slot the control of that name offers, or null.
    const SoundSlot* slotOf(std::string_view control) const;
    void takeImport();
    void takeImportedSound(Import& import);
    // Shows on every control of the entry whether it plays the user's sound (null: the kit's).
    void showSound(int entry, const OwnSound* sound);
    void removeStored(const std::string& file) const;
    std::filesystem::path slotFile() const;

    ControlLookup& console_;
    audio::Engine& engine_;
    Dialogs& dialogs_;
    OwnSoundPlaces places_;
    Timer& importPoll_;
    SlotMap slots_; // the slots that play the user's sounds now
    // A control's own tool tip and accessible description, kept while it shows the user's sound.
    std::map<std::string, std::pair<std::string, std::string>, std::less<>> kitTexts_;
    std::unique_ptr<Import> import_;
    std::thread worker_;
};

} // namespace sylvane::own_sounds
