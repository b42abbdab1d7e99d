// The rows of the design image table.
#include "console/design_images_table.h"

#include <array>

namespace sylvane::console {
namespace {

// The first two rows use the header's named constants, so the console and the about window load
// the same literals this table lists. The other six rows are the recorder buttons.
constexpr std::array<DesignImage, 8> kImages{{
    {kConsolePicture, "console Image1: a calm landscape stretched over the whole window"},
    {kAboutPicture, "about window Image1: the program's emblem, a square picture"},
    {"\\record.jpg", "recorder button Record: a red dot"},
    {"\\stop.jpg", "recorder button Stop: a square"},
    {"\\play.jpg", "recorder button Play: a triangle pointing right"},
    {"\\save.jpg", "recorder button Save: a floppy disk"},
    {"\\reset.jpg", "recorder button Reset: a circular arrow"},
    {"\\help.jpg", "recorder button Help: a question mark"},
}};

} // namespace

// The span views a static array, so it stays valid for the program's life.
std::span<const DesignImage> designImages() {
    return kImages;
}

} // namespace sylvane::console
