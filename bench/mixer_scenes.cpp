// The benchmark scene on our voice mixer and on OpenAL Soft's loopback device.
#include "mixer_scenes.h"

#include "audio/capture_tap.h"
#include "audio/catalogue_table.h"
#include "audio/decibels.h"
#include "audio/sample_buffer.h"
#include "audio/voice_mixer.h"
#include "audio/wave_loader.h"
#include "core/paths.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <cmath>
#include <cstdio>
#include <vector>

namespace sylvane::bench {

namespace {

using audio::kMixRate;
using Loop = std::shared_ptr<const audio::SampleBuffer>;

constexpr int kSecondsPerVoice = 10;

// Deterministic noise, different for every voice.
std::vector<std::int16_t> voiceSamples(int voice) {
    // One channel, so frames equal samples: 10 s at the mix rate, 441 000 of them at 44 100 Hz.
    std::vector<std::int16_t> samples(kSecondsPerVoice * kMixRate);
    // Multiplying by voice + 1 gives every voice its own starting state, and voice 0 a nonzero
    // one; the same voice always gets the same noise.
    std::uint32_t state = 0x9E3779B9u * (voice + 1);
    for (std::int16_t& sample : samples) {
        state = state * 1664525u + 1013904223u;
        // state >> 16 runs from 0 to 65535; divided by 8 that is 0 to 8191, and less 4096 it is
        // -4096 to 4095, an eighth of full scale. For example, 65535 gives 8191 - 4096 = 4095.
        sample = static_cast<std::int16_t>(static_cast<int>(state >> 16) / 8 - 4096);
    }
    return samples;
}

int volumeOf(int voice) {
    // Each voice is 0.4 dB quieter than the one before, wrapping every 50 voices: voice 3 gives
    // -120 (-1.2 dB), voice 49 gives -1960, and voice 50 is back to 0.
    return -40 * (voice % 50);
} // hundredths of a dB
int panOf(int voice) {
    // Voice 1 gives 877 - 3000 = -2123; voice 4 gives 3508 - 3000 = 508.
    return (voice * 877) % 6000 - 3000;
} // -3000 to 2999

class SylvaneScene final : public MixerScene {
  public:
    SylvaneScene(int voices, bool recording, Beds beds, const std::vector<Loop>& kit)
        : mixer_(std::make_unique<audio::VoiceMixer>()) {
        if (recording) {
            // The scene owns the tap; the mixer is only handed a raw pointer to it.
            tap_ = std::make_unique<audio::CaptureTap>();
            mixer_->setCaptureSink(tap_.get());
        }
        // The mixer keeps pointers to the loops in buffers_, so the vector must never reallocate.
        // Otherwise the buffers would move and leave the mixer pointing at freed memory.
        buffers_.reserve(voices);
        for (int v = 0; v < voices; ++v) {
            if (beds == Beds::Kit) {
                // Voices wrap round the loops, so voice v takes loop v % kit.size(); kit must not
                // be empty. kit_ holds a share of each loop so that it lives as long as the scene.
                kit_.push_back(kit[static_cast<std::size_t>(v) % kit.size()]);
                mixer_->attach(v, kit_.back().get(), v);
            } else {
                audio::SampleBuffer& loop =
                    buffers_.emplace_back(audio::SampleBuffer{1, voiceSamples(v)});
                if (beds != Beds::None) {
                    loop.joins = audio::joinMapOf(loop.samples.data(), loop.frames(), 1);
                    if (beds == Beds::Rated)
                        loop.joins.standing.assign(loop.joins.standing.size(), 1);
                    mixer_->attach(v, &loop, v);
                } else {
                    mixer_->attach(v, &loop);
                }
            }
            mixer_->setVolume(v, audio::volumeGain(volumeOf(v)));
            mixer_->setPan(v, audio::panGains(panOf(v)));
            // Every voice is already playing when the constructor returns, so the first render
            // mixes them all.
            mixer_->playLooping(v);
        }
    }
    void render(std::span<std::int16_t> out) override {
        mixer_->render(out);
        if (tap_) tap_->discardAll();
    }

  private:
    std::unique_ptr<audio::VoiceMixer> mixer_;
    std::unique_ptr<audio::CaptureTap> tap_;
    std::vector<audio::SampleBuffer> buffers_;
    std::vector<Loop> kit_;
};

// The kit's background loops in catalogue order, loaded as the engine loads them (with their join
// maps); empty, with a message, when one does not load.
std::vector<Loop> kitBeds(const std::filesystem::path& folder) {
    std::vector<Loop> beds;
    for (const audio::CatalogueEntry& entry : audio::catalogue()) {
        if (!audio::isBed(entry)) continue;
        audio::LoadedWave wave =
            audio::loadWave(programFile(folder, entry.file), audio::LoadAs::Loop);
        if (!wave.buffer) {
            std::fprintf(stderr, "%s\n", wave.error.c_str());
            // Returning on the first failure drops the loops already loaded, so a partial kit
            // never reaches a scene. A catalogue with no beds also gives an empty result, and then
            // no message is printed.
            return {};
        }
        beds.push_back(std::move(wave.buffer));
    }
    return beds;
}

class OpenAlScene final : public MixerScene {
  public:
    OpenAlScene(ALCdevice* device, ALCcontext* context, int voices, LPALCRENDERSAMPLESSOFT render)
        : device_(device), context_(context), render_(render) {
        sources_.resize(voices);
        buffers_.resize(voices);
        alGenSources(voices, sources_.data());
        alGenBuffers(voices, buffers_.data());
        for (int v = 0; v < voices; ++v) {
            const std::vector<std::int16_t> samples = voiceSamples(v);
            alBufferData(buffers_[v], AL_FORMAT_MONO16, samples.data(),
                         static_cast<ALsizei>(samples.size() * 2), kMixRate);
            const ALuint source = sources_[v];
            alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers_[v]));
            alSourcei(source, AL_LOOPING, AL_TRUE);
            alSourcef(source, AL_GAIN, audio::volumeGain(volumeOf(v)));
            // Panning as a direction on the listener's horizontal plane, no distance attenuation.
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
            // Pans from -3000 to 2999 become x from -0.3 to 0.3. z = -sqrt(1 - x²) keeps the
            // source at unit distance in front of the listener; pan 3000 would give x 0.3 and z of
            // about -0.954.
            const float x = panOf(v) / 10000.0f;
            alSource3f(source, AL_POSITION, x, 0.0f, -std::sqrt(1.0f - x * x));
            alSourcePlay(source);
        }
    }
    // Sources and buffers are deleted while their context is still current; only then is the
    // context released and destroyed, and the device closed.
    ~OpenAlScene() override {
        alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
        alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }
    void render(std::span<std::int16_t> out) override {
        // The count is in frames, two interleaved samples each: a 2048-sample block is 1024
        // frames.
        render_(device_, out.data(), static_cast<ALCsizei>(out.size() / 2));
    }

  private:
    ALCdevice* device_;
    ALCcontext* context_;
    LPALCRENDERSAMPLESSOFT render_;
    std::vector<ALuint> sources_;
    std::vector<ALuint> buffers_;
};

} // namespace

std::unique_ptr<MixerScene> makeSylvaneScene(int voices, bool recording, Beds beds,
                                             const std::filesystem::path& kitFolder) {
    std::vector<Loop> kit;
    if (beds == Beds::Kit) {
        kit = kitBeds(kitFolder);
        // An empty kit means a bed failed to load, or there were none, so there is no scene.
        if (kit.empty()) return nullptr;
    }
    return std::make_unique<SylvaneScene>(voices, recording, beds, kit);
}

std::unique_ptr<MixerScene> makeOpenAlScene(int voices) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        std::fputs("OpenAL Soft has no loopback device\n", stderr);
        return nullptr;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    ALCdevice* device = open(nullptr);
    if (!device) return nullptr;
    // The list asks for the mix rate, 16-bit stereo and no HRTF. It requests as many mono sources
    // as voices so that every voice can get one, and a 0 ends it.
    const ALCint attributes[] = {ALC_FREQUENCY,
                                 kMixRate,
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_MONO_SOURCES,
                                 voices,
                                 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        std::fputs("OpenAL Soft: no context on the loopback device\n", stderr);
        // The device is closed here because no scene will own it.
        alcCloseDevice(device);
        return nullptr;
    }
    // With no distance model only the direction set for each source changes its gains.
    alDistanceModel(AL_NONE);
    return std::make_unique<OpenAlScene>(device, context, voices, render);
}

} // namespace sylvane::bench
