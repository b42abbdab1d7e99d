// The voice mixer: the program's own software mixer, run by the output device's audio thread.
//
// One voice per catalogue entry plays an immutable sample buffer at the mix rate, looping or once,
// with its own volume and pan. The user-interface thread never touches a voice directly: it sends
// commands through a preallocated single-producer single-consumer queue, and the audio thread
// applies them at the start of the next block it renders. What the interface thread needs to know
// (is a voice sounding, where is it) comes back through atomics published after every block.
//
// Play semantics: play starts from the voice's current position; a voice that has played to its
// end starts again from zero; play on a sounding voice goes on without restarting or doubling (it
// only takes the new mode); stop keeps the position. Gain changes glide over kRampFrames so they
// never click; for the same reason a voice resumed in the middle of its buffer fades in, and stop
// fades out over kRampFrames before the voice halts (its position is where it fell silent). A
// voice started at the very beginning of its buffer starts at full gain: the file's own onset.
//
// The sum is clipped softly only above -1 dBFS (the kit's files peak below it, so one voice alone
// is never touched). The render path takes no lock, allocates nothing, does no I/O and no logging.
#pragma once

#include "audio/capture_sink.h"
#include "audio/decibels.h"
#include "audio/sample_buffer.h"
#include "audio/spsc_queue.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>

namespace sylvane::audio {

class VoiceMixer {
  public:
    static constexpr int kVoiceCount = 57;            // one per catalogue entry
    static constexpr int kRampFrames = 256;           // ≈ 5.8 ms at the mix rate
    static constexpr std::size_t kBlockFrames = 1024; // render works in blocks of at most this
    static constexpr std::size_t kCommandCapacity = 4096;

    VoiceMixer();
    VoiceMixer(const VoiceMixer&) = delete;
    VoiceMixer& operator=(const VoiceMixer&) = delete;

    // --- Commands: user-interface thread only (the queue's one producer). ---------------------
    // Each takes effect at the start of the next rendered block. Each returns false, and nothing
    // is sent, when the voice index lies outside 0..kVoiceCount-1 or the queue is full (which
    // takes kCommandCapacity commands with no block rendered in between).

    // Gives the voice a buffer (nullptr takes it away): the voice stops, its position goes back to
    // zero. The buffer must stay alive, unchanged, until the voice has another buffer and a block
    // has been rendered since, or until no device renders the mixer any more.
    bool attach(int voice, const SampleBuffer* buffer);
    bool playLooping(int voice);
    bool playOnce(int voice);
    bool stop(int voice);
    // Linear gains (see decibels.h for the program's units).
    bool setVolume(int voice, float gain);
    bool setPan(int voice, StereoGains pan);

    // The capture tap: nullptr for none. After replacing or removing a sink, keep the old one
    // alive until renderedBlocks() has moved on by two, or until no device renders the mixer.
    void setCaptureSink(CaptureSink* sink) { captureSink_.store(sink, std::memory_order_release); }

    // --- State: any thread. As of the end of the last rendered block. -------------------------
    bool isPlaying(int voice) const;
    std::int64_t position(int voice) const; // in frames from the buffer's start
    std::uint64_t renderedBlocks() const { return renderedBlocks_.load(std::memory_order_acquire); }

    // --- Rendering: the audio thread only (the queue's one consumer), or any one thread while no
    // device renders. No lock, allocation or I/O. Fills interleaved stereo frames.
    void render(std::span<float> interleavedStereo) noexcept;
    void render(std::span<std::int16_t> interleavedStereo) noexcept;

    // Only while no thread renders: apply the queued commands without rendering (so a closed
    // device does not let the queue fill up), or silence every voice and drop every buffer.
    void applyCommandsWhileSilent() noexcept { applyCommands(); }
    void resetWhileSilent() noexcept;

  private:
    struct Command {
        enum class Kind : std::uint8_t { Attach, PlayLooping, PlayOnce, Stop, Volume, Pan };
        Kind kind = Kind::Stop;
        std::uint8_t voice = 0;
        float first = 0.0f;
        float second = 0.0f;
        const SampleBuffer* buffer = nullptr;
    };

    // Audio-thread state of one voice.
    struct Voice {
        const std::int16_t* samples = nullptr;
        std::int64_t frames = 0;
        int channels = 1;
        std::int64_t position = 0;
        bool sounding = false;
        bool looping = false;
        bool stopping = false; // fading out towards a stop
        float volume = 1.0f;
        StereoGains pan;
        StereoGains gain; // applied now
        StereoGains step; // per frame while rampLeft > 0
        int rampLeft = 0;
    };

    bool send(Command command);
    void applyCommands() noexcept;
    void apply(const Command& command) noexcept;
    void play(Voice& voice, bool looping) noexcept;
    void rampTo(Voice& voice, StereoGains target) noexcept;
    static StereoGains targetOf(const Voice& voice) noexcept;
    void mixVoice(Voice& voice, std::size_t frames) noexcept;
    void renderBlock(float* interleavedStereo, std::size_t frames) noexcept;
    void publish() noexcept;

    SpscQueue<Command, kCommandCapacity> commands_;
    std::array<Voice, kVoiceCount> voices_{};
    alignas(64) std::array<float, kBlockFrames> left_{};
    alignas(64) std::array<float, kBlockFrames> right_{};
    std::array<float, 2 * kBlockFrames> interleaved_{}; // for int16 output
    std::array<std::atomic<std::int64_t>, kVoiceCount> positions_{};
    std::array<std::atomic<bool>, kVoiceCount> playing_{};
    std::atomic<CaptureSink*> captureSink_{nullptr};
    std::atomic<std::uint64_t> renderedBlocks_{0};
};

} // namespace sylvane::audio
