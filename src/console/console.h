// The console: the program's main window as a model. It owns every control with its design-time
// values (names, places in twips, captions, colours, slider ranges, visibility), the menu bar, the
// console's timers with their design intervals, and the one random source. The behaviour behind the
// controls is connected by the parts of the program that own it; this class only builds and finds.
#pragma once

#include "console/channel_table.h"
#include "console/random_sound_table.h"
#include "core/button.h"
#include "core/check_box.h"
#include "core/combo_box.h"
#include "core/label.h"
#include "core/menu_entry.h"
#include "core/picture_box.h"
#include "core/random_source.h"
#include "core/slider.h"
#include "core/text_box.h"
#include "core/timer_queue.h"
#include "core/window_model.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sylvane {

namespace design {
struct ControlRow;
}

// The console window (frmMain); window(), findControl(), findMenu(), controls() and menuBar()
// come with the window model.
class Console : public WindowModel {
  public:
    static constexpr int kChannels = console::kChannelCount; // Check1 to Check15
    static constexpr int kRows = console::kRowsPerBank;      // rows of each random bank
    static constexpr int kSliders = 42;                      // HScroll1 to HScroll42
    static constexpr int kCommands = 24; // Command1 to Command24 (there is no Command17)
    static constexpr int kTimers = 53;   // Timer1 to Timer53 (only some exist)

    explicit Console(TimerQueue& timers);
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    CheckBox& check(int n); // Check1 to Check15
    CheckBox& dynamic() { return *dynamic_; }
    Slider& hScroll(int n); // HScroll1 to HScroll42
    Slider& scrlVol() { return *scrlVol_; }
    Button& command(int n); // Command1 to Command24, without Command17
    Button& cmdCreate() { return *cmdCreate_; }
    Label& label1(int row);  // Label1(0) to Label1(19): bank-1 captions
    Label& label15(int row); // Label15(0) to Label15(19): bank-2 captions
    TextBox& text1() { return *text1_; }
    PictureBox& picture1() { return *picture1_; }
    PictureBox& image1() { return *image1_; }
    ComboBox& cmbDevices() { return *cmbDevices_; }
    Line& line10() { return *line10_; }
    Timer& timer(int n); // Timer1-20, 21, 22, 25, 31-50, 52, 53

    // The controls and timers the program addresses one by one, with their design names.
    Button& exitButton() { return *named_.exit; }               // Command1 "Exit"
    Button& clearRandomButton() { return *named_.clearRandom; } // Command2 "Clear Random"
    Button& recordButton() { return *named_.record; }           // Command3 "Record"
    Button& muteButton() { return *named_.mute; }               // Command12 "Mute"
    Button& restoreButton() { return *named_.restore; }         // Command18 "Restore", never shown
    Button& spareMuteButton() { return *named_.spareMute; }     // Command19 "Mute", never shown
    Button& hideButton() { return *named_.hide; }               // Command20 "Hide"
    Button& returnButton() { return *named_.giveBack; }         // Command21, back from the picture
    Button& loudButton() { return *named_.loud; }               // Command22 "Loud"
    Button& bank1Button() { return *named_.bank1; }             // Command23 "1"
    Button& bank2Button() { return *named_.bank2; }             // Command24 "2"
    Slider& randomVolume() { return *named_.randomVolume; }     // HScroll3, the "Random" volume
    Slider& overallVolume() { return *named_.overallVolume; }   // HScroll22, hidden
    Label& presetPanelLabel() { return *named_.presetPanel; }   // Label6 "Preset Panel"
    Label& clockLabel() { return *named_.clock; }               // Label11
    Timer& clockTimer() { return *named_.clockTimer; }          // Timer21
    Timer& alarmTimer() { return *named_.alarmTimer; }          // Timer22, the alarm check
    Timer& resumeTimer() { return *named_.resumeTimer; }        // Timer25, the resume pass
    Timer& initialiserTimer() { return *named_.initialiser; }   // Timer52, the deferred initialiser
    Timer& bankColourTimer() { return *named_.bankColour; }     // Timer53, bank-2 caption colour

    // The captions the colour schemes paint.
    Label& randomVolumeLabel() { return *named_.randomCaption; }         // Label2 "Random"
    Label& backgroundVolumeLabel() { return *named_.backgroundCaption; } // Label3 "Background"
    Label& rareLabel() { return *named_.rare; }                          // Label9 "Rare"
    Label& oftenLabel() { return *named_.often; }                        // Label10 "Often"
    Label& timeCaptionLabel() { return *named_.timeCaption; }            // Label12 "Time:"
    Label& alarmCaptionLabel() { return *named_.alarmCaption; }          // Label14 "Alarm:"

    // A timer of the console by its name, e.g. "Timer52"; null if there is none.
    Timer* findTimer(std::string_view name) const;

    RandomSource& random() { return random_; }
    TimerQueue& timerQueue() { return timers_; }

  private:
    void buildControls();
    void buildWindow();
    void addChannelGrid();
    void addRandomRows();
    Control& addFromRow(const design::ControlRow& row);
    void buildMenuBar();
    void buildTimers();
    void findNamedControls();
    void describeControls();

    TimerQueue& timers_;
    RandomSource random_;
    std::map<std::string, Timer*, std::less<>> timersByName_;

    CheckBox* dynamic_ = nullptr;
    Slider* scrlVol_ = nullptr;
    Button* cmdCreate_ = nullptr;
    TextBox* text1_ = nullptr;
    PictureBox* picture1_ = nullptr;
    PictureBox* image1_ = nullptr;
    ComboBox* cmbDevices_ = nullptr;
    Line* line10_ = nullptr;
    std::array<CheckBox*, kChannels + 1> checks_{};
    std::array<Slider*, kSliders + 1> hScrolls_{};
    std::array<Button*, kCommands + 1> commands_{};
    std::array<Label*, kRows> label1_{};
    std::array<Label*, kRows> label15_{};
    std::array<Timer*, kTimers + 1> timerArray_{};
    struct {
        Button *exit, *clearRandom, *record, *mute, *restore, *spareMute, *hide, *giveBack, *loud,
            *bank1, *bank2;
        Slider *randomVolume, *overallVolume;
        Label *presetPanel, *clock;
        Label *randomCaption, *backgroundCaption, *rare, *often, *timeCaption, *alarmCaption;
        Timer *clockTimer, *alarmTimer, *resumeTimer, *initialiser, *bankColour;
    } named_{};
};

} // namespace sylvane
