// The recorder's two rings under ThreadSanitizer: a writer thread and a reader thread pass a
// counting sequence through a byte ring, which must come out whole and in order; and the capture
// device records, plays back and records again while another thread renders the mixer as the
// audio callback does.
#include "audio/byte_ring.h"
#include "audio/capture_device.h"
#include "audio/voice_mixer.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace sylvane::audio {
namespace {

// 4,000,000 bytes go through a 4096-byte ring in 700-byte writes and reads of up to 1000. The
// three sizes differ, so the ring's wraps fall at shifting offsets within both the writes and the
// reads.
TEST(CaptureThreads, ARingPassesEveryByteInOrderBetweenTwoThreads) {
    constexpr std::uint64_t kBytes = 4'000'000;
    ByteRing ring(4096);
    std::thread writer([&] {
        std::uint8_t chunk[700];
        for (std::uint64_t sent = 0; sent < kBytes;) {
            // The last chunk is short: 4,000,000 = 5714 × 700 + 200, so the final write offers 200
            // bytes.
            const std::size_t count = std::min<std::uint64_t>(sizeof chunk, kBytes - sent);
            for (std::size_t i = 0; i < count; ++i)
                chunk[i] = static_cast<std::uint8_t>((sent + i) % 251);
            std::size_t done = 0;
            // write can take fewer bytes than it is offered, or none while the ring is full, so
            // the writer spins until the whole chunk is in.
            while (done < count)
                done += ring.write(chunk + done, count - done);
            sent += count;
        }
    });
    std::uint64_t received = 0;
    std::uint64_t outOfOrder = 0;
    std::uint8_t chunk[1000];
    while (received < kBytes) {
        // read gives back how many bytes it copied, which may be zero while the ring is empty, so
        // this loop spins too.
        const std::size_t count = ring.read(chunk, sizeof chunk);
        for (std::size_t i = 0; i < count; ++i)
            outOfOrder += chunk[i] != (received + i) % 251;
        received += count;
    }
    writer.join();
    EXPECT_EQ(outOfOrder, 0u);
}

TEST(CaptureThreads, RecordingAndPlaybackWhileAnotherThreadRenders) {
    // 20000 mono frames of a sawtooth running from -10000 to 9999, so the recording has something
    // to capture.
    SampleBuffer tone{1, {}};
    for (int i = 0; i < 20000; ++i)
        tone.samples.push_back(static_cast<std::int16_t>((i * 37) % 20000 - 10000));
    VoiceMixer mixer;
    mixer.attach(0, &tone);
    mixer.playLooping(0);
    const auto cache =
        std::filesystem::temp_directory_path() / ("capture-race-" + std::to_string(getpid()));
    std::atomic<bool> done{false};
    {
        CaptureDevice capture(mixer, cache, [] { return true; });
        // This thread stands in for the audio callback, rendering as fast as it can until told to
        // stop.
        std::thread audio([&] {
            std::vector<float> block(2 * 1024);
            // The acquire pairs with the release store at the end of the scope, so the thread sees
            // the stop after everything done before it.
            while (!done.load(std::memory_order_acquire))
                mixer.render(std::span<float>(block));
        });
        // The test thread plays the interface thread, pumping the capture device about every 2 ms
        // while the other thread renders.
        const auto runFor = [&](int ms) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
            while (std::chrono::steady_clock::now() < end) {
                capture.pump();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        };
        capture.send("open new type waveaudio alias capture");
        for (int round = 0; round < 5; ++round) {
            capture.send("record capture");
            runFor(100);
            capture.send("stop capture");
            EXPECT_GT(capture.lengthBytes(), 0u);
            // The recorded length must always be an even number of bytes.
            EXPECT_EQ(capture.lengthBytes() % 2, 0u);
            capture.send("play capture from 0");
            runFor(50);
            capture.send("play capture from 0"); // a restart in the middle
            runFor(50);
        }
        // The capture is closed while rendering still runs; only then is the audio thread stopped
        // and joined.
        capture.send("close capture");
        done.store(true, std::memory_order_release);
        audio.join();
    }
    std::filesystem::remove_all(cache);
}

} // namespace
} // namespace sylvane::audio
