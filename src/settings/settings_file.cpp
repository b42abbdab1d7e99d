#include "settings/settings_file.h"

#include "console/caption_colours.h"
#include "console/console.h"
#include "core/atomic_file.h"
#include "core/small_text_file.h"
#include "settings/settings_line.h"
#include "settings/system_colour_table.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <stdexcept>

namespace sylvane::settings {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kLargestPackedColour = 0xFFFFFF;

// What a file's text showed, short enough for one line and printable.
std::string shown(std::string_view text) {
    constexpr size_t kLongest = 24;
    std::string shown;
    for (char c : text.substr(0, kLongest))
        shown += (c >= ' ' && c <= '~') ? c : '?';
    if (text.size() > kLongest) shown += "...";
    return shown;
}

std::string describe(const SettingsField& field, const Control& control) {
    return "value " + std::to_string(field.number) + " (" + control.name() + ")";
}

std::string outside(int minimum, int maximum) {
    return ", outside " + std::to_string(minimum) + " to " + std::to_string(maximum);
}

// The colour of a stored word: a packed colour, or a system colour's role.
std::optional<Colour> colourOfWord(std::int64_t word) {
    if (word >= 0) return Colour::fromPacked(word);
    if (word < std::numeric_limits<std::int32_t>::min()) return std::nullopt;
    const auto role = static_cast<std::uint32_t>(word) - kSystemColourMark;
    if (role >= static_cast<std::uint32_t>(kSystemColourRoles)) return std::nullopt;
    return systemColour(static_cast<int>(role));
}

} // namespace

SettingsFile::SettingsFile(Console& console, std::filesystem::path path)
    : console_(console), path_(std::move(path)) {
    for (const SettingsField& field : settingsFields()) {
        Control* control = &console.at(field.control);
        BoundField bound{&field, control, dynamic_cast<Slider*>(control),
                         dynamic_cast<CheckBox*>(control)};
        const bool fits = (field.kind != FieldKind::Slider || bound.slider) &&
                          (field.kind != FieldKind::CheckBox || bound.check);
        if (!fits)
            throw std::logic_error("the settings line names no " + describe(field, *control));
        fields_.push_back(bound);
    }
}

std::int32_t SettingsFile::valueOf(const BoundField& bound) const {
    switch (bound.field->kind) {
    case FieldKind::BackColour: {
        // A control that keeps its default colour keeps the system's colour for its role.
        const auto colour = bound.control->backColour();
        return colour ? colour->packed() : systemColourWord(kButtonFaceRole);
    }
    case FieldKind::TextColour: {
        const auto colour = bound.control->foreColour();
        return colour ? colour->packed() : systemColourWord(kWindowTextRole);
    }
    case FieldKind::Slider:
        return bound.slider->value();
    case FieldKind::CheckBox:
        return bound.check->value();
    }
    return 0;
}

std::string SettingsFile::currentLine() const {
    std::vector<std::int32_t> values;
    for (const BoundField& bound : fields_)
        values.push_back(valueOf(bound));
    return formatLine(values);
}

bool SettingsFile::write() {
    if (path_.empty()) return false;
    const std::string line = currentLine();
    std::error_code error;
    fs::create_directories(path_.parent_path(), error);
    FileWriteResult written{!error, error.message()};
    if (written.ok) written = replaceFileAtomically(path_, line);
    if (!written.ok)
        std::cerr << "sylvane-lite: the settings could not be written to " << path_ << ": "
                  << written.reason << "\n";
    return written.ok;
}

std::optional<std::int32_t> SettingsFile::checked(const BoundField& bound, std::string_view text,
                                                  std::string& problem) const {
    const std::string found =
        describe(*bound.field, *bound.control) + " is \"" + shown(text) + "\"";
    const auto value = parseInteger(text);
    if (!value) {
        problem = text.empty() ? describe(*bound.field, *bound.control) + " is empty"
                               : found + ", not an integer";
        return std::nullopt;
    }
    bool fits = false;
    std::string range;
    switch (bound.field->kind) {
    case FieldKind::BackColour:
    case FieldKind::TextColour:
        fits = colourOfWord(*value).has_value();
        range = ", not a colour (0 to " + std::to_string(kLargestPackedColour) +
                ", or a system colour)";
        break;
    case FieldKind::Slider:
        fits = *value >= bound.slider->minimum() && *value <= bound.slider->maximum();
        range = outside(bound.slider->minimum(), bound.slider->maximum());
        break;
    case FieldKind::CheckBox:
        fits = *value >= CheckBox::kClear && *value <= CheckBox::kGreyed;
        range = outside(CheckBox::kClear, CheckBox::kGreyed);
        break;
    }
    if (fits) return static_cast<std::int32_t>(*value);
    problem = found + range;
    return std::nullopt;
}

std::optional<std::vector<std::int32_t>> SettingsFile::checkedLine(std::string_view text,
                                                                   std::string& problem) const {
    const auto texts = splitLine(text);
    if (texts.empty()) {
        problem = "the file is empty";
        return std::nullopt;
    }
    std::vector<std::int32_t> values;
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (i >= texts.size()) {
            problem = "the line ends after value " + std::to_string(texts.size()) + " of " +
                      std::to_string(kFieldCount);
            return std::nullopt;
        }
        const auto value = checked(fields_[i], texts[i], problem);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    if (texts.size() > fields_.size()) {
        problem = "the line has " + std::to_string(texts.size()) + " values, not " +
                  std::to_string(kFieldCount);
        return std::nullopt;
    }
    return values;
}

void SettingsFile::apply(const BoundField& bound, std::int32_t value) {
    switch (bound.field->kind) {
    case FieldKind::BackColour:
        console::paintBack(console_, *colourOfWord(value));
        console_.window().setBackColour(*colourOfWord(value));
        break;
    case FieldKind::TextColour:
        console::paintText(console_, *colourOfWord(value));
        break;
    case FieldKind::Slider:
        bound.slider->setValue(value);
        break;
    case FieldKind::CheckBox:
        bound.check->setValue(value);
        break;
    }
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
    std::string problem;
    const auto values = checkedLine(file.contents, problem);
    if (!values) return ignoreFile(problem);
    for (const FieldRun& run : applicationOrder())
        for (int number = run.first; number <= run.last; ++number)
            apply(fields_[static_cast<size_t>(number - 1)],
                  (*values)[static_cast<size_t>(number - 1)]);
}

void SettingsFile::ignoreFile(const std::string& problem) const {
    std::cerr << "sylvane-lite: the settings in " << path_ << " are ignored: " << problem << "\n";
}

} // namespace sylvane::settings
