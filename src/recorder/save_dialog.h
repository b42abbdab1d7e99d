// The save-recording dialog "Save" (Form10): the user types a name and the capture device writes
// its recording into the music folder under that name with ".wav" added. The dialog reports what
// happened: the real path when a readable wave file was written (and, for a take the device had to
// end early, how many seconds it holds), otherwise what went wrong and the device's reason. Enter
// in the name box saves as the button does. After a save it closes; after a refused name or a
// failed write it stays open for another try.
#pragma once

#include "core/button.h"
#include "core/command_device.h"
#include "core/dialogs.h"
#include "core/label.h"
#include "core/text_box.h"
#include "core/window_model.h"
#include "core/windows.h"

#include <filesystem>
#include <string>

namespace sylvane::recorder {

class SaveDialog : public WindowModel {
  public:
    static constexpr const char* kMessageTitle = "Sylvane Lite";
    static constexpr const char* kSavedPrefix = "File Saved: ";

    // device may be null: then nothing can be saved, and the dialog says so.
    SaveDialog(Windows& windows, Dialogs& dialogs, CommandDevice* device,
               std::filesystem::path musicFolder);

    // Shows the dialog with an empty name; one that is open comes to the front as it is.
    void open();
    // The "Save" button.
    void save();

    Label& instruction() { return *instruction_; } // Label1
    TextBox& nameBox() { return *name_; }          // Text1, has the focus when the dialog opens
    Button& saveButton() { return *save_; }        // Command1 "Save"

  private:
    std::string cutShortNote();

    Windows& windows_;
    Dialogs& dialogs_;
    CommandDevice* device_;
    std::filesystem::path musicFolder_;
    Label* instruction_;
    TextBox* name_;
    Button* save_;
};

// The device's save command for a path, quoted so that any name comes through as it is.
std::string saveCommand(const std::filesystem::path& path);

} // namespace sylvane::recorder
