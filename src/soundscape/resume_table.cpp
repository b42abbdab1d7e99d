// The rows of the resume order.
#include "soundscape/resume_table.h"

#include <array>

namespace sylvane::soundscape {
namespace {

// Rows are visited top to bottom, so when boxes 15 and 5 are both ticked, the picture of box 5 is
// the one left on show.
constexpr std::array<ResumeRow, 15> kResumeOrder{{
    {15, "\\thunder.gif"},
    {9, "\\sunsetboat.jpg"},
    {12, "\\colouredleaves.jpg"},
    {11, "\\oregonlake.jpg"},
    {10, "\\thunder.gif"},
    {14, "\\riverpool.jpg"},
    {6, "\\colouredleaves.jpg"},
    {7, "\\puddle.jpg"},
    {8, "\\lightning.jpg"},
    {1, "\\firepic.gif"},
    {2, "\\sunsetwood.jpg"},
    {3, "\\countrylane.jpg"},
    {4, "\\sunset.jpg"},
    {13, "\\raindrops.jpg"},
    {5, "\\englishsheep.jpg"},
}};

} // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const ResumeRow> resumeOrder() {
    return kResumeOrder;
}

} // namespace sylvane::soundscape
