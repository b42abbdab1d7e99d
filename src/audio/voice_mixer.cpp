// The voice mixer's two halves: the wanted states the user-interface thread edits and hands over,
// and the render path of the audio thread, which makes each voice follow its latest wanted state.
// See voice_mixer.h for the semantics and the thread rules.
#include "audio/voice_mixer.h"

#include <algorithm>
#include <cmath>

namespace sylvane::audio {

namespace {

constexpr float kSampleScale = 1.0f / 32768.0f;
constexpr float kClipKnee = 0.89125094f; // -1 dBFS

// Identity up to the knee; above it a tanh curve with slope 1 at the knee that approaches full
// scale and never reaches it, so a sum that overshoots bends instead of cracking.
inline float softClip(float x) {
    const float magnitude = std::fabs(x);
    if (magnitude <= kClipKnee) return x;
    const float room = 1.0f - kClipKnee;
    return std::copysign(kClipKnee + room * std::tanh((magnitude - kClipKnee) / room), x);
}

// Adds count frames of a plain voice into the left and right sums. Gains are per unit of int16
// sample; while ramping they move by step each frame and are handed back where they ended. Layout
// is the voice's: 0 mono, 1 interleaved stereo.
template <int Layout, bool Ramping>
void mixSpan(const std::int16_t* __restrict source, std::size_t count, float* __restrict left,
             float* __restrict right, StereoGains& gain, StereoGains step) {
    float gainLeft = gain.left * kSampleScale;
    float gainRight = gain.right * kSampleScale;
    const float stepLeft = step.left * kSampleScale;
    const float stepRight = step.right * kSampleScale;
    for (std::size_t i = 0; i < count; ++i) {
        float sampleLeft;
        float sampleRight;
        if constexpr (Layout == 1) {
            sampleLeft = source[2 * i];
            sampleRight = source[2 * i + 1];
        } else {
            sampleLeft = sampleRight = source[i];
        }
        left[i] += sampleLeft * gainLeft;
        right[i] += sampleRight * gainRight;
        if constexpr (Ramping) {
            gainLeft += stepLeft;
            gainRight += stepRight;
        }
    }
    if constexpr (Ramping) gain = {gainLeft / kSampleScale, gainRight / kSampleScale};
}

using MixSpan = void (*)(const std::int16_t*, std::size_t, float*, float*, StereoGains&,
                         StereoGains);
// [layout][ramping]
constexpr MixSpan kMixSpans[2][2] = {{mixSpan<0, false>, mixSpan<0, true>},
                                     {mixSpan<1, false>, mixSpan<1, true>}};

// One read of a bed's span with its gains into each channel, per unit of int16 sample, at the
// span's start, and their change per frame.
struct WalkGains {
    const std::int16_t* source;
    float left;
    float right;
    float stepLeft;
    float stepRight;
};

// Adds count frames of one or two reads of a bed into the sums in one pass. Channels is the
// buffer's: a mono read goes to both channels at its gains, a stereo read channel by channel.
template <int Channels, int Reads, bool Ramping>
void mixWalkSpan(const WalkGains* reads, std::size_t count, float* __restrict left,
                 float* __restrict right) {
    const std::int16_t* __restrict first = reads[0].source;
    const std::int16_t* __restrict second = reads[Reads - 1].source;
    const WalkGains a = reads[0];
    const WalkGains b = reads[Reads - 1];
    // An int counter: its conversion to float vectorises, a size_t's does not.
    const int frames = static_cast<int>(count);
    for (int i = 0; i < frames; ++i) {
        // Ramping gains are worked out from the span's start, so they never drift.
        float aLeft = a.left, aRight = a.right, bLeft = b.left, bRight = b.right;
        if constexpr (Ramping) {
            const float frame = float(i);
            aLeft += frame * a.stepLeft;
            aRight += frame * a.stepRight;
            bLeft += frame * b.stepLeft;
            bRight += frame * b.stepRight;
        }
        const float firstLeft = first[Channels * i];
        const float firstRight = Channels == 2 ? float(first[Channels * i + 1]) : firstLeft;
        float sumLeft = firstLeft * aLeft;
        float sumRight = firstRight * aRight;
        if constexpr (Reads == 2) {
            const float secondLeft = second[Channels * i];
            const float secondRight = Channels == 2 ? float(second[Channels * i + 1]) : secondLeft;
            sumLeft += secondLeft * bLeft;
            sumRight += secondRight * bRight;
        }
        left[i] += sumLeft;
        right[i] += sumRight;
    }
}

// Adds count frames of one read of a bed that falls between frames or moves on at a rate of its
// own: each frame is interpolated between the frame the read is on (source) and the next (next:
// source's neighbour, or the buffer's first frame for a span of one frame at its end). The span
// goes in runs over which the read stays the same whole number of frames ahead of the output, so
// each run reads its two frames as plain consecutive samples and vectorises like the other spans;
// fraction is how far the read is on towards next, drift how much faster than one frame per frame
// it moves (both in 2^-32 frames), exactly as the walk counts them.
template <int Channels, bool Ramping>
void mixRatedSpan(const WalkGains& read, const std::int16_t* next, std::uint32_t fraction,
                  std::int32_t drift, std::size_t count, float* __restrict left,
                  float* __restrict right) {
    constexpr float kPerFraction = 1.0f / 4294967296.0f;
    constexpr std::int64_t kWhole = std::int64_t{1} << 32;
    const std::int16_t* source = read.source;
    const int frames = static_cast<int>(count);
    std::int64_t at = fraction;
    for (int done = 0; done < frames;) {
        int run = frames - done;
        if (drift > 0) run = std::min<std::int64_t>(run, (kWhole - 1 - at) / drift + 1);
        if (drift < 0) run = std::min<std::int64_t>(run, at / -std::int64_t{drift} + 1);
        const std::int16_t* __restrict a = source;
        const std::int16_t* __restrict b = next;
        const float from = float(at) * kPerFraction;
        const float slope = float(drift) * kPerFraction;
        float* __restrict intoLeft = left + done;
        float* __restrict intoRight = right + done;
        for (int i = 0; i < run; ++i) {
            float gainLeft = read.left, gainRight = read.right;
            if constexpr (Ramping) {
                const float frame = float(done + i);
                gainLeft += frame * read.stepLeft;
                gainRight += frame * read.stepRight;
            }
            const float weight = from + float(i) * slope;
            const float firstLeft = a[Channels * i];
            const float sampleLeft = firstLeft + weight * (float(b[Channels * i]) - firstLeft);
            float sampleRight = sampleLeft;
            if constexpr (Channels == 2) {
                const float firstRight = a[Channels * i + 1];
                sampleRight = firstRight + weight * (float(b[Channels * i + 1]) - firstRight);
            }
            intoLeft[i] += sampleLeft * gainLeft;
            intoRight[i] += sampleRight * gainRight;
        }
        // Where the run ends the read has crossed into the next frame (or back into the one
        // before).
        at += std::int64_t{run} * drift;
        const std::int64_t crossed = at >= kWhole ? 1 : (at < 0 ? -1 : 0);
        at -= crossed * kWhole;
        source += Channels * (run + crossed);
        next += Channels * (run + crossed);
        done += run;
    }
}

using MixRatedSpan = void (*)(const WalkGains&, const std::int16_t*, std::uint32_t, std::int32_t,
                              std::size_t, float*, float*);
// [channels - 1][ramping]
constexpr MixRatedSpan kMixRatedSpans[2][2] = {{mixRatedSpan<1, false>, mixRatedSpan<1, true>},
                                               {mixRatedSpan<2, false>, mixRatedSpan<2, true>}};

using MixWalkSpan = void (*)(const WalkGains*, std::size_t, float*, float*);
// [channels - 1][reads - 1][ramping]
constexpr MixWalkSpan kMixWalkSpans[2][2][2] = {
    {{mixWalkSpan<1, 1, false>, mixWalkSpan<1, 1, true>},
     {mixWalkSpan<1, 2, false>, mixWalkSpan<1, 2, true>}},
    {{mixWalkSpan<2, 1, false>, mixWalkSpan<2, 1, true>},
     {mixWalkSpan<2, 2, false>, mixWalkSpan<2, 2, true>}}};

} // namespace

static_assert(VoiceMixer::kBlockFrames <= OutputFade::kMaxBlockFrames,
              "the fade plans whole blocks");
static_assert(VoiceMixer::kBlockFrames <= OutputLevel::kMaxBlockFrames,
              "the level plans whole blocks");

VoiceMixer::VoiceMixer() = default;

// --- User-interface thread -----------------------------------------------------------------------

namespace {
bool validVoice(int voice) {
    return voice >= 0 && voice < VoiceMixer::kVoiceCount;
}
} // namespace

template <typename Edit>
bool VoiceMixer::want(int voice, Edit edit) {
    if (!validVoice(voice)) return false;
    WantedVoice& wanted = wanted_[voice];
    edit(wanted);
    handover_[voice].write(wanted);
    handovers_.fetch_add(1, std::memory_order_release);
    return true;
}

bool VoiceMixer::attach(int voice, const SampleBuffer* buffer,
                        std::optional<std::uint64_t> bedSeed) {
    return want(voice, [buffer, bedSeed](WantedVoice& wanted) {
        wanted.buffer = buffer;
        wanted.bedSeed = bedSeed;
        ++wanted.attachCount;
        wanted.playing = false; // attach stops the voice, whatever was wanted before
    });
}

// A play is counted as a start after its wanted state is handed over, so a block that has seen
// the count has seen the play.
bool VoiceMixer::playLooping(int voice) {
    const bool valid = want(voice, [](WantedVoice& wanted) {
        ++wanted.playCount;
        wanted.playing = wanted.looping = true;
    });
    if (valid) starts_.fetch_add(1, std::memory_order_release);
    return valid;
}

bool VoiceMixer::playOnce(int voice) {
    const bool valid = want(voice, [](WantedVoice& wanted) {
        ++wanted.playCount;
        wanted.playing = true;
        wanted.looping = false;
    });
    if (valid) starts_.fetch_add(1, std::memory_order_release);
    return valid;
}

bool VoiceMixer::stop(int voice) {
    return want(voice, [](WantedVoice& wanted) { wanted.playing = false; });
}

bool VoiceMixer::setVolume(int voice, float gain) {
    return want(voice, [gain](WantedVoice& wanted) { wanted.volume = gain; });
}

bool VoiceMixer::setPan(int voice, StereoGains pan) {
    return want(voice, [pan](WantedVoice& wanted) { wanted.pan = pan; });
}

bool VoiceMixer::isPlaying(int voice) const {
    return validVoice(voice) && playing_[voice].load(std::memory_order_acquire);
}

std::int64_t VoiceMixer::position(int voice) const {
    return validVoice(voice) ? positions_[voice].load(std::memory_order_acquire) : 0;
}

bool VoiceMixer::quiet() const {
    const std::uint64_t after = quietAfter_.load(std::memory_order_acquire);
    return (after & 1) != 0 && (after >> 1) == starts_.load(std::memory_order_acquire);
}

// --- Audio thread ------------------------------------------------------------------------------

// The count is read (acquire) before the slots and bumped (release) after each hand-over, so every
// hand-over it counts is seen by the scan; one that comes during the scan is seen by this scan or,
// having bumped the count past the value taken, by the next block's.
void VoiceMixer::takeWantedStates() noexcept {
    const std::uint32_t handovers = handovers_.load(std::memory_order_acquire);
    if (handovers == handoversTaken_) return;
    handoversTaken_ = handovers;
    for (int i = 0; i < kVoiceCount; ++i) {
        if (const WantedVoice* wanted = handover_[i].takeLatest()) follow(i, *wanted);
    }
}

// Brings a voice to a wanted state as the commands that led to it would have, one after another:
// the attach they held, then the gains (so a voice that starts takes them at once), then the last
// play or stop. A play acts only when one came since the last state followed and the voice is
// still wanted playing: a play later undone by a stop or an attach is skipped.
void VoiceMixer::follow(int index, const WantedVoice& wanted) noexcept {
    Voice& voice = voices_[index];
    if (wanted.attachCount != voice.attachCount) {
        voice.attachCount = wanted.attachCount;
        takeBuffer(index, wanted.buffer, wanted.bedSeed);
    }
    if (wanted.volume != voice.volume || wanted.pan.left != voice.pan.left ||
        wanted.pan.right != voice.pan.right)
        takeGains(voice, wanted.volume, wanted.pan);
    const bool playCame = wanted.playCount != voice.playCount;
    voice.playCount = wanted.playCount;
    if (!wanted.playing) {
        fadeOutToStop(voice);
    } else if (playCame) {
        play(index, wanted.looping);
    }
}

StereoGains VoiceMixer::targetOf(const Voice& voice) noexcept {
    if (voice.stopping) return {0.0f, 0.0f};
    return {voice.volume * voice.pan.left, voice.volume * voice.pan.right};
}

void VoiceMixer::rampTo(Voice& voice, StereoGains target, int frames) noexcept {
    voice.step = {(target.left - voice.gain.left) / static_cast<float>(frames),
                  (target.right - voice.gain.right) / static_cast<float>(frames)};
    voice.rampLeft = frames;
}

void VoiceMixer::play(int index, bool looping) noexcept {
    Voice& voice = voices_[index];
    if (voice.samples == nullptr || voice.frames == 0) return;
    voice.looping = looping;
    if (voice.sounding) {
        if (voice.stopping) {
            voice.stopping = false;
            rampTo(voice, targetOf(voice));
        }
        return;
    }
    if (voice.position >= voice.frames) voice.position = 0;
    // After playing straight on once, a bed walks on from where that left it.
    if (voice.walked && looping && voice.walk.position() != voice.position)
        voice.walk.moveTo(voice.position);
    voice.sounding = true;
    voice.rampLeft = 0;
    voice.gain = targetOf(voice);
    if (tailLeft_[index] > 0) { // the old sound is fading out: fade in across it
        voice.gain = {0.0f, 0.0f};
        rampTo(voice, targetOf(voice), kSwapFrames);
    } else if (voice.position > 0) { // resumed mid-buffer: fade in rather than click
        voice.gain = {0.0f, 0.0f};
        rampTo(voice, targetOf(voice));
    }
}

void VoiceMixer::keepTail(int index) noexcept {
    Voice& voice = voices_[index];
    SwapTail& tail = tails_[index];
    // What is left of an earlier tail, already faded, moves to the front.
    const int earlier = tailLeft_[index];
    std::copy_n(tail.left.end() - earlier, earlier, tail.left.begin());
    std::copy_n(tail.right.end() - earlier, earlier, tail.right.begin());
    std::fill(tail.left.begin() + earlier, tail.left.end(), 0.0f);
    std::fill(tail.right.begin() + earlier, tail.right.end(), 0.0f);
    std::array<float, kSwapFrames> left{};
    std::array<float, kSwapFrames> right{};
    mixVoice(voice, kSwapFrames, left.data(), right.data());
    // Falling as the new sound's gain rises, so the two always sum to one.
    for (int i = 0; i < kSwapFrames; ++i) {
        const float share = 1.0f - static_cast<float>(i) / kSwapFrames;
        tail.left[i] += left[i] * share;
        tail.right[i] += right[i] * share;
    }
    tailLeft_[index] = kSwapFrames;
}

bool VoiceMixer::playTails(std::size_t frames) noexcept {
    bool any = false;
    for (int i = 0; i < kVoiceCount; ++i) {
        const int left = tailLeft_[i];
        if (left == 0) continue;
        const int count = std::min(left, static_cast<int>(frames));
        const int from = kSwapFrames - left;
        for (int f = 0; f < count; ++f) {
            left_[f] += tails_[i].left[from + f];
            right_[f] += tails_[i].right[from + f];
        }
        tailLeft_[i] = left - count;
        any = true;
    }
    return any;
}

void VoiceMixer::takeBuffer(int index, const SampleBuffer* buffer,
                            std::optional<std::uint64_t> bedSeed) noexcept {
    Voice& voice = voices_[index];
    if (voice.sounding) keepTail(index);
    voice.samples = buffer ? buffer->samples.data() : nullptr;
    voice.frames = buffer ? buffer->frames() : 0;
    voice.channels = buffer ? std::clamp(buffer->channels, 1, 2) : 1;
    voice.layout = voice.channels == 2 ? Stereo : Mono;
    voice.walked = buffer && bedSeed && voice.walk.begin(*buffer, *bedSeed, true);
    voice.position = 0;
    voice.sounding = voice.stopping = false;
    voice.rampLeft = 0;
    voice.gain = targetOf(voice);
}

// A new volume or pan glides while the voice sounds and is simply taken while it is silent.
void VoiceMixer::takeGains(Voice& voice, float volume, StereoGains pan) noexcept {
    voice.volume = volume;
    voice.pan = pan;
    if (voice.sounding) {
        rampTo(voice, targetOf(voice));
    } else {
        voice.gain = targetOf(voice);
        voice.rampLeft = 0;
    }
}

void VoiceMixer::fadeOutToStop(Voice& voice) noexcept {
    if (voice.sounding && !voice.stopping) {
        voice.stopping = true;
        rampTo(voice, targetOf(voice));
    }
}

// Where a ramping span has ended: the gains have moved on by it, and at the ramp's end they are
// the target and a voice fading out to a stop falls silent.
void VoiceMixer::endRampedSpan(Voice& voice, std::int64_t count) noexcept {
    voice.rampLeft -= static_cast<int>(count);
    if (voice.rampLeft == 0) {
        voice.gain = targetOf(voice);
        if (voice.stopping) voice.sounding = voice.stopping = false;
    }
}

// A voice's frames go out in spans that end where a read wraps round the buffer, where a ramp
// ends, or where the block ends.
void VoiceMixer::mixVoice(Voice& voice, std::size_t frames, float* left, float* right) noexcept {
    if (voice.walked && voice.looping) return mixWalk(voice, frames, left, right);
    std::size_t done = 0;
    while (done < frames && voice.sounding) {
        std::size_t count = std::min<std::size_t>(frames - done, voice.frames - voice.position);
        const bool ramping = voice.rampLeft > 0;
        if (ramping) count = std::min<std::size_t>(count, voice.rampLeft);
        const bool silent = !ramping && voice.gain.left == 0.0f && voice.gain.right == 0.0f;
        if (!silent) {
            kMixSpans[voice.layout][ramping](voice.samples + voice.position * voice.channels, count,
                                             left + done, right + done, voice.gain, voice.step);
        }
        voice.position += static_cast<std::int64_t>(count);
        done += count;
        if (ramping) endRampedSpan(voice, static_cast<std::int64_t>(count));
        if (voice.position == voice.frames) {
            if (voice.looping) {
                voice.position = 0;
            } else {
                voice.sounding = voice.stopping = false;
                voice.rampLeft = 0;
            }
        }
    }
}

// A bed's frames go out in spans that also end wherever its walk turns or a read wraps; each span
// adds the walk's reads, two at a time, at the voice's gains times the reads' shares.
void VoiceMixer::mixWalk(Voice& voice, std::size_t frames, float* left, float* right) noexcept {
    std::size_t done = 0;
    while (done < frames && voice.sounding) {
        std::int64_t count = static_cast<std::int64_t>(frames - done);
        const bool ramping = voice.rampLeft > 0;
        if (ramping) count = std::min<std::int64_t>(count, voice.rampLeft);
        std::array<BedWalk::Read, BedWalk::kMaxReads> reads;
        const int readCount = voice.walk.reads(count, reads);
        const bool silent = !ramping && voice.gain.left == 0.0f && voice.gain.right == 0.0f;
        if (!silent) {
            const StereoGains from = voice.gain;
            const float steps = ramping ? float(count) : 0.0f;
            const StereoGains to = {from.left + voice.step.left * steps,
                                    from.right + voice.step.right * steps};
            // Reads on whole frames at the loop's own rate go two to a pass; the others one each.
            std::array<WalkGains, BedWalk::kMaxReads> gains;
            int plain = 0;
            bool moving = ramping;
            const float perFrame = 1.0f / float(count);
            for (int r = 0; r < readCount; ++r) {
                const BedWalk::Read& read = reads[r];
                const float startLeft = from.left * read.shareFrom * read.toLeft * kSampleScale;
                const float startRight = from.right * read.shareFrom * read.toRight * kSampleScale;
                const float endLeft = to.left * read.shareTo * read.toLeft * kSampleScale;
                const float endRight = to.right * read.shareTo * read.toRight * kSampleScale;
                const WalkGains readGains = {voice.samples + read.frame * voice.channels, startLeft,
                                             startRight, (endLeft - startLeft) * perFrame,
                                             (endRight - startRight) * perFrame};
                const bool shareMoves = read.shareFrom != read.shareTo;
                if (read.drift == 0 && read.fraction == 0) {
                    gains[plain++] = readGains;
                    moving = moving || shareMoves;
                    continue;
                }
                const std::int64_t next = read.frame + 1 == voice.frames ? 0 : read.frame + 1;
                kMixRatedSpans[voice.channels - 1][ramping || shareMoves](
                    readGains, voice.samples + next * voice.channels, read.fraction, read.drift,
                    static_cast<std::size_t>(count), left + done, right + done);
            }
            for (int r = 0; r < plain; r += 2) {
                const int pair = std::min(2, plain - r);
                kMixWalkSpans[voice.channels - 1][pair - 1][moving](
                    gains.data() + r, static_cast<std::size_t>(count), left + done, right + done);
            }
        }
        voice.walk.advance(count);
        voice.position = voice.walk.position();
        done += static_cast<std::size_t>(count);
        if (ramping) {
            voice.gain = {voice.gain.left + voice.step.left * float(count),
                          voice.gain.right + voice.step.right * float(count)};
            endRampedSpan(voice, count);
        }
    }
}

void VoiceMixer::clipInto(float* interleavedStereo, std::size_t frames) noexcept {
    for (std::size_t i = 0; i < frames; ++i) {
        interleavedStereo[2 * i] = softClip(left_[i]);
        interleavedStereo[2 * i + 1] = softClip(right_[i]);
    }
}

// Moves a sounding voice on by frames that were never rendered, as mixVoice would have: a ramp
// goes on through them (a fade-out ends the voice where it ends), a loop wraps round its buffer and
// a one-shot that reaches its end stops there.
void VoiceMixer::skip(Voice& voice, std::int64_t frames) noexcept {
    if (!voice.sounding) return;
    bool halts = false;
    if (voice.rampLeft > 0) {
        const std::int64_t ramped = std::min<std::int64_t>(frames, voice.rampLeft);
        voice.rampLeft -= static_cast<int>(ramped);
        voice.gain = {voice.gain.left + voice.step.left * static_cast<float>(ramped),
                      voice.gain.right + voice.step.right * static_cast<float>(ramped)};
        if (voice.rampLeft == 0) {
            voice.gain = targetOf(voice);
            halts = voice.stopping;
        }
        if (voice.stopping) frames = ramped;
    }
    const std::int64_t end = voice.position + frames;
    if (voice.walked && voice.looping) {
        voice.walk.advance(frames);
        voice.position = voice.walk.position();
    } else if (voice.looping) {
        voice.position = end % voice.frames;
    } else {
        voice.position = std::min(end, voice.frames);
        halts = halts || end >= voice.frames;
    }
    if (halts) {
        voice.sounding = voice.stopping = false;
        voice.rampLeft = 0;
    }
}

void VoiceMixer::renderBlock(float* interleavedStereo, std::size_t frames) noexcept {
    // The starts are read before the commands, so every start counted here is among them.
    const std::uint32_t starts = starts_.load(std::memory_order_acquire);
    if (const std::int64_t skipped = skip_.exchange(0, std::memory_order_acq_rel); skipped > 0) {
        for (Voice& voice : voices_)
            skip(voice, skipped);
        tailLeft_ = {}; // they would have ended in the frames skipped
    }
    takeWantedStates();
    std::fill_n(left_.begin(), frames, 0.0f);
    std::fill_n(right_.begin(), frames, 0.0f);
    for (Voice& voice : voices_) {
        if (voice.sounding) mixVoice(voice, frames, left_.data(), right_.data());
    }
    const bool tails = playTails(frames);
    fade_.planBlock(frames);
    level_.planBlock(frames);
    clipInto(interleavedStereo, frames);
    fade_.applyTo(interleavedStereo, frames);
    level_.applyTo(interleavedStereo, frames);
    if (CaptureSink* sink = captureSink_.load(std::memory_order_acquire))
        sink->write(interleavedStereo, frames);
    // The stream plays on top of the voices the tap has taken, clipped as one sum with them.
    StreamSource* stream = streamSource_.load(std::memory_order_acquire);
    const bool streamed = stream && stream->addInto(left_.data(), right_.data(), frames);
    if (streamed) {
        clipInto(interleavedStereo, frames);
        fade_.applyTo(interleavedStereo, frames);
        level_.applyTo(interleavedStereo, frames);
    }
    const bool sounding = publish() || tails;
    const bool quiet = fade_.silent() || (!sounding && !streamed);
    quietAfter_.store(std::uint64_t{starts} << 1 | (quiet ? 1u : 0u), std::memory_order_release);
    renderedBlocks_.fetch_add(1, std::memory_order_acq_rel);
}

bool VoiceMixer::publish() noexcept {
    bool anySounding = false;
    for (int i = 0; i < kVoiceCount; ++i) {
        positions_[i].store(voices_[i].position, std::memory_order_release);
        playing_[i].store(voices_[i].sounding, std::memory_order_release);
        anySounding = anySounding || voices_[i].sounding;
    }
    return anySounding;
}

void VoiceMixer::render(std::span<float> interleavedStereo) noexcept {
    const std::size_t frames = interleavedStereo.size() / 2;
    for (std::size_t done = 0; done < frames;) {
        const std::size_t count = std::min(kBlockFrames, frames - done);
        renderBlock(interleavedStereo.data() + 2 * done, count);
        done += count;
    }
}

void VoiceMixer::render(std::span<std::int16_t> interleavedStereo) noexcept {
    const std::size_t frames = interleavedStereo.size() / 2;
    for (std::size_t done = 0; done < frames;) {
        const std::size_t count = std::min(kBlockFrames, frames - done);
        renderBlock(interleaved_.data(), count);
        for (std::size_t i = 0; i < 2 * count; ++i) {
            const long value = std::lrint(interleaved_[i] * 32768.0f);
            interleavedStereo[2 * done + i] =
                static_cast<std::int16_t>(std::clamp(value, -32768L, 32767L));
        }
        done += count;
    }
}

void VoiceMixer::resetWhileSilent() noexcept {
    // Both halves back to where they were at construction, counts included: the fresh wanted
    // state is handed over and taken here, so the audio thread's next block finds nothing new.
    for (int i = 0; i < kVoiceCount; ++i) {
        wanted_[i] = WantedVoice{};
        handover_[i].write(wanted_[i]);
        handover_[i].takeLatest();
        voices_[i] = Voice{};
    }
    tailLeft_ = {};
    publish();
    skip_.store(0, std::memory_order_release);
    quietAfter_.store(std::uint64_t{starts_.load(std::memory_order_acquire)} << 1 | 1u,
                      std::memory_order_release);
}

} // namespace sylvane::audio
