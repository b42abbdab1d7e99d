// The window "Export Soundscape" as a model: the length in minutes, the format, "Seamless loop",
// a progress bar of twenty segments with a line beneath it for the share done and the time left
// (or what became of the export), and the buttons "Export..." and "Cancel". It only builds, finds
// and shows progress; the exporter (soundscape_exporter.h) gives it its behaviour.
#pragma once

#include "core/button.h"
#include "core/check_box.h"
#include "core/combo_box.h"
#include "core/control_row.h"
#include "core/label.h"
#include "core/text_box.h"
#include "core/window_model.h"

#include <vector>

namespace sylvane::exporting {

class ExportWindow : public WindowModel {
  public:
    static constexpr const char* kName = "ExportSoundscape";
    static constexpr const char* kCaption = "Export Soundscape";
    static constexpr int kSegments = 20;

    ExportWindow();

    TextBox& minutesBox() { return get(kMinutesBox); }
    ComboBox& formatBox() { return get(kFormatBox); }
    CheckBox& seamlessBox() { return get(kSeamlessBox); }
    Label& statusLine() { return get(kStatusLine); }
    Button& exportButton() { return get(kExportButton); }
    Button& cancelButton() { return get(kCancelButton); }
    Label& segment(int index);

    // The bar filled to a share from 0 to 1.
    void showShare(double share);
    // How many segments are filled now.
    int filledSegments() const;

  private:
    // The rows before the bar, the bar's segments, then the rows after it.
    static constexpr RowHandle<TextBox> kMinutesBox{1};
    static constexpr RowHandle<ComboBox> kFormatBox{3};
    static constexpr RowHandle<CheckBox> kSeamlessBox{4};
    static constexpr int kFirstSegment = 5;
    static constexpr RowHandle<Label> kStatusLine{kFirstSegment + kSegments};
    static constexpr RowHandle<Button> kExportButton{kStatusLine.row + 1};
    static constexpr RowHandle<Button> kCancelButton{kStatusLine.row + 2};

    template <typename T>
    T& get(RowHandle<T> handle) {
        return controlAt(controls_, handle);
    }
    static const std::vector<ControlRow>& rows();

    std::vector<Control*> controls_; // in the order of rows()
};

} // namespace sylvane::exporting
