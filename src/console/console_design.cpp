#include "console/console_design.h"

#include "console/random_sound_table.h"

#include <algorithm>
#include <array>

namespace sylvane::design {
namespace {

using K = Control::Kind;

// clang-format off
constexpr std::array kControls = std::to_array<ControlRow>({
    {"Image1",     K::PictureBox, "",                       {0, 0, 9180, 8700},        "",        "",        "", false},
    {"Command18",  K::Button,     "Restore",                {360, 0, 1335, 375},       "",        "",        "", false},
    {"Command19",  K::Button,     "Mute",                   {2040, 0, 1335, 375},      "",        "",        "", false},
    {"cmbDevices", K::ComboBox,   "",                       {120, 120, 4335, 315},     "",        "",        ""},
    {"Label6",     K::Label,      "Preset Panel",           {120, 120, 975, 255},      "#404040", "#FFFFFF", ""},
    {"Label4",     K::Label,      "Volume",                 {4680, 120, 615, 255},     "#404040", "#FFFFFF", ""},
    {"dynamic",    K::CheckBox,   "Enable Spatial Sounds",  {5520, 240, 1935, 255},    "#8080FF", "#000000", ""},
    {"Command12",  K::Button,     "Mute",                   {8280, 240, 735, 255},     "",        "",        ""},
    {"Command22",  K::Button,     "Loud",                   {8280, 240, 735, 255},     "",        "",        ""},
    {"Command13",  K::Button,     "Woodland",               {120, 480, 975, 255},      "#400000", "",        ""},
    {"Command14",  K::Button,     "Country",                {1200, 480, 975, 255},     "#8080FF", "",        ""},
    {"Command15",  K::Button,     "Coastal",                {2280, 480, 975, 255},     "#FFC080", "",        ""},
    {"Command16",  K::Button,     "Waterfall",              {3360, 480, 975, 255},     "#FFFFC0", "",        ""},
    {"cmdCreate",  K::Button,     "Enable Console",         {120, 600, 4335, 795},     "#000000", "",        "", false},
    {"Label2",     K::Label,      "Random",                 {4560, 600, 975, 255},     "",        "#000000", ""},
    {"HScroll3",   K::Slider,     "",                       {5520, 600, 3495, 255},   "",        "",        ""},
    {"Command4",   K::Button,     "Storm",                  {120, 840, 975, 255},      "#000040", "",        ""},
    {"Command6",   K::Button,     "Tropical",               {1200, 840, 975, 255},     "#C0C0FF", "",        ""},
    {"Command7",   K::Button,     "Summer",                 {2280, 840, 975, 255},     "",        "",        ""},
    {"Command5",   K::Button,     "Jungle",                 {3360, 840, 975, 255},     "#C0FFC0", "",        ""},
    {"HScroll22",  K::Slider,     "",                       {5520, 840, 3495, 255},   "",        "",        "", false},
    {"Label3",     K::Label,      "Background",             {4560, 1080, 975, 255},    "",        "#000000", ""},
    {"scrlVol",    K::Slider,     "",                       {5520, 1080, 3495, 255},  "",        "",        ""},
    {"Command8",   K::Button,     "Stream",                 {120, 1200, 975, 255},     "#008080", "",        ""},
    {"Command9",   K::Button,     "Downpour",               {1200, 1200, 975, 255},    "#C0C0C0", "",        ""},
    {"Command10",  K::Button,     "Lake",                   {2280, 1200, 975, 255},    "#804040", "",        ""},
    {"Command11",  K::Button,     "Fireside",               {3360, 1200, 975, 255},    "#FFC080", "",        ""},
    {"Line10",     K::Line,       "",                       {4560, 1380, 4455, 0},     "",        "#FFFFFF", ""},
    {"Label7",     K::Label,      "Label7",                 {4680, 1440, 855, 255},    "",        "#000000", "", false},
    {"Label5",     K::Label,      "Background Sounds",      {120, 1680, 1455, 255},    "#404040", "#FFFFFF", ""},
    {"Label13",    K::Label,      "Label13",                {2520, 1680, 855, 255},    "",        "#000000", "", false},
    {"Label8",     K::Label,      "Random Sound Frequency", {4560, 1680, 1935, 255},    "#404040", "#FFFFFF", ""},
    {"Command23",  K::Button,     "1",                      {7320, 1800, 375, 255},    "",        "",        ""},
    {"Command24",  K::Button,     "2",                      {7320, 1800, 375, 255},    "",        "",        "Switch Bank"},
    {"Label10",    K::Label,      "Often",                  {5640, 1920, 495, 255},    "",        "#000000", ""},
    {"Label9",     K::Label,      "Rare",                   {8640, 1920, 495, 255},    "",        "#000000", ""},
    {"Picture1",   K::PictureBox, "",                       {0, 3360, 4455, 3600},     "",        "",        ""},
    {"Label12",    K::Label,      "Time:",                  {240, 7080, 615, 255},     "",        "#000000", ""},
    {"Label11",    K::Label,      "",                       {960, 7080, 1095, 255},    "#404040", "#FF8000", ""},
    {"Label14",    K::Label,      "Alarm:",                 {2280, 7080, 855, 375},    "",        "#000000", ""},
    {"Text1",      K::TextBox,    "",                       {3000, 7080, 1095, 285},   "#404040", "#FF8000", ""},
    {"Command2",   K::Button,     "Clear Random",           {4560, 7080, 1215, 255},   "",        "",        "Clear All Random Sounds"},
    {"Command3",   K::Button,     "Record",                 {5880, 7080, 1215, 255},   "",        "",        "Record Output"},
    {"Command20",  K::Button,     "Hide",                   {7440, 7080, 735, 255},    "",        "",        "Hide Console / Show Picture"},
    {"Command1",   K::Button,     "Exit",                   {8280, 7080, 735, 255},    "",        "",        "Quit"},
    {"Command21",  K::Button,     "",                       {8760, 7080, 255, 255},    "",        "",        ""},
});

constexpr std::array kMenuRows = std::to_array<MenuRow>({
    {"Menu", "", "File"},
    {"Menu", "lo", "Load User Config"},
    {"Menu", "Save", "Save User Config"},
    {"Menu", "export", "Export Soundscape..."},
    {"Menu", "sep", "-"},
    {"Menu", "ex", "Exit"},
    {"alarm", "", "Alarm"},
    {"alarm", "alon", "Alarm On"},
    {"alarm", "aloff", "Alarm Off"},
    {"options", "", "Options"},
    {"options", "font", "Change Font Color"},
    {"options", "background", "Change Background Color"},
    {"Help", "", "Help"},
    {"Help", "HelpDocs", "Help!"},
    {"Help", "sepa", "-"},
    {"Help", "about", "About"},
    {"m", "", ""},
});

// The console's own timers. The random sounds' timers come from the random-sound table, with
// interval 0 until their sliders set one; of those only Timer48 is enabled at design.
constexpr std::array kOwnTimers = std::to_array<TimerRow>({
    {21, 1000, true},  // clock label
    {22, 20, true},    // alarm check
    {25, 500, true},   // resume pass; disabled again when the console is created
    {52, 1000, true},  // deferred initialiser
    {53, 500, true},   // colour follower of the bank-2 captions
});
constexpr int kRandomTimerEnabledAtDesign = 48;
// clang-format on

} // namespace

std::span<const ControlRow> controlRows() {
    return kControls;
}
Rect randomLabelPlace(int row) {
    return {4560, 2160 + 240 * row, 975, 255};
}
Rect randomSliderPlace(int row) {
    return {5640, 2160 + 240 * row, 3375, 135};
}
std::span<const MenuRow> menuRows() {
    return kMenuRows;
}
std::vector<TimerRow> timerRows() {
    std::vector<TimerRow> rows(kOwnTimers.begin(), kOwnTimers.end());
    for (const auto& sound : console::randomSoundTable())
        rows.push_back({sound.timer, 0, sound.timer == kRandomTimerEnabledAtDesign});
    std::ranges::sort(rows, {}, &TimerRow::number);
    return rows;
}

} // namespace sylvane::design
