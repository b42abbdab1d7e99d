// A capture device on a voice mixer that plays one sound looping into the offline output, wired as
// the program wires them, with the device's cache in a temporary folder of its own. Time passes by
// rendering the output and pumping the device after each step, as the device's owner does on its
// timer.
#pragma once

#include "audio/capture_device.h"
#include "audio/offline_output.h"
#include "audio/voice_mixer.h"
#include "support/temporary_folder.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

namespace sylvane::testing {

struct CaptureOnOfflineOutput {
    explicit CaptureOnOfflineOutput(audio::SampleBuffer sound) : loop(std::move(sound)) {
        openOutput();
        mixer.attach(0, &loop);
        mixer.playLooping(0);
    }

    void openOutput() { device = root->open(root->devices().front(), mixer).device; }

    // Renders milliseconds of output in steps of at most 100 ms, pumping the device after each.
    void pass(std::int64_t ms) {
        for (std::int64_t done = 0; done < ms; done += 100) {
            const std::int64_t step = std::min<std::int64_t>(100, ms - done);
            offline.renderTime(now, now + step);
            now += step;
            capture.pump();
        }
    }

    TemporaryFolder folder;
    audio::SampleBuffer loop;
    audio::VoiceMixer mixer;
    audio::OfflineOutput offline;
    std::unique_ptr<audio::AudioSystem> root = offline.factory()();
    std::unique_ptr<audio::OutputDevice> device;
    audio::CaptureDevice capture{mixer, folder.path() / "cache",
                                 [this] { return offline.isOpen(); }};
    std::int64_t now = 0;
};

} // namespace sylvane::testing
