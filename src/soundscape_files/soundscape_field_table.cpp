#include "soundscape_files/soundscape_field_table.h"

#include "saved_state/field_rows.h"

#include <array>

namespace sylvane::soundscape_files {
namespace {

using saved_state::FieldKind;
using Fault = saved_state::Fault::Kind;

// The first bank's sliders with the "Random" volume third and the overall and "Background"
// volumes after them, the alarm, the two colours, the fifteen boxes, the second bank's sliders.
// The alarm state has no control of its own: it is the alarm's flag, asked of the alarm. The
// text colour is read from the second caption of the first bank, one of the captions every
// colour change paints.
constexpr auto kFields = saved_state::FieldRows<kFieldCount>()
                             .bankSliders(1, 0, 2)
                             .slider(Ctl::RandomVolume, "the \"Random\" volume")
                             .bankSliders(1, 2)
                             .slider(Ctl::OverallVolume, "the overall volume")
                             .slider(Ctl::BackgroundVolume, "the \"Background\" volume")
                             .add(FieldKind::Text, Ctl::AlarmBox, "the alarm time")
                             .add(FieldKind::Word, std::nullopt, "the alarm state")
                             .add(FieldKind::BackColour, Ctl::Form, "the background colour")
                             .add(FieldKind::TextColour, Ctl::bank1Caption(1), "the text colour")
                             .channelBoxes(FieldKind::OnOffBox)
                             .bankSliders(2)
                             .rows();
static_assert(kFields[kAlarmTimeField - 1].kind == FieldKind::Text);
static_assert(kFields[kAlarmStateField - 1].kind == FieldKind::Word);

// The sliders, the alarm box, the background colour, the channel boxes, then the text colour.
constexpr std::array kLoadOrder = std::to_array<saved_state::FieldRun>({
    {1, 23},
    {43, 62},
    {kAlarmTimeField, kAlarmTimeField},
    {26, 26},
    {28, 42},
    {27, 27},
});

// A field is named by its number and what it is: a sound's slider, a channel's box, a volume.
constexpr std::array kPhrases = std::to_array<saved_state::Phrase>({
    {Fault::Empty, "The file is empty."},
    {Fault::NotText, "The file is not a text file."},
    {Fault::SeveralLines, "The file has more than one line."},
    {Fault::UnclosedQuote, "Field {n} opens a double quote that is never closed."},
    {Fault::AfterQuote, "Field {n} has more after its closing double quote."},
    {Fault::StrayQuote, "Field {n} holds a stray double quote."},
    {Fault::TooFewFields, "The file has {n} fields, but a soundscape file has {of}."},
    {Fault::TooManyFields, "The file has {n} fields, but a soundscape file has {of}."},
    {Fault::EmptyValue, "Field {n} ({name}) holds {found}, but it must be a whole number."},
    {Fault::NotInteger, "Field {n} ({name}) holds {found}, but it must be a whole number."},
    {Fault::OutOfRange,
     "Field {n} ({name}) holds {found}, but it must lie between {lowest} and {highest}."},
    {Fault::NotOnOff, "Field {n} ({name}) holds {found}, but it must be 0 or 1."},
    {Fault::NotQuoted, "Field {n} ({name}) holds {found}, but it must be a text in double quotes."},
});

constexpr saved_state::SavedFormat kFormat{kFields, kLoadOrder, {}, false, kPhrases};

} // namespace

const saved_state::SavedFormat& soundscapeFormat() {
    return kFormat;
}

} // namespace sylvane::soundscape_files
