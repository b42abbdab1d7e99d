// The rows of the settings line.
#include "settings/settings_fields_table.h"

#include <array>

namespace sylvane::settings {
namespace {

using enum FieldKind;

// clang-format off
constexpr std::array<SettingsField, kFieldCount> kFields{{
    { 1, BackColour, "frmMain"},
    { 2, TextColour, "Label12"},
    { 3, Slider,     "HScroll1"},
    { 4, Slider,     "HScroll2"},
    { 5, Slider,     "HScroll4"},
    { 6, Slider,     "HScroll5"},
    { 7, Slider,     "HScroll6"},
    { 8, Slider,     "HScroll7"},
    { 9, Slider,     "HScroll8"},
    {10, Slider,     "HScroll9"},
    {11, Slider,     "HScroll10"},
    {12, Slider,     "HScroll11"},
    {13, Slider,     "HScroll12"},
    {14, Slider,     "HScroll13"},
    {15, Slider,     "HScroll14"},
    {16, Slider,     "HScroll15"},
    {17, Slider,     "HScroll16"},
    {18, Slider,     "HScroll17"},
    {19, Slider,     "HScroll18"},
    {20, Slider,     "HScroll19"},
    {21, Slider,     "HScroll20"},
    {22, Slider,     "HScroll21"},
    {23, Slider,     "HScroll3"},
    {24, Slider,     "HScroll22"},
    {25, Slider,     "scrlVol"},
    {26, CheckBox,   "Check1"},
    {27, CheckBox,   "Check2"},
    {28, CheckBox,   "Check3"},
    {29, CheckBox,   "Check4"},
    {30, CheckBox,   "Check5"},
    {31, CheckBox,   "Check6"},
    {32, CheckBox,   "Check7"},
    {33, CheckBox,   "Check8"},
    {34, CheckBox,   "Check9"},
    {35, CheckBox,   "Check10"},
    {36, CheckBox,   "Check11"},
    {37, CheckBox,   "Check12"},
    {38, CheckBox,   "Check13"},
    {39, CheckBox,   "Check14"},
    {40, CheckBox,   "Check15"},
    {41, Slider,     "HScroll23"},
    {42, Slider,     "HScroll24"},
    {43, Slider,     "HScroll25"},
    {44, Slider,     "HScroll26"},
    {45, Slider,     "HScroll27"},
    {46, Slider,     "HScroll28"},
    {47, Slider,     "HScroll29"},
    {48, Slider,     "HScroll30"},
    {49, Slider,     "HScroll31"},
    {50, Slider,     "HScroll32"},
    {51, Slider,     "HScroll33"},
    {52, Slider,     "HScroll34"},
    {53, Slider,     "HScroll35"},
    {54, Slider,     "HScroll36"},
    {55, Slider,     "HScroll37"},
    {56, Slider,     "HScroll38"},
    {57, Slider,     "HScroll39"},
    {58, Slider,     "HScroll40"},
    {59, Slider,     "HScroll41"},
    {60, Slider,     "HScroll42"},
}};
// clang-format on

constexpr std::array kApplicationOrder = std::to_array<FieldRun>({
    {41, 60}, // HScroll23 to HScroll42
    {26, 40}, // Check1 to Check15
    {1, 1},   // back colour
    {2, 2},   // text colour
    {3, 25},  // HScroll1, HScroll2, HScroll4 to HScroll21, HScroll3, HScroll22, scrlVol
});

} // namespace

std::span<const SettingsField> settingsFields() {
    return kFields;
}

std::span<const FieldRun> applicationOrder() {
    return kApplicationOrder;
}

} // namespace sylvane::settings
