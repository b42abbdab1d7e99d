// The help window: how to start, how to build and keep a soundscape, the alarm, the colours and
// where recording help is found.
#include "help/help_windows_table.h"

#include <array>

namespace sylvane::help {
namespace {

constexpr int kLeft = 120;
// Each text fits the room its label has in the program's font; two one-line labels are a little
// wider than the others of their kind for that (the alarm format and the pointer to recording
// help).

// clang-format off
constexpr std::array kTexts = std::to_array<TextRow>({
    {{kLeft, 120, 1935, 255},  true,  "Getting Started:"},
    {{kLeft, 360, 6855, 255},  false, "To quickly choose a soundscape click one of the preset buttons on the top left of the console."},
    {{kLeft, 720, 6375, 255},  true,  "How do I create and save my own soundscape?"},
    {{kLeft, 960, 9615, 975},  false, "Tick the background sounds you would like to hear, then move the sliders of the random "
                                      "sounds: the further left a slider stands, the more often its sound occurs, and all the "
                                      "way right switches it off. Save your soundscape under a file name with \"Save User "
                                      "Config\" in the File menu and load it again later with \"Load User Config\"."},
    {{kLeft, 1800, 8655, 255}, true,  "Setting the Alarm"},
    {{kLeft, 2040, 7095, 255}, false, "To set the alarm, first type a time into the alarm box at the bottom left of the main console."},
    {{kLeft, 2280, 7335, 255}, false, "Use 24HR format and don't forget to include the colon. Then select alarm on from the alarm menu."},
    {{kLeft, 2640, 6015, 255}, true,  "Changing the color of the console."},
    {{kLeft, 2880, 9615, 615}, false, "If you would like to set the color of the console, use the background and foreground color "
                                      "buttons from the options menu. Your color choices will be saved with your scenario. "},
    {{kLeft, 3480, 5415, 255}, true,  "Recording Help and Recording Troubleshooting"},
    {{kLeft, 3720, 5775, 255}, false, "You may find help on recording by clicking help from the sound recorder panel"},
});
// clang-format on

constexpr TextWindowDesign kDesign{
    .name = "Form3",
    .caption = "Help",
    .clientArea = {0, 0, 9900, 6735},
    .texts = kTexts,
    .closeButton = {8280, 6360, 1455, 255},
};

} // namespace

const TextWindowDesign& helpWindowDesign() {
    return kDesign;
}

} // namespace sylvane::help
