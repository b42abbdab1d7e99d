// The recording help window: how to record, how to make a recording smaller, and what to do when
// a recording is quiet or will not play. The recorder takes the console's own sound directly, so
// the advice is about the console and about converting files with sox, a common tool on Linux.
#include "help/help_windows_table.h"

#include <array>

namespace sylvane::help {
namespace {

constexpr int kLeft = 240;
// Each text fits the room its label has in the program's font; the line after the advice on mono
// is a little wider for that.

// clang-format off
constexpr std::array kTexts = std::to_array<TextRow>({
    {{kLeft, 120, 2055, 255},  true,  "Recording Instructions"},
    {{kLeft, 360, 9615, 1095}, false, "The Sylvane sound recorder makes a .wav file of everything the console plays. You can burn "
                                      "the file onto an audio CD or attach it to an e-mail."},
    {{kLeft, 840, 9615, 1095}, false, "Click 'Record' to begin and the stop button when you are done. Click play to hear it first "
                                      "(muting the main console meanwhile helps), then save the sound file with the save button."},
    {{kLeft, 1320, 4455, 255}, true,  "Using compression take make your .wav smaller"},
    {{kLeft, 1560, 9855, 855}, false, "To send a recording by e-mail or put it on the web, make it smaller: convert it to a lower "
                                      "quality with a common tool such as sox, for example: sox big.wav -r 22000 small.wav"},
    {{kLeft, 2040, 4335, 255}, false, "The recorder in Sylvane saves at 44100Hz, 8-bit"},
    {{kLeft, 2280, 9735, 495}, false, "When you convert your file with sox, you have a choice of saving at:"},
    {{kLeft, 2640, 3495, 375}, false, "44100Hz, 22050Hz or 11025Hz"},
    {{kLeft, 2880, 3735, 255}, false, "Also you may save as a mono or stereo file."},
    {{kLeft, 3120, 9495, 495}, false, "The lowest rate gives the smallest file but the poorest quality; it is the one to choose "
                                      "for sending a .wav by e-mail."},
    {{kLeft, 3600, 7215, 255}, false, "Similarly, saving as mono results in a reduction in filesize. But the panning capabilities will be lost"},
    {{kLeft, 3840, 4215, 255}, false, "Experiment and see which combination suits your need."},
    {{kLeft, 4320, 3735, 255}, true,  "Troubleshooting Recording"},
    {{kLeft, 4560, 9495, 615}, false, "Play your recording back in the Sylvane sound recorder before you save it. If a saved file "
                                      "will not play, see the section on saved files below."},
    {{kLeft, 5040, 8055, 255}, true,  "If you cannot hear the playback or it is very quiet then:"},
    {{kLeft, 5280, 9375, 615}, false, "The recorder takes the console's own sound, so no recording input needs choosing. Check that "
                                      "the console is not muted, that the sounds you want are on and that the \"Random\" and "
                                      "\"Background\" volume sliders are not all the way left, then record again."},
    {{kLeft, 6000, 7215, 255}, true,  "Problems with playing your saved wav file."},
    {{kLeft, 6240, 9495, 735}, false, "If your newly recorded wav will not play, convert it with sox and play the new file."},
    {{kLeft, 6480, 5055, 255}, true,  "Where do I find sox?"},
    {{kLeft, 6720, 7095, 255}, false, "Install the package \"sox\" with your distribution's software manager."},
});

// A rule between the advice on file size and the troubleshooting.
constexpr std::array kLines = std::to_array<Rect>({
    {240, 4200, 9720 - 240, 0},
});
// clang-format on

constexpr TextWindowDesign kDesign{
    .name = "Form11",
    .clientArea = {0, 0, 9915, 7020},
    .back = "#E0E0E0",
    .texts = kTexts,
    .lines = kLines,
    .lineColour = "#000000",
    .closeButton = {8400, 6600, 1335, 255},
};

} // namespace

const TextWindowDesign& recordingHelpDesign() {
    return kDesign;
}

} // namespace sylvane::help
