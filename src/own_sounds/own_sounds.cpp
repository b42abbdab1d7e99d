// The user's own sounds: the menus, the import on its worker and its result on the interface
// thread, the stored sounds at start-up.
#include "own_sounds/own_sounds.h"

#include "audio/catalogue_table.h"
#include "audio/engine.h"
#include "audio/shared_waves.h"
#include "audio/wave_loader.h"
#include "console/control_lookup.h"
#include "core/control.h"
#include "core/dialogs.h"
#include "core/paths.h"
#include "core/timer_queue.h"
#include "own_sounds/sound_slots.h"

#include <iostream>
#include <system_error>

namespace sylvane::own_sounds {

namespace {

// Lower- and upper-case patterns stand side by side; .oga and .aifc appear only in lower case.
const FileFilter kSoundFiles{"Sound Files",
                             "*.wav *.flac *.ogg *.oga *.opus *.mp3 *.aif *.aiff *.aifc *.WAV "
                             "*.FLAC *.OGG *.OPUS *.MP3 *.AIF *.AIFF"};

// A bed entry of the catalogue loads as a loop; every other entry plays once.
audio::LoadAs loadAsOf(int entry) {
    return isBed(audio::catalogueEntry(entry)) ? audio::LoadAs::Loop : audio::LoadAs::Once;
}

// For example, name "foo.wav" and problem "it holds no sound" give "\"foo.wav\" cannot be used: it
// holds no sound."
std::string cannotUse(const std::string& name, const std::string& problem) {
    return "\"" + name + "\" cannot be used: " + problem + ".";
}

} // namespace

// The poll timer starts disabled; useFile turns it on while an import runs and takeImport turns it
// off again.
OwnSounds::OwnSounds(TimerQueue& timers, ControlLookup& console, audio::Engine& engine,
                     Dialogs& dialogs, OwnSoundPlaces places)
    : console_(console), engine_(engine), dialogs_(dialogs), places_(std::move(places)),
      importPoll_(timers.add("OwnSoundImport", kImportPollInterval, false)) {
    // The acquire load pairs with the worker's release store, so the sound and stored file the
    // worker wrote are seen complete; import_ is null between imports.
    importPoll_.tick.connect([this] {
        if (import_ && import_->done.load(std::memory_order_acquire)) takeImport();
    });
}

// Joining first keeps the worker from writing into the Import after import_ is destroyed, and a
// std::thread destroyed while joinable ends the program.
OwnSounds::~OwnSounds() {
    if (worker_.joinable()) worker_.join();
}

// Matches by control name, so a control outside the slot table gives null, which each menu action
// takes as nothing to do.
const SoundSlot* OwnSounds::slotOf(std::string_view control) const {
    for (const SoundSlot& slot : soundSlots())
        if (console_.at(slot.control).name() == control) return &slot;
    return nullptr;
}

std::filesystem::path OwnSounds::slotFile() const {
    return places_.soundsFolder / kSlotFileName;
}

void OwnSounds::applyStored() {
    // With no sounds folder nothing stored is read and slots_ is left as it is.
    if (places_.soundsFolder.empty()) return;
    // Problems in the file are only logged; the sounds it could read are still applied.
    const SlotFileRead stored = readSlotFile(slotFile(), takesOwnSound);
    for (const std::string& problem : stored.problems)
        std::cerr << "sylvane-lite: " << slotFile().string() << ": " << problem
                  << "; the sounds it names there play as the kit has them\n";
    // An entry that had an own sound but is absent from the file gets its kit tool tip and
    // description back.
    for (const auto& [entry, sound] : slots_)
        if (!stored.sounds.count(entry)) showSound(entry, nullptr);
    slots_.clear();
    for (const auto& [entry, sound] : stored.sounds) {
        // An entry the engine holds no buffer for is skipped and never enters slots_.
        if (!engine_.hasBuffer(entry)) continue;
        // Shared: an export's program, which takes the same stored sounds while the console
        // plays, gets the console's buffer instead of a second copy of a sound that may be long.
        const audio::LoadedWave loaded =
            audio::loadSharedWave(places_.soundsFolder / sound.storedFile, loadAsOf(entry));
        // A stored copy that cannot be loaded leaves the engine's buffer as it was and the entry
        // out of slots_; the slot file is not rewritten here.
        if (!loaded.buffer) {
            std::cerr << "sylvane-lite: your sound \"" << sound.name << "\" is missing or damaged ("
                      << loaded.error << "); the original sound plays instead\n";
            showSound(entry, nullptr);
            continue;
        }
        engine_.replaceBuffer(entry, loaded.buffer);
        slots_[entry] = sound;
        showSound(entry, &slots_[entry]);
    }
}

void OwnSounds::choose(std::string_view control) {
    // Ignored while an import runs, since there is only one worker and one Import at a time.
    if (!slotOf(control) || busy()) return;
    const auto chosen = dialogs_.chooseFile(
        {FileRequest::Purpose::Open, kTitle, kSoundFiles, places_.musicFolder.string(), {}});
    if (chosen) useFile(control, *chosen);
}

void OwnSounds::useFile(std::string_view control, const std::filesystem::path& file) {
    const SoundSlot* slot = slotOf(control);
    if (!slot) return;
    // Unlike choose, a busy state here is told to the user rather than passed over.
    if (busy()) {
        dialogs_.message(
            kTitle, cannotUse(file.filename().string(), "another sound is still being brought in"),
            Dialogs::Icon::Warning);
        return;
    }
    // The Import lives on the heap so the worker's reference stays valid while import_ owns it;
    // the worker copies the folder rather than reading places_.
    import_ = std::make_unique<Import>();
    import_->entry = slot->entry;
    import_->name = printableName(file.filename().string());
    import_->source = file;
    import_->loop = slot->loop;
    Import& import = *import_;
    const std::filesystem::path folder = places_.soundsFolder;
    // The worker only decodes and stores; everything the user sees happens in takeImport on the
    // interface thread.
    worker_ = std::thread([&import, folder] {
        import.sound = importSoundFile(import.source, import.loop);
        // Only a decoded sound is stored; otherwise stored stays empty and takeImportedSound
        // reports the decoding problem.
        if (import.sound.buffer) {
            import.stored = storeSound(folder, import.entry, *import.sound.buffer);
        }
        import.done.store(true, std::memory_order_release);
    });
    importPoll_.setEnabled(true);
    busyChanged.notify();
}

// Blocks on the worker through takeImport's join if it has not yet finished.
void OwnSounds::finishImport() {
    if (import_) takeImport();
}

void OwnSounds::takeImport() {
    // The join is needed even once done is seen: worker_ cannot be assigned a new thread while
    // still joinable.
    worker_.join();
    importPoll_.setEnabled(false);
    std::unique_ptr<Import> import = std::move(import_);
    takeImportedSound(*import);
    busyChanged.notify();
}

// The map is written before the sound is heard, so what plays is always what the next start
// plays; a map that cannot be written leaves the old one, and the new stored file goes.
void OwnSounds::takeImportedSound(Import& import) {
    // Decoding failed, so nothing was stored and the engine keeps its sound.
    if (!import.sound.buffer) {
        dialogs_.message(kTitle, cannotUse(import.name, import.sound.problem),
                         Dialogs::Icon::Warning);
        return;
    }
    // Decoded but not stored: the map and the engine's buffer stay unchanged.
    if (import.stored.file.empty()) {
        dialogs_.message(kTitle, cannotUse(import.name, import.stored.problem),
                         Dialogs::Icon::Warning);
        return;
    }
    // Changes go into a copy so slots_ stays as it was if writing the map fails.
    SlotMap changed = slots_;
    changed[import.entry] = {import.stored.file, import.name};
    if (const Result<void> written = writeSlotFile(slotFile(), changed); !written) {
        removeStored(import.stored.file);
        dialogs_.message(kTitle,
                         cannotUse(import.name, "the list of your sounds cannot be written in " +
                                                    places_.soundsFolder.string() + " (" +
                                                    written.error() + ")"),
                         Dialogs::Icon::Warning);
        return;
    }
    // The entry's earlier copy is deleted only once the written map no longer names it.
    if (const auto old = slots_.find(import.entry); old != slots_.end())
        removeStored(old->second.storedFile);
    slots_ = std::move(changed);
    engine_.replaceBuffer(import.entry, import.sound.buffer);
    showSound(import.entry, &slots_[import.entry]);
}

void OwnSounds::useOriginal(std::string_view control) {
    const SoundSlot* slot = slotOf(control);
    if (!slot || busy()) return;
    // A slot with no own sound has nothing to undo.
    const auto own = slots_.find(slot->entry);
    if (own == slots_.end()) return;
    const audio::CatalogueEntry& entry = audio::catalogueEntry(slot->entry);
    audio::LoadedWave original;
    // The kit's file is read only for an entry the engine holds; for any other entry only the map
    // and the texts change.
    if (engine_.hasBuffer(slot->entry)) {
        original =
            audio::loadWave(programFile(places_.programFolder, entry.file), loadAsOf(slot->entry));
        if (!original.buffer) {
            dialogs_.message(kOriginalTitle, "The original sound cannot be read: " + original.error,
                             Dialogs::Icon::Warning);
            return;
        }
    }
    SlotMap changed = slots_;
    changed.erase(slot->entry);
    // The stored copy is removed only after a map without it is written, so a failed write leaves
    // the own sound playing and on disk.
    if (const Result<void> written = writeSlotFile(slotFile(), changed); !written) {
        dialogs_.message(kOriginalTitle,
                         "The list of your sounds cannot be written in " +
                             places_.soundsFolder.string() + " (" + written.error() + ").",
                         Dialogs::Icon::Warning);
        return;
    }
    removeStored(own->second.storedFile);
    slots_ = std::move(changed);
    if (original.buffer) engine_.replaceBuffer(slot->entry, original.buffer);
    showSound(slot->entry, nullptr);
}

void OwnSounds::removeStored(const std::string& file) const {
    std::error_code ignored; // a copy already gone is as good as removed
    std::filesystem::remove(places_.soundsFolder / file, ignored);
}

// kitTexts_ saves a control's kit tool tip and description the first time an own sound covers it;
// a second import, say "rain.wav" after "wind.wav", leaves that saved pair alone and only sets
// kYourSound + "rain.wav", while clearing restores and forgets it.
void OwnSounds::showSound(int entry, const OwnSound* sound) {
    for (const SoundSlot& slot : soundSlots()) {
        if (slot.entry != entry) continue;
        Control& control = console_.at(slot.control);
        const auto kept = kitTexts_.find(control.name());
        if (sound) {
            if (kept == kitTexts_.end())
                kitTexts_[control.name()] = {control.toolTip(), control.accessibleDescription()};
            const std::string text = kYourSound + sound->name;
            control.setToolTip(text);
            control.setAccessibleDescription(text);
        } else if (kept != kitTexts_.end()) {
            control.setToolTip(kept->second.first);
            control.setAccessibleDescription(kept->second.second);
            kitTexts_.erase(kept);
        }
    }
}

// Empty for a control that is no slot or whose slot plays the kit's sound; contextMenu offers
// kUseOriginal only when it is not empty.
std::string OwnSounds::ownSoundName(std::string_view control) const {
    const SoundSlot* slot = slotOf(control);
    if (!slot) return {};
    const auto own = slots_.find(slot->entry);
    return own == slots_.end() ? std::string() : own->second.name;
}

// Names come in slot-table order.
std::vector<std::string> OwnSounds::controls() const {
    std::vector<std::string> names;
    for (const SoundSlot& slot : soundSlots())
        names.push_back(console_.at(slot.control).name());
    return names;
}

std::vector<ContextEntry> OwnSounds::contextMenu(std::string_view control) {
    if (!slotOf(control)) return {};
    const std::string name(control);
    // Entries stay listed but disabled while an import runs; each lambda holds its own copy of the
    // name, as the view passed in need not outlive the menu.
    std::vector<ContextEntry> menu{{kUseOwnSound, !busy(), [this, name] { choose(name); }}};
    if (!ownSoundName(control).empty())
        menu.push_back({kUseOriginal, !busy(), [this, name] { useOriginal(name); }});
    return menu;
}

} // namespace sylvane::own_sounds
