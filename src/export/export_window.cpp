/*
 * Builds the export window from a static table of control rows and reaches controls through fixed
 * row positions. The progress bar is twenty labels whose back colour is its only record of how far
 * it is filled. The constructor builds the controls, fills the format list from the format table
 * and selects its first row. showShare repaints every segment, and filledSegments counts them back
 * by colour.
 */
#include "export/export_window.h"

#include "core/build_controls.h"
#include "core/colour.h"
#include "export/export_format.h"
#include "export/soundscape_export.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <stdexcept>
#include <string>

namespace sylvane::exporting {
namespace {

// Places in twips (15 to a pixel).
constexpr Rect kClientArea{0, 0, 4860, 2790};
constexpr int kMargin = 150;
constexpr int kBoxesLeft = 2100;
constexpr int kBarTop = 1455, kBarHeight = 240, kSegmentStep = 228, kSegmentWidth = 210;
constexpr std::string_view kEmptyHex = "#D4D0C8";
const Colour kEmptySegment = hexColour(kEmptyHex);
const Colour kFilledSegment = hexColour("#2F6FB0");

} // namespace

// The window's rows; the texts built from numbers live as long as the program.
const std::vector<ControlRow>& ExportWindow::rows() {
    // Built on the first call only.
    static const std::string defaultMinutes = std::to_string(kDefaultMinutes);
    static const std::string minutesTip = "From " + std::to_string(kFewestMinutes) + " to " +
                                          std::to_string(kMostMinutes) + " minutes";
    // Names "Progress(0)" to "Progress(19)", one per segment.
    static const std::array<std::string, ExportWindow::kSegments> segmentNames = [] {
        std::array<std::string, ExportWindow::kSegments> names;
        for (std::size_t i = 0; i < names.size(); ++i)
            names[i] = "Progress(" + std::to_string(i) + ")";
        return names;
    }();
    static const std::vector<ControlRow> table = [] {
        using Kind = Control::Kind;
        // clang-format off
        std::vector<ControlRow> made{
            {.kind = Kind::Label, .name = "MinutesLabel", .caption = "Length in minutes:",
             .place = {kMargin, 195, 1900, 255}},
            {.kind = Kind::TextBox, .name = "Minutes", .caption = defaultMinutes,
             .place = {kBoxesLeft, 150, 900, 315}, .toolTip = minutesTip,
             .accessibleName = "Length in minutes"},
            {.kind = Kind::Label, .name = "FormatLabel", .caption = "Format:",
             .place = {kMargin, 615, 1900, 255}},
            {.kind = Kind::ComboBox, .name = "Format", .place = {kBoxesLeft, 570, 2610, 315},
             .accessibleName = "Format"},
            {.kind = Kind::CheckBox, .name = "Seamless", .caption = "Seamless loop",
             .place = {kMargin, 1005, 4560, 285},
             .toolTip = "The end flows into the start, so a player that repeats the file never clicks"},
        };
        // Segments start at row 5, as kFirstSegment expects. Segment i starts at 150 + 228·i twips
        // and is 210 wide, leaving an 18-twip gap. Segment 19 spans 4482 to 4692, inside the
        // 4860-wide client area.
        for (int i = 0; i < ExportWindow::kSegments; ++i)
            made.push_back({.kind = Kind::Label, .name = segmentNames[static_cast<std::size_t>(i)],
                            .place = {kMargin + i * kSegmentStep, kBarTop, kSegmentWidth, kBarHeight},
                            .back = kEmptyHex});
        // Must come right after the segments: kStatusLine is row 5 + 20 = 25, and the buttons are
        // rows 26 and 27.
        made.push_back({.kind = Kind::Label, .name = "Status", .place = {kMargin, 1785, 4560, 255},
                        .accessibleName = "Export progress"});
        made.push_back({.kind = Kind::Button, .name = "ExportButton", .caption = "Export...",
                        .place = {1830, 2220, 1350, 405}});
        made.push_back({.kind = Kind::Button, .name = "CancelButton", .caption = "Cancel",
                        .place = {3360, 2220, 1350, 405}});
        // clang-format on
        return made;
    }();
    return table;
}

ExportWindow::ExportWindow() : WindowModel(kName, kClientArea) {
    applyWindowDesign(*this, {.caption = kCaption, .opening = WindowOpening::centred()});
    // In builds without NDEBUG, every typed handle is checked with handleFits against the table
    // before any control is built from it.
    assert(handleFits(rows(), kMinutesBox) && handleFits(rows(), kFormatBox) &&
           handleFits(rows(), kSeamlessBox) && handleFits(rows(), kStatusLine) &&
           handleFits(rows(), kExportButton) && handleFits(rows(), kCancelButton));
    controls_ = buildControls(*this, rows());
    // Items are added in table order, so a list index is also an index into exportFormats(). Index
    // 0 selects the first row.
    for (const auto& row : exportFormats())
        formatBox().addItem(std::string(row.caption));
    formatBox().setListIndex(0);
    setInitialFocus(&exportButton());
}

Label& ExportWindow::segment(int index) {
    // Bounds-checked, unlike the other getters, because the index is computed.
    if (index < 0 || index >= kSegments) throw std::out_of_range("no progress segment");
    return controlAt(controls_, RowHandle<Label>{kFirstSegment + index});
}

void ExportWindow::showShare(double share) {
    // The share is clamped to 0..1, times 20, then floored. For example, 0.57 gives 11.4, so 11
    // segments are filled. Only a full share fills all 20.
    const int filled = static_cast<int>(std::floor(std::clamp(share, 0.0, 1.0) * kSegments));
    for (int i = 0; i < kSegments; ++i)
        segment(i).setBackColour(i < filled ? kFilledSegment : kEmptySegment);
}

int ExportWindow::filledSegments() const {
    // Reads controls_ directly because get() is not const. Its result depends on the segments
    // sitting together from kFirstSegment.
    const auto first = controls_.begin() + kFirstSegment;
    return static_cast<int>(std::count_if(first, first + kSegments, [](const Control* segment) {
        return segment->backColour() == kFilledSegment;
    }));
}

} // namespace sylvane::exporting
