// One export on a worker thread of its own, so the console goes on playing and answering while
// it renders. The user-interface thread starts it, reads its progress, cancels it and takes its
// outcome; the worker touches nothing of the console (its program is its own, set up from a
// snapshot taken before it started).
#pragma once

#include "export/soundscape_export.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

namespace sylvane::exporting {

class ExportJob {
  public:
    // Starts at once.
    ExportJob(ExportRequest request, std::filesystem::path programFolder,
              SoundscapeRender::SetUp setUp);
    // Cancels an export still running and waits for its thread (at most about one second of
    // rendering), so nothing is left half-written.
    ~ExportJob();
    ExportJob(const ExportJob&) = delete;
    ExportJob& operator=(const ExportJob&) = delete;

    // --- User-interface thread. ---
    void cancel() { cancel_.store(true); }
    ExportProgress progress() const { return {done_.load(), inAll_.load()}; }
    // Once the export has ended: its outcome; nothing while it runs.
    std::optional<ExportOutcome> outcome() const;

  private:
    std::atomic<bool> cancel_{false};
    std::atomic<std::int64_t> done_{0};
    std::atomic<std::int64_t> inAll_{0};
    mutable std::mutex lock_;
    std::optional<ExportOutcome> outcome_;
    std::thread worker_; // last: it starts once everything above exists
};

} // namespace sylvane::exporting
