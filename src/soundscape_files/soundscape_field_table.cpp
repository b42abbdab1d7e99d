#include "soundscape_files/soundscape_field_table.h"

#include <array>

namespace sylvane::soundscape_files {
namespace {

using K = FieldKind;

// The first bank's sliders with the "Random" volume third and the overall and "Background"
// volumes after them, the alarm, the two colours, the fifteen boxes, the second bank's sliders.
// The alarm state has no control of its own: it is the alarm's flag, asked of the alarm. The
// text colour is read from the second caption of the first bank, one of the captions every
// colour change paints.
constexpr auto kFields = [] {
    std::array<FieldRow, kFieldCount> fields{};
    int number = 0;
    auto add = [&](FieldKind kind, std::optional<ControlId> control, std::string_view what = {}) {
        fields[static_cast<size_t>(number)] = {number + 1, kind, control, what};
        ++number;
    };
    auto slider = [&](Handle<Slider> handle, std::string_view what = {}) {
        add(K::Slider, handle, what);
    };
    slider(Ctl::bank1Slider(0));
    slider(Ctl::bank1Slider(1));
    slider(Ctl::RandomVolume, "the \"Random\" volume");
    for (int row = 2; row < 20; ++row)
        slider(Ctl::bank1Slider(row));
    slider(Ctl::OverallVolume, "the overall volume");
    slider(Ctl::BackgroundVolume, "the \"Background\" volume");
    add(K::AlarmTime, Handle<TextBox>{Ctl::AlarmBox}, "the alarm time");
    add(K::AlarmState, std::nullopt, "the alarm state");
    add(K::WindowBack, Ctl::Form, "the background colour");
    add(K::CaptionText, Handle<Label>{Ctl::bank1Caption(1)}, "the text colour");
    for (int box = 1; box <= 15; ++box)
        add(K::CheckBox, Handle<CheckBox>{Ctl::channel(box)});
    for (int row = 0; row < 20; ++row)
        slider(Ctl::bank2Slider(row));
    return fields;
}();
static_assert(kFields.size() == kFieldCount);
static_assert(
    [] {
        for (size_t i = 0; i < kFields.size(); ++i)
            if (kFields[i].field != static_cast<int>(i) + 1) return false;
        return true;
    }(),
    "the rows are numbered in file order");

} // namespace

std::span<const FieldRow> soundscapeFieldTable() {
    return kFields;
}

} // namespace sylvane::soundscape_files
