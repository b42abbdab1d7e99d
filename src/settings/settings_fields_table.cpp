// The rows of the settings line.
#include "settings/settings_fields_table.h"

#include "saved_state/field_rows.h"

#include <array>

namespace sylvane::settings {
namespace {

using saved_state::FieldKind;
using saved_state::FieldRow;
using saved_state::FieldRun;
using Fault = saved_state::Fault::Kind;

// The window's colour, the captions' colour, the first bank's sliders, the three volumes, the
// fifteen boxes, then the second bank's sliders.
constexpr auto kFields = saved_state::FieldRows<kFieldCount>()
                             .add(FieldKind::BackColour, Ctl::Form)
                             .add(FieldKind::TextColour, Ctl::TimeCaption)
                             .bankSliders(1)
                             .slider(Ctl::RandomVolume)
                             .slider(Ctl::OverallVolume)
                             .slider(Ctl::BackgroundVolume)
                             .channelBoxes(FieldKind::CheckBox)
                             .bankSliders(2)
                             .rows();

constexpr std::array kApplicationOrder = std::to_array<FieldRun>({
    {41, 60}, // the second bank's sliders
    {26, 40}, // the fifteen boxes
    {1, 1},   // back colour
    {2, 2},   // text colour
    {3, 25},  // the first bank's sliders, then the three volumes
});

// A field is named by its number and its control's form name.
constexpr std::array kPhrases = std::to_array<saved_state::Phrase>({
    {Fault::Empty, "the file is empty"},
    {Fault::TooFewFields, "the line ends after value {n} of {of}"},
    {Fault::TooManyFields, "the line has {n} values, not {of}"},
    {Fault::EmptyValue, "value {n} ({name}) is empty"},
    {Fault::NotInteger, "value {n} ({name}) is \"{text}\", not an integer"},
    {Fault::OutOfRange, "value {n} ({name}) is \"{text}\", outside {lowest} to {highest}"},
    {Fault::NotColour,
     "value {n} ({name}) is \"{text}\", not a colour ({lowest} to {highest}, or a system colour)"},
});

constexpr saved_state::SavedFormat kFormat{
    kFields, kApplicationOrder, {.oneLine = false, .quotedTexts = false}, true, kPhrases};

} // namespace

std::span<const FieldRow> settingsFields() {
    return kFields;
}

std::span<const FieldRun> applicationOrder() {
    return kApplicationOrder;
}

const saved_state::SavedFormat& settingsFormat() {
    return kFormat;
}

} // namespace sylvane::settings
