// An export's progress on stderr: on a terminal, one bar redrawn in place with the share done and
// the time left; otherwise (a log, a pipe, CI) one line at each tenth.
#pragma once

#include "export/soundscape_export.h"

#include <chrono>
#include <ostream>

namespace sylvane::command_line {

class ProgressReport {
  public:
    ProgressReport(std::ostream& out, bool terminal);

    void update(const exporting::ExportProgress& progress);
    // Ends the bar's line, so what follows starts on a line of its own.
    void finish();

  private:
    std::ostream& out_;
    bool terminal_;
    int tenthsTold_ = 0;
    int lastPercent_ = -1;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace sylvane::command_line
