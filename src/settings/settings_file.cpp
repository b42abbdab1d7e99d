/*
 * Keeps the console's settings in one file. write() writes the controls' current line as an atomic
 * replacement of the file. readAndApply() reads the file, has the codec check every value, and
 * applies the values only when all of them pass. Both do nothing for an empty path, and each
 * failure becomes one line on stderr.
 */
#include "settings/settings_file.h"

#include "core/atomic_file.h"
#include "core/control.h"
#include "core/small_text_file.h"
#include "settings/settings_fields_table.h"

#include <iostream>

namespace sylvane::settings {

SettingsFile::SettingsFile(ControlLookup& console, std::filesystem::path path)
    : codec_(console, settingsFormat()), path_(std::move(path)) {}

std::string SettingsFile::currentLine() const {
    return codec_.line();
}

bool SettingsFile::write() {
    if (path_.empty()) return false;
    const std::string line = currentLine();
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    // Starts as a failure carrying the folder error, so a create_directories failure skips the
    // write and is reported the same way as a failed replace.
    Result<void> written = Failure{error.message()};
    if (!error) written = replaceFileAtomically(path_, line);
    if (!written)
        std::cerr << "sylvane-lite: the settings could not be written to " << path_ << ": "
                  << written.error() << "\n";
    return written.ok();
}

void SettingsFile::readAndApply() {
    if (path_.empty()) return;
    const SmallFileRead file = readSmallTextFile(path_, kLargestFile);
    switch (file.outcome) {
    case SmallFileRead::Outcome::Missing:
        return;
    case SmallFileRead::Outcome::Unreadable:
        return ignoreFile(file.reason);
    case SmallFileRead::Outcome::TooLarge:
        return ignoreFile("it is larger than " + std::to_string(kLargestFile) + " bytes");
    case SmallFileRead::Outcome::Read:
        break;
    }
    const auto fields = codec_.check(file.contents);
    if (!fields) {
        const saved_state::Fault& fault = fields.error();
        // Only a fault tied to a field has a control whose name goes into the message; a
        // file-level fault such as an empty file passes an empty name.
        const std::string name = fault.inAField() ? codec_.controlOf(fault.field)->name() : "";
        return ignoreFile(saved_state::worded(fault, settingsFormat().phrases, name, kFieldCount));
    }
    codec_.apply(*fields);
}

void SettingsFile::ignoreFile(const std::string& problem) const {
    std::cerr << "sylvane-lite: the settings in " << path_ << " are ignored: " << problem << "\n";
}

} // namespace sylvane::settings
