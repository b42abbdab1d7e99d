// The voice mixer while nothing renders it (a suspended sink, a device being switched, a slow
// machine): however many commands the interface thread gives meanwhile, the blocks rendered
// afterwards sound every voice in the state it was given last - playing or stopped, looping or
// once, at its last volume and pan - by the usual play, stop and attach rules.
#include "audio/voice_mixer.h"
#include "audio_fixtures.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace sylvane::audio {
namespace {

using testing::codeOf;
using testing::positionCoded;

// Before the stall the mixer renders kFirstStretch frames, the voices that are to be stopped get
// their stop, and it renders kSecondStretch more.
constexpr std::int64_t kFirstStretch = 3000;
constexpr std::int64_t kSecondStretch = 1000;
constexpr int kCommandsDuringStall = 10000;
constexpr std::int64_t kAfter = 2048; // frames rendered once the stall is over
constexpr std::int64_t kAttachedFrames = 1500;

// Where a voice stands when the stall begins.
enum class Before {
    Looping,      // played looping from the start: at 4000
    Stopped,      // played looping, stopped after the first stretch: silent at 3256
    OnceFinished, // played once from the start, shorter than the first stretch: at its end
};
// The last commands the voice gets during the stall, after its volume and pan.
enum class Last { PlayLooping, PlayOnce, Stop, AttachThenPlayLooping, PlayLoopingThenAttach };

struct Case {
    const char* name;
    Before before;
    Last last;
    std::int64_t bufferFrames;
    // After kAfter frames: the published state, and what the voice sounds from the end of the
    // gain ramps on: its buffer from `heardFrom` (-1: nothing), looping round or ending there.
    bool playing;
    std::int64_t position;
    std::int64_t heardFrom;
    bool heardLooping;
};

const std::vector<Case>& cases() {
    using enum Before;
    using enum Last;
    static const std::vector<Case> table{
        {"a loop goes on where it was", Looping, PlayLooping, 9000, true, 6048, 4000, true},
        {"a stopped loop resumes where it stopped", Stopped, PlayLooping, 9000, true, 5304, 3256,
         true},
        {"a finished one-shot starts again from zero", OnceFinished, PlayOnce, 2500, true, 2048, 0,
         false},
        {"a loop told to stop fades out and keeps its place", Looping, Stop, 9000, false, 4256, -1,
         false},
        {"play once on a loop lets it end at its end", Looping, PlayOnce, 4500, false, 4500, 4000,
         false},
        {"attach then play starts the new buffer from zero", Looping, AttachThenPlayLooping, 9000,
         true, kAfter % kAttachedFrames, 0, true},
        {"play then attach leaves the voice stopped at zero", Looping, PlayLoopingThenAttach, 9000,
         false, 0, -1, false},
    };
    return table;
}

const Case& caseOf(int voice) {
    return cases()[voice % cases().size()];
}
int lastVolumeOf(int voice) {
    return -3000 - 17 * voice; // quiet enough that the sum never reaches the soft clip
}
int lastPanOf(int voice) {
    return (voice * 613) % 4000 - 2000;
}

void render(VoiceMixer& mixer, std::int64_t frames, std::vector<float>* out = nullptr) {
    std::vector<float> block(2 * frames);
    mixer.render(std::span<float>(block));
    if (out) *out = std::move(block);
}

// Mixed commands to every voice, as a busy console gives them: loud volumes, wide pans, plays of
// both kinds and stops, in an order drawn from a fixed seed.
void sendMixedCommands(VoiceMixer& mixer, int count) {
    std::uint32_t state = 12345;
    for (int i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        const int voice = static_cast<int>((state >> 8) % VoiceMixer::kVoiceCount);
        switch ((state >> 20) % 5) {
        case 0:
            mixer.setVolume(voice, volumeGain(-static_cast<int>(state % 600)));
            break;
        case 1:
            mixer.setPan(voice, panGains(static_cast<int>(state % 10000) - 5000));
            break;
        case 2:
            mixer.playLooping(voice);
            break;
        case 3:
            mixer.playOnce(voice);
            break;
        case 4:
            mixer.stop(voice);
            break;
        }
    }
}

TEST(VoiceMixerStall, EveryVoiceEndsInTheStateItWasGivenLast) {
    std::vector<SampleBuffer> buffers;
    for (int v = 0; v < VoiceMixer::kVoiceCount; ++v)
        buffers.push_back(positionCoded(caseOf(v).bufferFrames));
    const SampleBuffer attached = positionCoded(kAttachedFrames);

    VoiceMixer mixer;
    for (int v = 0; v < VoiceMixer::kVoiceCount; ++v) {
        mixer.attach(v, &buffers[v]);
        mixer.setVolume(v, volumeGain(-3000));
        if (caseOf(v).before == Before::OnceFinished) {
            mixer.playOnce(v);
        } else {
            mixer.playLooping(v);
        }
    }
    render(mixer, kFirstStretch);
    for (int v = 0; v < VoiceMixer::kVoiceCount; ++v) {
        if (caseOf(v).before == Before::Stopped) mixer.stop(v);
    }
    render(mixer, kSecondStretch);

    // The stall: nothing renders while the commands keep coming.
    sendMixedCommands(mixer, kCommandsDuringStall);
    for (int v = 0; v < VoiceMixer::kVoiceCount; ++v) {
        mixer.setVolume(v, volumeGain(lastVolumeOf(v)));
        mixer.setPan(v, panGains(lastPanOf(v)));
        switch (caseOf(v).last) {
        case Last::PlayLooping:
            mixer.playLooping(v);
            break;
        case Last::PlayOnce:
            mixer.playOnce(v);
            break;
        case Last::Stop:
            mixer.stop(v);
            break;
        case Last::AttachThenPlayLooping:
            mixer.attach(v, &attached);
            mixer.playLooping(v);
            break;
        case Last::PlayLoopingThenAttach:
            mixer.playLooping(v);
            mixer.attach(v, &buffers[v]);
            break;
        }
    }

    std::vector<float> out;
    render(mixer, kAfter, &out);

    for (int v = 0; v < VoiceMixer::kVoiceCount; ++v) {
        const Case& c = caseOf(v);
        const std::string where = "voice " + std::to_string(v) + ": " + c.name;
        EXPECT_EQ(mixer.isPlaying(v), c.playing) << where;
        EXPECT_EQ(mixer.position(v), c.position) << where;
    }
    // Every voice at its last volume and pan, from the end of the longest ramp on: a voice given
    // a new buffer while it sounded crossfades into it.
    for (std::int64_t k = VoiceMixer::kSwapFrames; k < kAfter; ++k) {
        double left = 0.0;
        double right = 0.0;
        for (int v = 0; v < VoiceMixer::kVoiceCount; ++v) {
            const Case& c = caseOf(v);
            if (c.heardFrom < 0) continue;
            const std::int64_t frames =
                c.last == Last::AttachThenPlayLooping ? kAttachedFrames : c.bufferFrames;
            std::int64_t at = c.heardFrom + k;
            if (c.heardLooping) at %= frames;
            if (at >= frames) continue;
            const float volume = volumeGain(lastVolumeOf(v));
            const StereoGains pan = panGains(lastPanOf(v));
            left += volume * pan.left * codeOf(at) / 32768.0;
            right += volume * pan.right * codeOf(at) / 32768.0;
        }
        ASSERT_NEAR(out[2 * k], left, 1e-5) << "frame " << k;
        ASSERT_NEAR(out[2 * k + 1], right, 1e-5) << "frame " << k;
    }
}

} // namespace
} // namespace sylvane::audio
