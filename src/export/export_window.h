// The window "Export Soundscape" as a model: the length in minutes, the format, "Seamless loop",
// a progress bar of twenty segments with a line beneath it for the share done and the time left
// (or what became of the export), and the buttons "Export..." and "Cancel". It only builds, finds
// and shows progress; the exporter (soundscape_exporter.h) gives it its behaviour.
#pragma once

#include "core/button.h"
#include "core/check_box.h"
#include "core/combo_box.h"
#include "core/label.h"
#include "core/text_box.h"
#include "core/window_model.h"

#include <array>

namespace sylvane::exporting {

class ExportWindow : public WindowModel {
  public:
    static constexpr const char* kName = "ExportSoundscape";
    static constexpr const char* kCaption = "Export Soundscape";
    static constexpr int kSegments = 20;

    ExportWindow();

    TextBox& minutesBox() { return *minutes_; }
    ComboBox& formatBox() { return *format_; }
    CheckBox& seamlessBox() { return *seamless_; }
    Label& statusLine() { return *status_; }
    Button& exportButton() { return *export_; }
    Button& cancelButton() { return *cancel_; }
    Label& segment(int index) { return *segments_.at(static_cast<std::size_t>(index)); }

    // The bar filled to a share from 0 to 1.
    void showShare(double share);
    // How many segments are filled now.
    int filledSegments() const;

  private:
    TextBox* minutes_ = nullptr;
    ComboBox* format_ = nullptr;
    CheckBox* seamless_ = nullptr;
    Label* status_ = nullptr;
    Button* export_ = nullptr;
    Button* cancel_ = nullptr;
    std::array<Label*, kSegments> segments_{};
};

} // namespace sylvane::exporting
