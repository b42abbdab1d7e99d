#include "soundscape_files/soundscape_field_table.h"

#include <array>

namespace sylvane::soundscape_files {
namespace {

using K = FieldKind;

// The alarm state has no control of its own: it is the alarm's flag, asked of the alarm. The
// text colour is read from Label1(1), one of the captions every colour change paints.
// clang-format off
constexpr std::array kFields = std::to_array<FieldRow>({
    {1, K::Slider, "HScroll1", ""},
    {2, K::Slider, "HScroll2", ""},
    {3, K::Slider, "HScroll3", "the \"Random\" volume"},
    {4, K::Slider, "HScroll4", ""},
    {5, K::Slider, "HScroll5", ""},
    {6, K::Slider, "HScroll6", ""},
    {7, K::Slider, "HScroll7", ""},
    {8, K::Slider, "HScroll8", ""},
    {9, K::Slider, "HScroll9", ""},
    {10, K::Slider, "HScroll10", ""},
    {11, K::Slider, "HScroll11", ""},
    {12, K::Slider, "HScroll12", ""},
    {13, K::Slider, "HScroll13", ""},
    {14, K::Slider, "HScroll14", ""},
    {15, K::Slider, "HScroll15", ""},
    {16, K::Slider, "HScroll16", ""},
    {17, K::Slider, "HScroll17", ""},
    {18, K::Slider, "HScroll18", ""},
    {19, K::Slider, "HScroll19", ""},
    {20, K::Slider, "HScroll20", ""},
    {21, K::Slider, "HScroll21", ""},
    {22, K::Slider, "HScroll22", "the overall volume"},
    {23, K::Slider, "scrlVol", "the \"Background\" volume"},
    {24, K::AlarmTime, "Text1", "the alarm time"},
    {25, K::AlarmState, "", "the alarm state"},
    {26, K::WindowBack, "frmMain", "the background colour"},
    {27, K::CaptionText, "Label1(1)", "the text colour"},
    {28, K::CheckBox, "Check1", ""},
    {29, K::CheckBox, "Check2", ""},
    {30, K::CheckBox, "Check3", ""},
    {31, K::CheckBox, "Check4", ""},
    {32, K::CheckBox, "Check5", ""},
    {33, K::CheckBox, "Check6", ""},
    {34, K::CheckBox, "Check7", ""},
    {35, K::CheckBox, "Check8", ""},
    {36, K::CheckBox, "Check9", ""},
    {37, K::CheckBox, "Check10", ""},
    {38, K::CheckBox, "Check11", ""},
    {39, K::CheckBox, "Check12", ""},
    {40, K::CheckBox, "Check13", ""},
    {41, K::CheckBox, "Check14", ""},
    {42, K::CheckBox, "Check15", ""},
    {43, K::Slider, "HScroll23", ""},
    {44, K::Slider, "HScroll24", ""},
    {45, K::Slider, "HScroll25", ""},
    {46, K::Slider, "HScroll26", ""},
    {47, K::Slider, "HScroll27", ""},
    {48, K::Slider, "HScroll28", ""},
    {49, K::Slider, "HScroll29", ""},
    {50, K::Slider, "HScroll30", ""},
    {51, K::Slider, "HScroll31", ""},
    {52, K::Slider, "HScroll32", ""},
    {53, K::Slider, "HScroll33", ""},
    {54, K::Slider, "HScroll34", ""},
    {55, K::Slider, "HScroll35", ""},
    {56, K::Slider, "HScroll36", ""},
    {57, K::Slider, "HScroll37", ""},
    {58, K::Slider, "HScroll38", ""},
    {59, K::Slider, "HScroll39", ""},
    {60, K::Slider, "HScroll40", ""},
    {61, K::Slider, "HScroll41", ""},
    {62, K::Slider, "HScroll42", ""},
});
// clang-format on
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
