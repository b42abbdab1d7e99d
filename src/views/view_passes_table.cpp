/*
 * Holds the hide and return passes as compile-time tables and hands them out as spans. one() names
 * a single control as a run that starts and ends at that control's own index. run() covers a
 * family from a first member up to a last index. Steps with no controls, the picture handover and
 * the volume button, keep the empty ControlRun default. Steps run in table order, so moving an
 * entry changes when its control appears or disappears.
 */
#include "views/view_passes_table.h"

#include <array>

namespace sylvane::views {
namespace {

using enum Action;

// For example, one(Hide, Record) gives the run {Record, Record.index}, which covers Record alone.
constexpr ViewStep one(Action action, ControlId control) {
    return {action, {control, control.index}};
}
// Members first to last of the family of `first`.
constexpr ViewStep run(Action action, ControlId first, int last) {
    // For example, run(Hide, channel(1), 15) covers channels 1 through 15 of that family.
    return {action, {first, last}};
}
using namespace Ctl;

// clang-format off
constexpr std::array kHide = std::to_array<ViewStep>({
    one(Hide, Record), one(Hide, Exit), one(Hide, Dynamic),
    run(Hide, bank2Caption(0), 19),
    run(Hide, command(4), 16),            // the preset panel, "Mute" among them
    run(Hide, bank2Slider(0), 19),
    one(Hide, Bank1), one(Hide, Bank2), one(Hide, Mute), one(Hide, Loud),
    one(Hide, OverallVolume), one(Hide, BackgroundVolume), one(Hide, RandomVolume), one(Hide, Divider),
    {PictureToImage}, one(Hide, ScenePicture),
    run(Hide, channel(1), 15),
    one(Hide, Clock), one(Hide, TimeCaption), one(Hide, AlarmBox), one(Hide, AlarmCaption),
    one(Hide, Ctl::Hide), one(Show, Return), one(Enable, Return),
    one(Hide, ClearRandom),
    run(Hide, bank1Caption(0), 19),
    one(Disable, ClearRandom),
    run(Hide, bank1Slider(0), 18),
    one(Hide, Rare), one(Hide, Often),
    one(Disable, Ctl::Hide),
    run(Hide, bank1Slider(19), 19),
    one(Show, WholePicture),
});

// Mute and Loud are not shown by name here; ShowVolumeButton brings back only the one recorded at
// hide time. WholePicture is hidden again, and RandomVolume is shown between bank-1 sliders 1 and
// 2.
constexpr std::array kReturn = std::to_array<ViewStep>({
    one(Show, Record), one(Show, Dynamic), one(Show, Exit),
    run(Show, command(4), 16),
    one(Show, Bank1), one(Show, Bank2), {ShowVolumeButton},
    one(Show, BackgroundVolume), one(Show, RandomVolume), one(Show, Divider),
    {PictureToImage}, one(Show, ScenePicture),
    run(Show, channel(1), 15),
    one(Show, Divider), one(Show, Clock), one(Show, TimeCaption), one(Show, AlarmBox),
    one(Show, AlarmCaption),
    one(Hide, Return), one(Show, Ctl::Hide), one(Show, ClearRandom),
    run(Show, bank1Caption(0), 19),
    one(Hide, WholePicture),
    one(Enable, ClearRandom),
    run(Show, bank1Slider(0), 1), one(Show, RandomVolume),
    run(Show, bank1Slider(2), 18),
    one(Show, Rare), one(Show, Often),
    one(Enable, Ctl::Hide),
    run(Show, bank1Slider(19), 19),
});
// clang-format on

} // namespace

// The arrays live at namespace scope with static storage, so the returned spans stay valid for the
// whole run of the program.
std::span<const ViewStep> hidePass() {
    return kHide;
}
std::span<const ViewStep> returnPass() {
    return kReturn;
}

} // namespace sylvane::views
