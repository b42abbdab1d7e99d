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

#include <vector>

namespace sylvane::exporting {

class ExportWindow : public WindowModel {
  public:
    static constexpr const char* kName = "ExportSoundscape";
    static constexpr const char* kCaption = "Export Soundscape";
    static constexpr int kSegments = 20;

    ExportWindow();

    TextBox& minutesBox();
    ComboBox& formatBox();
    CheckBox& seamlessBox();
    Label& statusLine();
    Button& exportButton();
    Button& cancelButton();
    Label& segment(int index);

    // The bar filled to a share from 0 to 1.
    void showShare(double share);
    // How many segments are filled now.
    int filledSegments() const;

  private:
    std::vector<Control*> controls_; // in the order of the window's rows
};

} // namespace sylvane::exporting
