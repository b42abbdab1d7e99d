/*
 * Checks the length, opens the writer and starts the render, then loops one second at a time. Each
 * second is rendered, then either held back or crossfaded for a seamless join, and written through
 * the limiter. After the loop, the limiter's final output is written and the writer renames the
 * file. On any early return, the writer's destructor removes its temporary file.
 */
#include "export/soundscape_export.h"

#include "export/seamless_join.h"
#include "export/sound_file_writer.h"
#include "export/true_peak_limiter.h"

#include <vector>

namespace sylvane::exporting {
namespace {

ExportOutcome failed(std::string why) {
    // The stop is added only when missing, so a message that already ends in one does not get two.
    if (!why.ends_with('.')) why += '.';
    return {ExportOutcome::Result::Failed, "The export failed: " + std::move(why)};
}

} // namespace

ExportOutcome exportSoundscape(const ExportRequest& request,
                               const std::filesystem::path& programFolder,
                               const SoundscapeRender::SetUp& setUp,
                               const std::function<void(const ExportProgress&)>& progress,
                               const std::atomic<bool>& cancel) {
    if (request.minutes < kFewestMinutes || request.minutes > kMostMinutes)
        return failed("the length must be from " + std::to_string(kFewestMinutes) + " to " +
                      std::to_string(kMostMinutes) + " minutes");
    SoundFileWriter writer;
    // Opened before the render starts, so an unwritable path fails before any sound is made.
    if (auto done = writer.open(request.file, request.format); !done) return failed(done.error());
    SoundscapeRender render(programFolder, request.seed, request.settingsFile,
                            request.ownSoundsFolder);
    if (auto done = render.start(setUp); !done) return failed(done.error());

    const std::int64_t fileSeconds = std::int64_t{request.minutes} * 60;
    // A seamless file is rendered for the join's length more; the first seconds go last.
    const std::int64_t joinSeconds = request.seamless ? SeamlessJoin::kJoinSeconds : 0;
    // For example, 60 minutes seamless gives 3600 + 10 = 3610 seconds. Seconds 0–9 are held.
    // Seconds 10–3599 are written plain. Seconds 3600–3609 are crossfaded into the held start and
    // written. That makes exactly 3600 seconds in the file.
    const std::int64_t inAll = fileSeconds + joinSeconds;
    SeamlessJoin join;
    TruePeakLimiter limiter;
    std::vector<float> second(2 * SoundscapeRender::kFramesPerSecond);
    for (std::int64_t done = 0; done < inAll; ++done) {
        // Checked only between seconds, so a cancel takes effect after at most one more second of
        // rendering.
        if (cancel.load(std::memory_order_relaxed))
            return {ExportOutcome::Result::Cancelled,
                    "The export was cancelled; no file was written."};
        render.renderSecond(second);
        if (done < joinSeconds) {
            join.hold(second);
        } else {
            if (done >= fileSeconds) join.crossfade(second);
            if (auto written = writer.write(limiter.push(second)); !written)
                return failed(written.error());
        }
        // Reports done + 1 out of inAll, counting held seconds too, so the bar reaches 1 on the
        // last second.
        if (progress) progress({done + 1, inAll});
    }
    // Written only after every second has been pushed, and before the file is closed.
    if (auto written = writer.write(limiter.finish()); !written) return failed(written.error());
    if (auto done = writer.finish(); !done) return failed(done.error());
    return {ExportOutcome::Result::Written, "Exported " + std::to_string(request.minutes) +
                                                " minute" + (request.minutes == 1 ? "" : "s") +
                                                " to \"" + request.file.string() + "\"."};
}

} // namespace sylvane::exporting
