#include "export/export_window.h"

#include "core/colour.h"
#include "export/export_format.h"
#include "export/soundscape_export.h"

#include <algorithm>
#include <cmath>

namespace sylvane::exporting {
namespace {

// Places in twips (15 to a pixel).
constexpr Rect kClientArea{0, 0, 4860, 2790};
constexpr int kMargin = 150;
constexpr int kBoxesLeft = 2100;
constexpr Rect kMinutesLabel{kMargin, 195, 1900, 255};
constexpr Rect kMinutesBox{kBoxesLeft, 150, 900, 315};
constexpr Rect kFormatLabel{kMargin, 615, 1900, 255};
constexpr Rect kFormatBox{kBoxesLeft, 570, 2610, 315};
constexpr Rect kSeamlessBox{kMargin, 1005, 4560, 285};
constexpr int kBarTop = 1455, kBarHeight = 240, kSegmentStep = 228, kSegmentWidth = 210;
constexpr Rect kStatusLine{kMargin, 1785, 4560, 255};
constexpr Rect kExportButton{1830, 2220, 1350, 405};
constexpr Rect kCancelButton{3360, 2220, 1350, 405};

const Colour kEmptySegment = hexColour("#D4D0C8");
const Colour kFilledSegment = hexColour("#2F6FB0");

} // namespace

ExportWindow::ExportWindow() : WindowModel(kName, kClientArea) {
    window().setCaption(kCaption);
    setFixedBorder(true);
    setOpening(WindowOpening::centred());
    make<Label>("MinutesLabel", kMinutesLabel).setCaption("Length in minutes:");
    minutes_ = &make<TextBox>("Minutes", kMinutesBox);
    minutes_->setText(std::to_string(kDefaultMinutes));
    minutes_->setAccessibleName("Length in minutes");
    minutes_->setToolTip("From " + std::to_string(kFewestMinutes) + " to " +
                         std::to_string(kMostMinutes) + " minutes");
    make<Label>("FormatLabel", kFormatLabel).setCaption("Format:");
    format_ = &make<ComboBox>("Format", kFormatBox);
    for (const auto& row : exportFormats())
        format_->addItem(std::string(row.caption));
    format_->setListIndex(0);
    format_->setAccessibleName("Format");
    seamless_ = &make<CheckBox>("Seamless", kSeamlessBox);
    seamless_->setCaption("Seamless loop");
    seamless_->setToolTip("The end flows into the start, so a player that repeats the file never "
                          "clicks");
    for (int i = 0; i < kSegments; ++i) {
        Label& segment =
            make<Label>("Progress(" + std::to_string(i) + ")",
                        Rect{kMargin + i * kSegmentStep, kBarTop, kSegmentWidth, kBarHeight});
        segment.setBackColour(kEmptySegment);
        segments_[static_cast<std::size_t>(i)] = &segment;
    }
    status_ = &make<Label>("Status", kStatusLine);
    status_->setAccessibleName("Export progress");
    export_ = &make<Button>("ExportButton", kExportButton);
    export_->setCaption("Export...");
    cancel_ = &make<Button>("CancelButton", kCancelButton);
    cancel_->setCaption("Cancel");
    setInitialFocus(export_);
}

void ExportWindow::showShare(double share) {
    const int filled = static_cast<int>(std::floor(std::clamp(share, 0.0, 1.0) * kSegments));
    for (int i = 0; i < kSegments; ++i)
        segment(i).setBackColour(i < filled ? kFilledSegment : kEmptySegment);
}

int ExportWindow::filledSegments() const {
    int filled = 0;
    for (const Label* segment : segments_)
        filled += segment->backColour() == kFilledSegment ? 1 : 0;
    return filled;
}

} // namespace sylvane::exporting
