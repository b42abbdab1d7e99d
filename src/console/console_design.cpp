#include "console/console_design.h"

#include <array>
#include <vector>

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
    {"HScroll3",   K::Slider,     "",                       {},                        "",        "",        ""},
    {"Command4",   K::Button,     "Storm",                  {120, 840, 975, 255},      "#000040", "",        ""},
    {"Command6",   K::Button,     "Tropical",               {1200, 840, 975, 255},     "#C0C0FF", "",        ""},
    {"Command7",   K::Button,     "Summer",                 {2280, 840, 975, 255},     "",        "",        ""},
    {"Command5",   K::Button,     "Jungle",                 {3360, 840, 975, 255},     "#C0FFC0", "",        ""},
    {"HScroll22",  K::Slider,     "",                       {},                        "",        "",        ""},
    {"Label3",     K::Label,      "Background",             {4560, 1080, 975, 255},    "",        "#000000", ""},
    {"scrlVol",    K::Slider,     "",                       {},                        "",        "",        ""},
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

constexpr std::array kVolumeSliders = std::to_array<VolumeSlider>({
    {"HScroll3",  {5520, 600, 3495, 255},  true},
    {"HScroll22", {5520, 840, 3495, 255},  false},
    {"scrlVol",   {5520, 1080, 3495, 255}, true},
});

constexpr int kColumnLeft[] = {120, 1560, 3000};
constexpr int kRowTop[] = {2040, 2280, 2520, 2760, 3000};
constexpr Rect grid(int column, int row) { return {kColumnLeft[column], kRowTop[row], 1335, 255}; }

constexpr std::array kChannelBoxes = std::to_array<ChannelBox>({
    {1, "Fire Crackling", grid(0, 0)},
    {2, "Jungle", grid(0, 1)},
    {3, "Crickets", grid(0, 2)},
    {4, "Surf", grid(0, 3)},
    {5, "Swimming", grid(1, 0)},
    {6, "River Birds", {1560, 2250, 1335, 315}}, // stands apart from its neighbours
    {7, "Light Rain", grid(1, 2)},
    {8, "Thunder", grid(1, 3)},
    {9, "Night", grid(2, 0)},
    {10, "SeaWind", grid(2, 1)},
    {11, "Gentle Sea", grid(2, 2)},
    {12, "Brook", grid(2, 3)},
    {13, "Rain On Roof", grid(0, 4)},
    {14, "Water Flow", grid(1, 4)},
    {15, "Heavy Rain", grid(2, 4)},
});

constexpr std::array kRandomRows = std::to_array<RandomRow>({
    {"Fire", 1, "Pour Drink", 23},
    {"Crickets", 2, "Car Horn", 24},
    {"Night Crickets", 4, "Crow", 25},
    {"Horse", 5, "Bullfrog", 26},
    {"Fishing Reel", 6, "Dog Barking", 27},
    {"Thunder", 7, "Rooster", 28},
    {"Sparrow", 8, "Cork Pop", 29},
    {"Sheep", 9, "Clock Chimes", 30},
    {"Birds", 10, "Cuckoo", 31},
    {"Seagulls", 11, "Siren", 32},
    {"Owl", 12, "Boat Creak", 33},
    {"Owl2", 13, "Birds Wings", 34},
    {"Loon", 14, "Cicada", 35},
    {"Puppy", 15, "Seagulls", 36},
    {"Birds2", 16, "Horse", 37},
    {"Birds3", 17, "RailRoad", 38},
    {"Birds4", 18, "Nightingale", 39},
    {"Birds5", 19, "Motor Boat", 40},
    {"Ships Horn", 20, "Blue Tail", 41},
    {"Cows", 21, "Ships Horn", 42},
});

constexpr std::array kMenuRows = std::to_array<MenuRow>({
    {"Menu", "", "File"},
    {"Menu", "lo", "Load User Config"},
    {"Menu", "Save", "Save User Config"},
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

// The random timers get their intervals from their sliders; Timer48 alone is enabled at design.
constexpr std::array kTimerRows = [] {
    std::array<TimerRow, 45> rows{};
    int at = 0;
    for (int n = 1; n <= 20; ++n) rows[at++] = {n, 0, false};
    rows[at++] = {21, 1000, true};  // clock label
    rows[at++] = {22, 20, true};    // alarm check
    rows[at++] = {25, 500, true};   // resume pass; disabled again when the console is created
    for (int n = 31; n <= 50; ++n) rows[at++] = {n, 0, n == 48};
    rows[at++] = {52, 1000, true};  // deferred initialiser
    rows[at++] = {53, 500, true};   // colour follower of the bank-2 captions
    return rows;
}();
// clang-format on

} // namespace

std::span<const ControlRow> controlRows() {
    return kControls;
}
std::span<const ChannelBox> channelBoxes() {
    return kChannelBoxes;
}
std::span<const RandomRow> randomRows() {
    return kRandomRows;
}
Rect randomLabelPlace(int row) {
    return {4560, 2160 + 240 * row, 975, 255};
}
Rect randomSliderPlace(int row) {
    return {5640, 2160 + 240 * row, 3375, 135};
}
std::span<const VolumeSlider> volumeSliders() {
    return kVolumeSliders;
}
std::span<const MenuRow> menuRows() {
    return kMenuRows;
}
std::span<const TimerRow> timerRows() {
    return kTimerRows;
}

} // namespace sylvane::design
