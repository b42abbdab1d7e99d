// The program's other windows (the recorder, its save dialog, the help and about windows), which
// close with the console in a fixed order. The windows made with the program are on the list from
// the start; one made later joins it when it is made. The closing sequence then closes each open
// one, as its close box would, so each runs its own closing.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace sylvane {

class WindowModel;
class Windows;

class SecondaryWindows {
  public:
    // The windows by name, in the order they close: the export window (which cancels a running
    // export), the save-recording dialog, the recording help, the about window, the recorder, the
    // help window.
    static constexpr std::array<std::string_view, 6> kClosingOrder = {
        "ExportSoundscape", "Form10", "Form11", "Form2", "Form8", "Form3"};

    // `windows` shows and closes them; `made` are those already made, each named in kClosingOrder.
    SecondaryWindows(Windows& windows, const std::vector<WindowModel*>& made);

    // A window of the list is made; its name must be one of kClosingOrder.
    void join(WindowModel& window);
    // A window of the list goes away before the program ends.
    void leave(WindowModel& window);
    // Closes every open window of the list in the closing order; one that is not open is skipped.
    void closeAll();

  private:
    Windows& windows_;
    std::vector<WindowModel*> joined_;
};

} // namespace sylvane
