#include "colours/colour_groups_table.h"

#include <array>

namespace sylvane::colours {
namespace {

using enum ControlFamily;

// clang-format off
constexpr std::array kText = std::to_array<ControlRun>({
    family(Bank2Captions, 0, 19), // painted while hidden too
    family(Bank1Captions, 0, 19),
    named("Label2"), named("Label3"),   // "Random", "Background"
    named("Label9"), named("Label10"),  // "Rare", "Often"
    named("Label12"), named("Label14"), // "Time:", "Alarm:"
    named("dynamic"),
    family(Channels, 1, 15),
});

constexpr std::array kBack = std::to_array<ControlRun>({
    named("frmMain"), // the window; the captions' backgrounds are transparent over it
    family(Channels, 1, 15),
    named("dynamic"),
});
// clang-format on

} // namespace

std::span<const ControlRun> textColourGroup() {
    return kText;
}
std::span<const ControlRun> backColourGroup() {
    return kBack;
}

} // namespace sylvane::colours
