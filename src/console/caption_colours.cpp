/*
 * Paints console controls by the marks they carry. paintText and paintBack set the fore or back
 * colour of every control that ControlLookup::paintedBy returns for their mark. followBank1 copies
 * the fore colour of one bank-1 caption row to every control marked as following bank 1.
 */
#include "console/caption_colours.h"

#include "core/button.h"
#include "core/control_row.h"
#include "core/check_box.h"
#include "core/label.h"
#include "core/slider.h"
#include "core/text_box.h"
#include "core/window_model.h"

namespace sylvane::console {

void paintText(ControlLookup& console, Colour text) {
    for (Control* control : console.paintedBy(kPaintedText))
        control->setForeColour(text);
}

void paintBack(ControlLookup& console, Colour back) {
    for (Control* control : console.paintedBy(kPaintedBack))
        control->setBackColour(back);
}

void followBank1(ControlLookup& console, int row) {
    const auto colour = console.get(Ctl::bank1Caption(row)).foreColour();
    for (Control* control : console.paintedBy(kFollowsBank1))
        control->setForeColour(colour);
}

} // namespace sylvane::console
