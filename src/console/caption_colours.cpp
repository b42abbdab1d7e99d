#include "console/caption_colours.h"

#include "console/console.h"

namespace sylvane::console {

void paintText(Console& console, Colour text) {
    for (Control* control : console.paintedBy(kPaintedText))
        control->setForeColour(text);
}

void paintBack(Console& console, Colour back) {
    for (Control* control : console.paintedBy(kPaintedBack))
        control->setBackColour(back);
}

void followBank1(Console& console, int row) {
    const auto colour = console.get(Ctl::bank1Caption(row)).foreColour();
    for (Control* control : console.paintedBy(kFollowsBank1))
        control->setForeColour(colour);
}

} // namespace sylvane::console
