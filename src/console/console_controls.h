// The handles of the console's controls and menu entries: each control the program addresses is a
// typed constant here (Ctl::Mute, Ctl::AlarmBox) or a member of a numbered family
// (Ctl::channel(4), Ctl::bank1Slider(row)); its design row (console_design.cpp) is the one place
// that gives its form name, place, caption and the rest. Tables list handles, so a table that
// names a control that is not there, or of the wrong kind, does not compile.
#pragma once

namespace sylvane {

class Button;
class CheckBox;
class ComboBox;
class Label;
class Line;
class PictureBox;
class Slider;
class TextBox;
class Window;

enum class ControlFamily : unsigned char {
    Form,         // the console window itself
    Single,       // a control of its own, by its place in the design
    Command,      // Command<n>
    Slider,       // HScroll<n>
    Channel,      // Check<n>, n = 1 to 15
    Bank1Caption, // Label1(row), row = 0 to 19
    Bank2Caption, // Label15(row)
    Bank1Slider,  // the frequency slider of bank-1 row `index`
    Bank2Slider,  // the frequency slider of bank-2 row `index`
};
inline constexpr int kControlFamilies = static_cast<int>(ControlFamily::Bank2Slider) + 1;

struct ControlId {
    ControlFamily family = ControlFamily::Single;
    int index = 0;
    friend constexpr bool operator==(const ControlId&, const ControlId&) = default;
};

// A control of kind T.
template <typename T>
struct Handle {
    ControlId id;
    constexpr operator ControlId() const { return id; } // NOLINT: a handle is an id with a type
};

// A run of one family: members first.index to last, both included.
struct ControlRun {
    ControlId first;
    int last;
};

namespace Ctl {

// The members of one family, by number: Ctl::command(12) is Command12's handle.
template <typename T, ControlFamily F>
struct Family {
    constexpr Handle<T> operator()(int index) const { return {{F, index}}; }
};

template <typename T>
constexpr Handle<T> single(int index) {
    return {{ControlFamily::Single, index}};
}
inline constexpr Family<Button, ControlFamily::Command> command{};
inline constexpr Family<Slider, ControlFamily::Slider> slider{};
inline constexpr Family<CheckBox, ControlFamily::Channel> channel{};
inline constexpr Family<Label, ControlFamily::Bank1Caption> bank1Caption{};
inline constexpr Family<Label, ControlFamily::Bank2Caption> bank2Caption{};
inline constexpr Family<Slider, ControlFamily::Bank1Slider> bank1Slider{};
inline constexpr Family<Slider, ControlFamily::Bank2Slider> bank2Slider{};

constexpr Handle<Label> bankCaption(int bank, int row) {
    return bank == 1 ? bank1Caption(row) : bank2Caption(row);
}
constexpr Handle<Slider> bankSlider(int bank, int row) {
    return bank == 1 ? bank1Slider(row) : bank2Slider(row);
}

inline constexpr Handle<Window> Form{{ControlFamily::Form, 0}};

inline constexpr Handle<Button> Exit = command(1);
inline constexpr Handle<Button> ClearRandom = command(2);
inline constexpr Handle<Button> Record = command(3);
inline constexpr Handle<Button> Mute = command(12);
inline constexpr Handle<Button> Restore = command(18);   // never shown
inline constexpr Handle<Button> SpareMute = command(19); // never shown
inline constexpr Handle<Button> Hide = command(20);
inline constexpr Handle<Button> Return = command(21); // back from the picture view
inline constexpr Handle<Button> Loud = command(22);
inline constexpr Handle<Button> Bank1 = command(23);
inline constexpr Handle<Button> Bank2 = command(24);
inline constexpr Handle<Slider> RandomVolume = slider(3);
inline constexpr Handle<Slider> OverallVolume = slider(22); // hidden

inline constexpr Handle<PictureBox> WholePicture = single<PictureBox>(0); // over the whole window
inline constexpr Handle<ComboBox> Devices = single<ComboBox>(1);
inline constexpr Handle<Label> PresetPanel = single<Label>(2);
inline constexpr Handle<Label> VolumeHeading = single<Label>(3);
inline constexpr Handle<CheckBox> Dynamic = single<CheckBox>(4); // "Enable Spatial Sounds"
inline constexpr Handle<Button> Create = single<Button>(5);      // "Enable Console", never shown
inline constexpr Handle<Label> RandomCaption = single<Label>(6);
inline constexpr Handle<Label> BackgroundCaption = single<Label>(7);
inline constexpr Handle<Slider> BackgroundVolume = single<Slider>(8);
inline constexpr Handle<Line> Divider = single<Line>(9);
inline constexpr Handle<Label> SpareLabel7 = single<Label>(10); // never shown
inline constexpr Handle<Label> BackgroundHeading = single<Label>(11);
inline constexpr Handle<Label> SpareLabel13 = single<Label>(12); // never shown
inline constexpr Handle<Label> FrequencyHeading = single<Label>(13);
inline constexpr Handle<Label> Often = single<Label>(14);
inline constexpr Handle<Label> Rare = single<Label>(15);
inline constexpr Handle<PictureBox> ScenePicture = single<PictureBox>(16);
inline constexpr Handle<Label> TimeCaption = single<Label>(17);
inline constexpr Handle<Label> Clock = single<Label>(18);
inline constexpr Handle<Label> AlarmCaption = single<Label>(19);
inline constexpr Handle<TextBox> AlarmBox = single<TextBox>(20);
inline constexpr int kSingles = 21;

} // namespace Ctl

// A menu or menu entry of the console's menu bar, by its place in the menu design.
struct MenuId {
    int index;
    friend constexpr bool operator==(const MenuId&, const MenuId&) = default;
};

namespace Menu {

inline constexpr MenuId File{0};
inline constexpr MenuId Load{1};
inline constexpr MenuId Save{2};
inline constexpr MenuId Export{3};
inline constexpr MenuId FileSeparator{4};
inline constexpr MenuId Exit{5};
inline constexpr MenuId Alarm{6};
inline constexpr MenuId AlarmOn{7};
inline constexpr MenuId AlarmOff{8};
inline constexpr MenuId Options{9};
inline constexpr MenuId FontColour{10};
inline constexpr MenuId BackgroundColour{11};
inline constexpr MenuId Help{12};
inline constexpr MenuId HelpDocs{13};
inline constexpr MenuId HelpSeparator{14};
inline constexpr MenuId About{15};
inline constexpr MenuId Spare{16}; // the captionless menu at the right end
inline constexpr int kEntries = 17;

} // namespace Menu

} // namespace sylvane
