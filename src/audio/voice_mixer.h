// The voice mixer: the program's own software mixer, run by the output device's audio thread.
//
// One voice per catalogue entry plays an immutable sample buffer at the mix rate, looping or once,
// with its own volume and pan. The user-interface thread never touches a voice directly: each
// command edits the state the interface thread wants that voice in (wanted_voice.h) and hands it
// over whole through a triple buffer of that voice (triple_buffer.h). At the start of every block
// the audio thread takes the latest wanted state of each voice that has a new one and makes the
// voice follow it. Nothing is queued, so nothing can be lost: however long the device stops asking
// for blocks, the next block starts from the last state the interface thread gave each voice. What
// the interface thread needs to know (is a voice sounding, where is it) comes back through atomics
// published after every block.
//
// Play semantics: play starts from the voice's current position; a voice that has played to its
// end starts again from zero; play on a sounding voice goes on without restarting or doubling (it
// only takes the new mode); stop keeps the position. Gain changes glide over kRampFrames so they
// never click; for the same reason a voice resumed in the middle of its buffer fades in, and stop
// fades out over kRampFrames before the voice halts (its position is where it fell silent). A
// voice started at the very beginning of its buffer starts at full gain: the file's own onset.
// Commands given between two blocks count by where they leave the voice: the block starts from the
// last wanted state, so several plays among them act as one, a play undone by a later stop or
// attach is skipped (not even the start of a fade-out is heard), and a voice that starts takes its
// latest volume and pan at once.
//
// A voice given a new buffer while it sounds crossfades into it rather than cutting: the old
// sound's next kSwapFrames, as the voice would have played them, are rendered into the voice's
// swap tail as the block takes the new buffer, and play on fading out while the new sound, played
// at once, fades in from its start; a voice not played again just fades out. The tail is the
// voice's own memory, so the old buffer is never read after that block and may go as any
// replaced buffer goes.
//
// A loop attached with a bed seed is a bed: played looping it never goes straight round but walks
// through its buffer in an order that keeps changing, and a mono bed is heard wide by two walks
// (bed_walk.h). Its position is where its first walk reads; stop and resume keep the walk where it
// was. Played once, a bed plays its buffer straight on from its position like any voice. Volume
// and pan apply to a bed's two channels as to any voice.
//
// Besides the voices, the mixer plays one stream source when it is given one (the recorder's
// playback): it is added after the capture tap has taken the block, so the tap hears the voices
// alone.
//
// The whole output, the tap's share and the stream's, passes last through the output fade
// (output_fade.h): pausing fades it to silence while every voice goes on underneath; and through
// the output level (output_level.h), which the sleep timer turns down.
//
// So that an idle program costs nothing, the output device may stop asking for blocks while the
// mixer is quiet: the last block had no voice sounding, or the fade held it at silence, and no
// play or resume has come since that block took its commands. When the device asks again it tells
// how many frames it did not ask for, and the next block first moves every sounding voice on by
// them, as if they had been rendered in the silence they would have been.
//
// The sum is clipped softly only above -1 dBFS (the kit's files peak below it, so one voice alone
// is never touched). The render path takes no lock, allocates nothing, does no I/O and no logging.
#pragma once

#include "audio/bed_walk.h"
#include "audio/capture_sink.h"
#include "audio/decibels.h"
#include "audio/output_fade.h"
#include "audio/output_level.h"
#include "audio/sample_buffer.h"
#include "audio/stream_source.h"
#include "audio/triple_buffer.h"
#include "audio/wanted_voice.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace sylvane::audio {

class VoiceMixer {
  public:
    static constexpr int kVoiceCount = 57;            // one per catalogue entry
    static constexpr int kRampFrames = 256;           // ≈ 5.8 ms at the mix rate
    static constexpr std::size_t kBlockFrames = 1024; // render works in blocks of at most this
    static constexpr int kSwapFrames = 1024;          // ≈ 23 ms: a new buffer's crossfade

    VoiceMixer();
    VoiceMixer(const VoiceMixer&) = delete;
    VoiceMixer& operator=(const VoiceMixer&) = delete;

    // --- Commands: user-interface thread only (the one writer of the wanted states). ----------
    // Each takes effect at the start of the next rendered block, however many come before it.
    // Each returns false, and changes nothing, when the voice index lies outside 0..kVoiceCount-1.

    // Gives the voice a buffer (nullptr takes it away): the voice stops, its position goes back to
    // zero. The buffer must stay alive, unchanged, until the voice has another buffer and a block
    // has been rendered since, or until no device renders the mixer any more. With a bed seed the
    // buffer is a bed, walked with that seed (a loop too short to walk plays straight round).
    bool attach(int voice, const SampleBuffer* buffer,
                std::optional<std::uint64_t> bedSeed = std::nullopt);
    bool playLooping(int voice);
    bool playOnce(int voice);
    bool stop(int voice);
    // Linear gains (see decibels.h for the program's units).
    bool setVolume(int voice, float gain);
    bool setPan(int voice, StereoGains pan);

    // The capture tap: nullptr for none. After replacing or removing a sink, keep the old one
    // alive until renderedBlocks() has moved on by two, or until no device renders the mixer.
    void setCaptureSink(CaptureSink* sink) { captureSink_.store(sink, std::memory_order_release); }
    // The stream source: nullptr for none. The same lifetime rule as for the capture sink.
    void setStreamSource(StreamSource* source) {
        streamSource_.store(source, std::memory_order_release);
    }

    // The output fade: any one thread. Paused, the output fades to silence over a second and
    // stays there; resumed, it fades back. No voice is touched.
    void pauseOutput() { fade_.pause(); }
    void resumeOutput() {
        fade_.resume();
        starts_.fetch_add(1, std::memory_order_release);
    }
    bool outputPaused() const { return fade_.paused(); }
    // The output level: any one thread. A linear gain from 0 to 1, glided to without a click.
    void setOutputLevel(float gain) { level_.set(gain); }

    // --- Idling: user-interface thread. ------------------------------------------------------
    // True while no block needs rendering for anything to be heard (see above). A play or a
    // resume makes it false until a block has taken it and found the output quiet again.
    bool quiet() const;
    // The device left this many frames unrendered; the next block begins by moving the sounding
    // voices on by them.
    void skipFrames(std::int64_t frames) { skip_.fetch_add(frames, std::memory_order_acq_rel); }

    // --- State: any thread. As of the end of the last rendered block. -------------------------
    bool isPlaying(int voice) const;
    std::int64_t position(int voice) const; // in frames from the buffer's start
    std::uint64_t renderedBlocks() const { return renderedBlocks_.load(std::memory_order_acquire); }

    // --- Rendering: the audio thread only (the one reader of the wanted states), or any one
    // thread while no device renders. No lock, allocation or I/O. Fills interleaved stereo frames.
    void render(std::span<float> interleavedStereo) noexcept;
    void render(std::span<std::int16_t> interleavedStereo) noexcept;

    // Only while no thread renders: silence every voice, drop every buffer and forget every
    // wanted state (volume back to 1, pan to the centre).
    void resetWhileSilent() noexcept;

  private:
    // How a voice's frames become left and right.
    enum Layout { Mono, Stereo };

    // Audio-thread state of one voice.
    struct Voice {
        const std::int16_t* samples = nullptr;
        std::int64_t frames = 0;
        int channels = 1;
        Layout layout = Mono;
        bool walked = false; // a bed: played looping, it walks
        BedWalk walk;
        std::int64_t position = 0;
        bool sounding = false;
        bool looping = false;
        bool stopping = false; // fading out towards a stop
        float volume = 1.0f;
        StereoGains pan;
        StereoGains gain; // applied now
        StereoGains step; // per frame while rampLeft > 0
        int rampLeft = 0;
        // The counts of the wanted state last followed.
        std::uint32_t attachCount = 0;
        std::uint32_t playCount = 0;
    };

    // The old sound of a voice that took a new buffer while sounding, with the fade-out
    // applied; its last tailLeft_ frames are still to be heard. No initialiser, so its pages
    // are not touched before a swap needs them.
    struct SwapTail {
        std::array<float, kSwapFrames> left;
        std::array<float, kSwapFrames> right;
    };

    // Interface thread: edits a voice's wanted state and hands it over.
    template <typename Edit>
    bool want(int voice, Edit edit);

    // Audio thread: the voices follow their latest wanted states.
    void takeWantedStates() noexcept;
    void follow(int index, const WantedVoice& wanted) noexcept;
    void takeBuffer(int index, const SampleBuffer* buffer,
                    std::optional<std::uint64_t> bedSeed) noexcept;
    // Renders a sounding voice's next kSwapFrames into its tail, faded out, before it changes
    // buffer; what was left of an earlier tail is kept in it.
    void keepTail(int index) noexcept;
    // Adds the tails still playing to the block's sums; whether any was.
    bool playTails(std::size_t frames) noexcept;
    void takeGains(Voice& voice, float volume, StereoGains pan) noexcept;
    void play(int index, bool looping) noexcept;
    static void skip(Voice& voice, std::int64_t frames) noexcept;
    void fadeOutToStop(Voice& voice) noexcept;
    void rampTo(Voice& voice, StereoGains target, int frames = kRampFrames) noexcept;
    static StereoGains targetOf(const Voice& voice) noexcept;
    // Add the voice's next frames into left and right.
    static void mixVoice(Voice& voice, std::size_t frames, float* left, float* right) noexcept;
    static void mixWalk(Voice& voice, std::size_t frames, float* left, float* right) noexcept;
    static void endRampedSpan(Voice& voice, std::int64_t count) noexcept;
    void clipInto(float* interleavedStereo, std::size_t frames) noexcept;
    void renderBlock(float* interleavedStereo, std::size_t frames) noexcept;
    bool publish() noexcept; // whether any voice sounds

    std::array<WantedVoice, kVoiceCount> wanted_{}; // the interface thread's own copies
    std::array<TripleBuffer<WantedVoice>, kVoiceCount> handover_{};
    // Goes up after every hand-over, so a block with nothing new reads one line, not 57 slots.
    alignas(64) std::atomic<std::uint32_t> handovers_{0};
    std::uint32_t handoversTaken_ = 0; // audio thread
    std::array<Voice, kVoiceCount> voices_{};
    std::array<SwapTail, kVoiceCount> tails_;
    // Frames of each voice's tail still to be heard; 0 when it has none.
    std::array<int, kVoiceCount> tailLeft_{};
    alignas(64) std::array<float, kBlockFrames> left_{};
    alignas(64) std::array<float, kBlockFrames> right_{};
    std::array<float, 2 * kBlockFrames> interleaved_{}; // for int16 output
    std::array<std::atomic<std::int64_t>, kVoiceCount> positions_{};
    std::array<std::atomic<bool>, kVoiceCount> playing_{};
    OutputFade fade_;
    OutputLevel level_;
    std::atomic<CaptureSink*> captureSink_{nullptr};
    std::atomic<StreamSource*> streamSource_{nullptr};
    std::atomic<std::uint64_t> renderedBlocks_{0};
    // Plays and resumes given (interface thread), and the count the last block had taken with,
    // shifted left by one, its lowest bit set when that block left the output quiet.
    std::atomic<std::uint32_t> starts_{0};
    std::atomic<std::uint64_t> quietAfter_{1};
    std::atomic<std::int64_t> skip_{0};
};

} // namespace sylvane::audio
