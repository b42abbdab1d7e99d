// An engine on the offline output, with virtual time rendering it as it passes, and a folder of
// its own for the fixture catalogue: what the engine's tests and those of pausing and sleeping
// drive, listening to what the output rendered.
#pragma once

#include "audio/engine.h"
#include "audio/offline_output.h"
#include "audio_fixtures.h"
#include "core/clock.h"
#include "core/timer_queue.h"
#include "core/virtual_time.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace sylvane::audio::testing {

struct EngineRig {
    explicit EngineRig(std::vector<std::string> devices = {"Offline output", "Second output"})
        : offline(std::move(devices)), queue(clock), time(clock, queue), engine(offline.factory()) {
        time.onTimePassing = [this](std::int64_t from, std::int64_t to) {
            offline.renderTime(from, to);
        };
    }

    // Reads the device list, opens the device of line 0 and loads the catalogue from folder.
    EngineStatus start(const std::filesystem::path& folder) {
        engine.readDeviceList();
        EngineStatus status = engine.openDevice(1);
        if (status.ok) status = engine.loadCatalogue(folder);
        return status;
    }
    // The same with the whole fixture catalogue, written into the rig's own folder.
    EngineStatus startOnCatalogue() {
        writeCatalogue(catalogue.path());
        return start(catalogue.path());
    }

    // What a stretch of time rendered, interleaved stereo.
    const std::vector<float>& heard(std::int64_t ms) {
        offline.clearRendered();
        offline.keepRendered(true);
        time.advanceBy(ms);
        offline.keepRendered(false);
        return offline.rendered();
    }

    // The level of both channels at the end of a stretch of time, in dB of the files' level.
    std::pair<double, double> levelAfter(std::int64_t ms) {
        const auto& out = heard(ms);
        return {20 * std::log10(out[out.size() - 2] / kCatalogueLevel),
                20 * std::log10(out[out.size() - 1] / kCatalogueLevel)};
    }

    TempFolder catalogue; // first, so the files outlive the engine
    OfflineOutput offline;
    VirtualClock clock;
    TimerQueue queue;
    VirtualTime time;
    Engine engine;
};

} // namespace sylvane::audio::testing
