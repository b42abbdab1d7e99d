// The about window: the program's emblem and who made it, white on a dark grey.
#include "console/design_images_table.h"
#include "help/help_windows_table.h"

#include <array>

namespace sylvane::help {
namespace {

constexpr int kLeft = 120;
// The credit lines end short of the "Close" button, which stands beside the last two.
constexpr int kCreditWidth = 2775;

// clang-format off
constexpr std::array kTexts = std::to_array<TextRow>({
    {{kLeft, 4080, 3900, 255},         false, "Designed and Programmed by:"},
    {{kLeft, 4320, kCreditWidth, 255}, false, "the Sylvane Lite team"},
    {{kLeft, 4560, kCreditWidth, 255}, false, "Pictures: the Sylvane Lite team"},
    {{kLeft, 4800, kCreditWidth, 255}, false, "Sylvane Lite team, 2026"},
    {{kLeft, 5040, kCreditWidth, 255}, false, "Sylvane Lite 3.0 for Linux"},
});
// clang-format on

constexpr TextWindowDesign kDesign{
    .name = "Form2",
    .caption = "Sylvane Lite V3.0",
    .clientArea = {0, 0, 4140, 5325},
    .back = "#404040",
    .textColour = "#FFFFFF",
    .opening = WindowOpening::at(5385, 3000),
    .texts = kTexts,
    .picture = PictureRow{"Image1", {120, 120, 3900, 3900}, console::kAboutPicture},
    .closeButton = {3000, 4800, 975, 375},
};

} // namespace

const TextWindowDesign& aboutWindowDesign() {
    return kDesign;
}

} // namespace sylvane::help
