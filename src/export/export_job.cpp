/*
 * Runs exportSoundscape on a worker thread with the job's own copies of the request, folder and
 * set-up. Progress goes out through two atomics, and the outcome is written under the mutex once,
 * as the worker's last step. Destruction raises the cancel flag before joining.
 */
#include "export/export_job.h"

#include <exception>

namespace sylvane::exporting {

ExportJob::ExportJob(ExportRequest request, std::filesystem::path programFolder,
                     SoundscapeRender::SetUp setUp)
    : worker_([this, request = std::move(request), folder = std::move(programFolder),
               setUp = std::move(setUp)] {
          ExportOutcome ended;
          try {
              ended = exportSoundscape(
                  request, folder, setUp,
                  [this](const ExportProgress& progress) {
                      inAll_.store(progress.secondsInAll);
                      done_.store(progress.secondsDone);
                  },
                  cancel_);
          } catch (const std::exception& error) {
              // An exception from the export becomes a Failed outcome, so none escapes the thread,
              // where it would call std::terminate.
              ended = {ExportOutcome::Result::Failed,
                       std::string("The export failed: ") + error.what() + "."};
          }
          // Set only after exportSoundscape has returned, so outcome() stays empty until the file
          // is renamed or removed.
          std::lock_guard guard(lock_);
          outcome_ = std::move(ended);
      }) {}

ExportJob::~ExportJob() {
    cancel();
    if (worker_.joinable()) worker_.join();
}

std::optional<ExportOutcome> ExportJob::outcome() const {
    std::lock_guard guard(lock_);
    return outcome_;
}

} // namespace sylvane::exporting
