#include "views/view_passes_table.h"

#include <array>

namespace sylvane::views {
namespace {

using enum Action;

constexpr ViewStep one(Action action, std::string_view name) {
    return {action, named(name)};
}
constexpr ViewStep run(Action action, ControlFamily members, int first, int last) {
    return {action, family(members, first, last)};
}
using enum ControlFamily;

// clang-format off
constexpr std::array kHide = std::to_array<ViewStep>({
    one(Hide, "Command3"), one(Hide, "Command1"), one(Hide, "dynamic"),
    run(Hide, Bank2Captions, 0, 19),
    run(Hide, Commands, 4, 16),           // the preset panel, "Mute" among them
    run(Hide, Bank2Sliders, 0, 19),
    one(Hide, "Command23"), one(Hide, "Command24"), one(Hide, "Command12"), one(Hide, "Command22"),
    one(Hide, "HScroll22"), one(Hide, "scrlVol"), one(Hide, "HScroll3"), one(Hide, "Line10"),
    {PictureToImage}, one(Hide, "Picture1"),
    run(Hide, Channels, 1, 15),
    one(Hide, "Label11"), one(Hide, "Label12"), one(Hide, "Text1"), one(Hide, "Label14"),
    one(Hide, "Command20"), one(Show, "Command21"), one(Enable, "Command21"),
    one(Hide, "Command2"),
    run(Hide, Bank1Captions, 0, 19),
    one(Disable, "Command2"),
    run(Hide, Bank1Sliders, 0, 18),
    one(Hide, "Label9"), one(Hide, "Label10"),
    one(Disable, "Command20"),
    run(Hide, Bank1Sliders, 19, 19),
    one(Show, "Image1"),
});

constexpr std::array kReturn = std::to_array<ViewStep>({
    one(Show, "Command3"), one(Show, "dynamic"), one(Show, "Command1"),
    run(Show, Commands, 4, 16),
    one(Show, "Command23"), one(Show, "Command24"), {ShowVolumeButton},
    one(Show, "scrlVol"), one(Show, "HScroll3"), one(Show, "Line10"),
    {PictureToImage}, one(Show, "Picture1"),
    run(Show, Channels, 1, 15),
    one(Show, "Line10"), one(Show, "Label11"), one(Show, "Label12"), one(Show, "Text1"),
    one(Show, "Label14"),
    one(Hide, "Command21"), one(Show, "Command20"), one(Show, "Command2"),
    run(Show, Bank1Captions, 0, 19),
    one(Hide, "Image1"),
    one(Enable, "Command2"),
    run(Show, Bank1Sliders, 0, 1), one(Show, "HScroll3"),
    run(Show, Bank1Sliders, 2, 18),
    one(Show, "Label9"), one(Show, "Label10"),
    one(Enable, "Command20"),
    run(Show, Bank1Sliders, 19, 19),
});
// clang-format on

} // namespace

std::span<const ViewStep> hidePass() {
    return kHide;
}
std::span<const ViewStep> returnPass() {
    return kReturn;
}

} // namespace sylvane::views
