/*
 * Turns export progress into text. On a terminal it draws a 30-character bar, redrawn after a
 * carriage return whenever the whole percent changes, together with an estimate of the time left.
 * Anywhere else it writes one line for each completed tenth. finish() ends the bar's line only if
 * a bar was drawn.
 */
#include "command_line/progress_report.h"

#include <cstdio>
#include <string>

namespace sylvane::command_line {
namespace {

constexpr int kBarWidth = 30;

std::string minutesAndSeconds(double seconds) {
    // Rounds to the nearest second: 125.6 becomes 126, printed as "2:06".
    const auto whole = static_cast<long>(seconds + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

} // namespace

ProgressReport::ProgressReport(std::ostream& out, bool terminal) : out_(out), terminal_(terminal) {}

void ProgressReport::update(const exporting::ExportProgress& progress) {
    if (progress.secondsInAll <= 0) return;
    const double share = static_cast<double>(progress.secondsDone) / progress.secondsInAll;
    const int percent = static_cast<int>(share * 100);
    if (!terminal_) {
        // Catches up on tenths skipped by a large step: going from 5 % to 37 % prints the 10, 20
        // and 30 lines in turn.
        for (; tenthsTold_ < percent / 10; ++tenthsTold_)
            out_ << "sylvane-lite: " << (tenthsTold_ + 1) * 10 << " % exported" << std::endl;
        return;
    }
    if (percent == lastPercent_) return;
    lastPercent_ = percent;
    const double spent =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    const int filled = static_cast<int>(share * kBarWidth);
    out_ << "\r[" << std::string(filled, '#') << std::string(kBarWidth - filled, '-') << "] "
         << percent << " %";
    // Assumes an even rate: 30 s spent at a share of 0.25 gives 30 / 0.25 - 30 = 90 s, shown as
    // "1:30".
    if (share > 0) out_ << "  " << minutesAndSeconds(spent / share - spent) << " left ";
    out_ << std::flush;
}

void ProgressReport::finish() {
    if (terminal_ && lastPercent_ >= 0) out_ << "\n" << std::flush;
}

} // namespace sylvane::command_line
