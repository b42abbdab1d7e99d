// One thread plays the user-interface thread and sends every kind of command, reading the
// published state, while another thread renders as the audio callback does. ThreadSanitizer
// reports any data race; the test checks that every voice ends as its last play or stop asked.
// Now and then the commanding thread also reads whether the mixer is quiet and tells it of frames
// a sleeping device left out, as the engine does.
#include "audio/voice_mixer.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace sylvane::audio {
namespace {

struct CountingSink final : CaptureSink {
    std::atomic<std::size_t> frames{0};
    void write(const float*, std::size_t count) noexcept override {
        frames.fetch_add(count, std::memory_order_relaxed);
    }
};

SampleBuffer tone(std::int64_t frames, int channels) {
    SampleBuffer buffer{channels, {}};
    for (std::int64_t i = 0; i < frames * channels; ++i)
        buffer.samples.push_back(static_cast<std::int16_t>((i * 37) % 20000 - 10000));
    return buffer;
}

TEST(MixerThreads, CommandsFromOneThreadWhileAnotherRenders) {
    const SampleBuffer mono = tone(5000, 1);
    const SampleBuffer stereo = tone(7000, 2);
    const SampleBuffer bed = tone(kMixRate + 500, 1); // long enough to walk, in short stretches
    VoiceMixer mixer;
    CountingSink sink;
    std::atomic<bool> done{false};

    std::thread audio([&] {
        std::vector<float> block(2 * 1024);
        while (!done.load(std::memory_order_acquire))
            mixer.render(std::span<float>(block));
        mixer.render(std::span<float>(block)); // takes the last commands
    });

    constexpr int kRounds = 200000;
    enum class LastPlayOrStop { None, Looping, Once, Stop };
    std::vector<LastPlayOrStop> last(VoiceMixer::kVoiceCount, LastPlayOrStop::None);
    std::int64_t positions = 0;
    for (int round = 0; round < kRounds; ++round) {
        const int voice = round % VoiceMixer::kVoiceCount;
        // Every fourth voice is a bed walking its loop.
        if (round < VoiceMixer::kVoiceCount)
            mixer.attach(voice,
                         voice % 4 == 0 ? &bed
                         : voice % 2    ? &stereo
                                        : &mono,
                         voice % 4 == 0 ? std::optional<std::uint64_t>{voice} : std::nullopt);
        switch (round % 5) {
        case 0:
            mixer.playLooping(voice);
            last[voice] = LastPlayOrStop::Looping;
            break;
        case 1:
            mixer.playOnce(voice);
            last[voice] = LastPlayOrStop::Once;
            break;
        case 2:
            mixer.stop(voice);
            last[voice] = LastPlayOrStop::Stop;
            break;
        case 3:
            mixer.setVolume(voice, volumeGain(-(round % 3000)));
            break;
        case 4:
            mixer.setPan(voice, panGains(round % 6000 - 3000));
            break;
        }
        if (round == kRounds / 2) mixer.setCaptureSink(&sink);
        if (round % 1000 == 0) {
            if ((round / 1000) % 2 == 0)
                mixer.pauseOutput();
            else
                mixer.resumeOutput();
        }
        if (round % 700 == 0) mixer.setOutputLevel(float(round % 7000) / 7000.0f); // sleep timer
        positions += mixer.position(voice) + (mixer.isPlaying(voice) ? 1 : 0);
        if (round % 777 == 0) {
            (void)mixer.quiet();
            mixer.skipFrames(round % 5000);
        }
    }
    const std::uint64_t blocksAtEnd = mixer.renderedBlocks();
    done.store(true, std::memory_order_release);
    audio.join();

    EXPECT_GT(mixer.renderedBlocks(), blocksAtEnd) << "rendered after the last command";
    // The last block is longer than a fade-out, and a loop never ends by itself.
    for (int voice = 0; voice < VoiceMixer::kVoiceCount; ++voice) {
        if (last[voice] == LastPlayOrStop::Looping || last[voice] == LastPlayOrStop::Stop) {
            EXPECT_EQ(mixer.isPlaying(voice), last[voice] == LastPlayOrStop::Looping)
                << "voice " << voice;
        }
    }
    EXPECT_GT(sink.frames.load(), 0u);
    EXPECT_GE(positions, 0);
    // The output was resumed last, and loops play: something is heard.
    EXPECT_FALSE(mixer.quiet());
}

} // namespace
} // namespace sylvane::audio
