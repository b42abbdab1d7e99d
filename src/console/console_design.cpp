/*
 * Holds the console's design as tables and merges them into the one row list the control builder
 * takes. The single controls are written out with the chaining Row helper. The fifteen channel
 * boxes and the forty random-bank rows are generated from the channel and random-sound tables.
 * They are spliced in right after the Rare label, so in stacking order they stand under the scene
 * picture, the clock and the buttons below it. Generated names are kept alive by a static store so
 * their string_views stay valid. The menu rows and timer rows are separate tables. The timer rows
 * merge the console's own timers with one timer per random sound.
 */
#include "console/console_design.h"

#include "console/channel_table.h"
#include "console/random_sound_table.h"
#include "core/button.h"
#include "core/check_box.h"
#include "core/combo_box.h"
#include "core/label.h"
#include "core/picture_box.h"
#include "core/slider.h"
#include "core/text_box.h"

#include <algorithm>
#include <array>
#include <deque>
#include <string>

namespace sylvane::design {
namespace {

// A row whose kind is its handle's; what the screen reader says and the user colours are added
// by the chained calls.
struct Row : ConsoleRow {
    // The kind is taken from the handle's type T::kKind. A Handle<Slider> therefore always yields
    // a Slider row, and a row cannot name one kind while its handle says another. Omitted colours
    // and tool tip stay empty strings.
    template <typename T>
    constexpr Row(Handle<T> handle, std::string_view name, std::string_view caption, Rect place,
                  std::string_view back = {}, std::string_view fore = {},
                  std::string_view toolTip = {})
        : ConsoleRow{handle,
                     {.kind = T::kKind,
                      .name = name,
                      .caption = caption,
                      .place = place,
                      .back = back,
                      .fore = fore,
                      .toolTip = toolTip}} {
        // Every hand-written slider (RandomVolume, OverallVolume, BackgroundVolume) gets the
        // volume range -3000 to 0. The frequency sliders are built without Row in addRandomRows
        // and get frequencyRange instead.
        if constexpr (T::kKind == Control::Kind::Slider) row.range = kVolumeRange;
    }
    // Each modifier changes a copy and returns it, so calls chain on the temporary in the table,
    // e.g. Row(...).hidden().stretched().reads(...).
    constexpr Row hidden() const {
        Row copy = *this;
        copy.row.visible = false;
        return copy;
    }
    // Both fields are overwritten. .reads("", text) stores an empty accessible name with a
    // description, as Mute and Loud do.
    constexpr Row reads(std::string_view name, std::string_view text = {}) const {
        Row copy = *this;
        copy.row.accessibleName = name;
        copy.row.accessibleText = text;
        return copy;
    }
    // Replaces the whole mask rather than adding bits to it.
    constexpr Row painted(unsigned char colours) const {
        Row copy = *this;
        copy.row.userColours = colours;
        return copy;
    }
    constexpr Row stretched() const {
        Row copy = *this;
        copy.row.stretch = true;
        return copy;
    }
};

constexpr auto kText = kPaintedText;
// The cast is needed because | promotes the unsigned char operands to int. The resulting mask puts
// a control in both paintedBy(kPaintedText) and paintedBy(kPaintedBack).
constexpr auto kTextAndBack = static_cast<unsigned char>(kPaintedText | kPaintedBack);
using namespace Ctl;

// clang-format off
const std::array kSingleRows = std::to_array<Row>({
    Row(WholePicture,       "Image1",     "",                       {0, 0, 9180, 8700}).hidden().stretched()
        .reads("Scene picture", "The picture of the soundscape, over the whole window"),
    Row(Restore,            "Command18",  "Restore",                {360, 0, 1335, 375}).hidden(),
    Row(SpareMute,          "Command19",  "Mute",                   {2040, 0, 1335, 375}).hidden(),
    Row(Devices,            "cmbDevices", "",                       {120, 120, 4335, 315})
        .reads("Output device", "The sound device the console plays on"),
    Row(PresetPanel,        "Label6",     "Preset Panel",           {120, 120, 975, 255},   "#404040", "#FFFFFF"),
    Row(VolumeHeading,      "Label4",     "Volume",                 {4680, 120, 615, 255},  "#404040", "#FFFFFF"),
    Row(Dynamic,            "dynamic",    "Enable Spatial Sounds",  {5520, 240, 1935, 255}, "#8080FF", "#000000")
        .reads("", "Random sounds come from changing places between left and right").painted(kTextAndBack),
    Row(Mute,               "Command12",  "Mute",                   {8280, 240, 735, 255}).reads("", "Silences the soundscape"),
    Row(Loud,               "Command22",  "Loud",                   {8280, 240, 735, 255}).reads("", "Brings the soundscape back after Mute"),
    Row(command(13),        "Command13",  "Woodland",               {120, 480, 975, 255},   "#400000"),
    Row(command(14),        "Command14",  "Country",                {1200, 480, 975, 255},  "#8080FF"),
    Row(command(15),        "Command15",  "Coastal",                {2280, 480, 975, 255},  "#FFC080"),
    Row(command(16),        "Command16",  "Waterfall",              {3360, 480, 975, 255},  "#FFFFC0"),
    Row(Create,             "cmdCreate",  "Enable Console",         {120, 600, 4335, 795},  "#000000").hidden(),
    Row(RandomCaption,      "Label2",     "Random",                 {4560, 600, 975, 255},  "",        "#000000").painted(kText),
    Row(RandomVolume,       "HScroll3",   "",                       {5520, 600, 3495, 255})
        .reads("Random volume", "Volume of the random sounds: quiet at the left, loud at the right"),
    Row(command(4),         "Command4",   "Storm",                  {120, 840, 975, 255},   "#000040"),
    Row(command(6),         "Command6",   "Tropical",               {1200, 840, 975, 255},  "#C0C0FF"),
    Row(command(7),         "Command7",   "Summer",                 {2280, 840, 975, 255}),
    Row(command(5),         "Command5",   "Jungle",                 {3360, 840, 975, 255},  "#C0FFC0"),
    Row(OverallVolume,      "HScroll22",  "",                       {5520, 840, 3495, 255}).hidden().reads("Overall volume"),
    Row(BackgroundCaption,  "Label3",     "Background",             {4560, 1080, 975, 255}, "",        "#000000").painted(kText),
    Row(BackgroundVolume,   "scrlVol",    "",                       {5520, 1080, 3495, 255})
        .reads("Background volume", "Volume of the background sounds: quiet at the left, loud at the right"),
    Row(command(8),         "Command8",   "Stream",                 {120, 1200, 975, 255},  "#008080"),
    Row(command(9),         "Command9",   "Downpour",               {1200, 1200, 975, 255}, "#C0C0C0"),
    Row(command(10),        "Command10",  "Lake",                   {2280, 1200, 975, 255}, "#804040"),
    Row(command(11),        "Command11",  "Fireside",               {3360, 1200, 975, 255}, "#FFC080"),
    Row(Divider,            "Line10",     "",                       {4560, 1380, 4455, 0},  "",        "#FFFFFF")
        .reads("Divider", "A line between the volumes and the random sounds"),
    Row(SpareLabel7,        "Label7",     "Label7",                 {4680, 1440, 855, 255}, "",        "#000000").hidden(),
    Row(BackgroundHeading,  "Label5",     "Background Sounds",      {120, 1680, 1455, 255}, "#404040", "#FFFFFF"),
    Row(SpareLabel13,       "Label13",    "Label13",                {2520, 1680, 855, 255}, "",        "#000000").hidden(),
    Row(FrequencyHeading,   "Label8",     "Random Sound Frequency", {4560, 1680, 1935, 255}, "#404040", "#FFFFFF"),
    Row(Bank1,              "Command23",  "1",                      {7320, 1800, 375, 255})
        .reads("Bank 1", "Shows the first bank of random sounds"),
    Row(Bank2,              "Command24",  "2",                      {7320, 1800, 375, 255}, "", "", "Switch Bank")
        .reads("Bank 2", "Shows the second bank of random sounds"),
    Row(Often,              "Label10",    "Often",                  {5640, 1920, 495, 255}, "",        "#000000").painted(kText),
    Row(Rare,               "Label9",     "Rare",                   {8640, 1920, 495, 255}, "",        "#000000").painted(kText),
    Row(ScenePicture,       "Picture1",   "",                       {0, 3360, 4455, 3600})
        .reads("Scene picture", "The picture of the soundscape"),
    Row(TimeCaption,        "Label12",    "Time:",                  {240, 7080, 615, 255},  "",        "#000000").painted(kText),
    Row(Clock,              "Label11",    "",                       {960, 7080, 1095, 255}, "#404040", "#FF8000").reads("Time", "The clock"),
    Row(AlarmCaption,       "Label14",    "Alarm:",                 {2280, 7080, 855, 375}, "",        "#000000").painted(kText),
    Row(AlarmBox,           "Text1",      "",                       {3000, 7080, 1095, 285}, "#404040", "#FF8000")
        .reads("Alarm time", "The time at which the alarm sounds"),
    Row(ClearRandom,        "Command2",   "Clear Random",           {4560, 7080, 1215, 255}, "", "", "Clear All Random Sounds"),
    Row(Record,             "Command3",   "Record",                 {5880, 7080, 1215, 255}, "", "", "Record Output"),
    Row(Hide,               "Command20",  "Hide",                   {7440, 7080, 735, 255},  "", "", "Hide Console / Show Picture"),
    Row(Exit,               "Command1",   "Exit",                   {8280, 7080, 735, 255},  "", "", "Quit"),
    Row(Return,             "Command21",  "",                       {8760, 7080, 255, 255})
        .reads("Back to the console", "Shows the console's controls again"),
});

// A top row opens a menu of the bar. The entry rows after it, up to the next top row, become its
// entries in Console::buildMenuBar.
constexpr auto top(MenuId id, std::string_view name, std::string_view caption) {
    return MenuRow{id, true, name, caption};
}
constexpr auto entry(MenuId id, std::string_view name, std::string_view caption) {
    return MenuRow{id, false, name, caption};
}
// The first row must be a top row, because buildMenuBar attaches each entry to the last top row
// seen.
constexpr std::array kMenuRows = std::to_array<MenuRow>({
    top(Menu::File, "Menu", "File"),
    entry(Menu::Load, "lo", "Load User Config"),
    entry(Menu::Save, "Save", "Save User Config"),
    entry(Menu::Export, "export", "Export Soundscape..."),
    entry(Menu::FileSeparator, "sep", "-"),
    entry(Menu::Exit, "ex", "Exit"),
    top(Menu::Alarm, "alarm", "Alarm"),
    entry(Menu::AlarmOn, "alon", "Alarm On"),
    entry(Menu::AlarmOff, "aloff", "Alarm Off"),
    top(Menu::Options, "options", "Options"),
    entry(Menu::FontColour, "font", "Change Font Color"),
    entry(Menu::BackgroundColour, "background", "Change Background Color"),
    top(Menu::Help, "Help", "Help"),
    entry(Menu::HelpDocs, "HelpDocs", "Help!"),
    entry(Menu::HelpSeparator, "sepa", "-"),
    entry(Menu::About, "about", "About"),
    top(Menu::Spare, "m", ""),
});
// Equal counts mean every slot of Console::menus_ receives an entry.
static_assert(kMenuRows.size() == Menu::kEntries);
// Checked at compile time: row i must carry id i, as menuRows() promises. A reordered or missing
// row then fails the build instead of misfiling a menu.
static_assert(
    [] {
        for (size_t i = 0; i < kMenuRows.size(); ++i)
            if (kMenuRows[i].id.index != static_cast<int>(i)) return false;
        return true;
    }(),
    "the menu rows stand in the order of their ids");

// The console's own timers. The random sounds' timers come from the random-sound table, with
// interval 0 until their sliders set one; of those only Timer48 is enabled at design.
constexpr std::array kOwnTimers = std::to_array<TimerRow>({
    {21, 1000, true},  // clock label
    {22, 20, true},    // alarm check
    {25, 500, true},   // resume pass; disabled again when the console is created
    {52, 1000, true},  // deferred initialiser
    {53, 500, true},   // colour follower of the bank-2 captions
});
// Every random-sound timer other than this number starts disabled with interval 0.
constexpr int kRandomTimerEnabledAtDesign = 48;
// clang-format on

constexpr std::string_view kChannelDescription =
    "Background sound: tick to play it, untick to stop it";
// One description shared by all forty frequency sliders. Each slider's own accessible name carries
// its sound's caption.
constexpr std::string_view kFrequencyDescription =
    "How often this sound plays: often at the left, rarer to the right, off at the right end";

// The names of the generated rows live as long as the program.
std::string_view kept(std::string name) {
    // A deque never moves its elements when one is appended, so views handed out earlier stay
    // valid. A vector could reallocate and leave them dangling. The function-local static lives
    // until the program ends.
    static std::deque<std::string> names;
    return names.emplace_back(std::move(name));
}

// One row per channel, in table order. E.g. the row with checkBox 6 is named "Check6" and takes
// its caption and place straight from the table. Every box gets the window's back colour and the
// caption text colour, and both user colours repaint it.
void addChannelGrid(std::vector<ConsoleRow>& rows) {
    for (const auto& channel : console::channelTable()) {
        rows.push_back({Ctl::channel(channel.checkBox),
                        {.kind = Control::Kind::CheckBox,
                         .name = kept("Check" + std::to_string(channel.checkBox)),
                         .caption = channel.caption,
                         .place = channel.place,
                         .back = kWindow.back,
                         .fore = kCaptionText,
                         .accessibleText = kChannelDescription,
                         .userColours = kTextAndBack}});
    }
}

// Two passes: all forty captions first, then all forty sliders, so every caption lies below every
// slider in stacking order. Within a row, bank 1 precedes bank 2. Both banks use the same places,
// so bank-1 and bank-2 row r overlap. Row 3 of bank 2 is named "Label15(3)".
void addRandomRows(std::vector<ConsoleRow>& rows) {
    for (int row = 0; row < console::kRowsPerBank; ++row) {
        for (int bank : {1, 2}) {
            const std::string array = bank == 1 ? "Label1(" : "Label15(";
            rows.push_back({Ctl::bankCaption(bank, row),
                            {.kind = Control::Kind::Label,
                             .name = kept(array + std::to_string(row) + ")"),
                             .caption = console::randomSound(bank, row).caption,
                             .place = randomLabelPlace(row),
                             .fore = kCaptionText,
                             .userColours = bank == 1 ? kText : kFollowsBank1}});
        }
    }
    for (int row = 0; row < console::kRowsPerBank; ++row) {
        for (int bank : {1, 2}) {
            // The control name comes from the sound's slider number; a sound with slider 30 gives
            // "HScroll30". Console::slot later files this row under that HScroll number. The value
            // starts at the slider's minimum, 0 or 20.
            const auto& sound = console::randomSound(bank, row);
            rows.push_back({Ctl::bankSlider(bank, row),
                            {.kind = Control::Kind::Slider,
                             .name = kept("HScroll" + std::to_string(sound.slider)),
                             .place = randomSliderPlace(row),
                             .range = frequencyRange(sound.sliderMinimum),
                             .value = sound.sliderMinimum,
                             .accessibleName = kept(std::string(sound.caption) + ", how often"),
                             .accessibleText = kFrequencyDescription}});
        }
    }
}

// The generated rows go in right after Rare and before ScenePicture. This keeps "bank heading to
// picture" true for their stacking place.
std::vector<ConsoleRow> allRows() {
    std::vector<ConsoleRow> rows;
    for (const Row& row : kSingleRows) {
        rows.push_back(row);
        if (row.id == Ctl::Rare) {
            addChannelGrid(rows);
            addRandomRows(rows);
        }
    }
    return rows;
}

} // namespace

// Built once, on the first call; later calls return a view of the same static vector.
std::span<const ConsoleRow> consoleRows() {
    static const std::vector<ConsoleRow> rows = allRows();
    return rows;
}
// Each row stands 240 twips below the one before: row 0 at 2160, row 19 at 2160 + 240 × 19 = 6720.
// The slider shares its row's top, but starts 1080 twips further right and is 135 high.
Rect randomLabelPlace(int row) {
    return {4560, 2160 + 240 * row, 975, 255};
}
Rect randomSliderPlace(int row) {
    return {5640, 2160 + 240 * row, 3375, 135};
}
std::span<const MenuRow> menuRows() {
    return kMenuRows;
}
// The console's five timers plus one per random sound. The random-sound timers have interval 0 and
// only Timer48 is enabled. All are sorted by number, so Console::buildTimers registers them in
// ascending order.
std::vector<TimerRow> timerRows() {
    std::vector<TimerRow> rows(kOwnTimers.begin(), kOwnTimers.end());
    for (const auto& sound : console::randomSoundTable())
        rows.push_back({sound.timer, 0, sound.timer == kRandomTimerEnabledAtDesign});
    std::ranges::sort(rows, {}, &TimerRow::number);
    return rows;
}

} // namespace sylvane::design
