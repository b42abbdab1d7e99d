// A bed's walk: how a background loop plays for hours without ever going straight round.
//
// Played straight round, a loop repeats every minute or two sample for sample, and the ear
// learns its wave breaks and bird calls. A bed therefore walks through its loop instead: it plays
// a stretch of a few seconds (kShortestStretch to kLongestStretch, drawn at random), then
// crossfades over kFadeFrames into another place of the loop and plays a stretch from there, and
// so on. The next place is the best of kCandidates places drawn at random: it must not hold
// anything played in the last kApartFrames (so nothing comes back straight away), and among
// those that qualify it is the one whose level and spectrum (join_map.h) come closest to the
// stretch fading out, so the join is not heard. The crossfade is equal-power (cos and sin of a
// quarter turn): two unrelated stretches of a texture sum to its own level throughout. The order
// changes all the time, so no half minute of the output ever matches another.
//
// A stretch that holds something standing out from the loop (join_map.h: a thunder strike in rain)
// would be recognised each time the walk comes back to it, so each such stretch plays at a rate of
// its own, up to kRateSpread faster or slower, chosen as far as it can be from the rates the same
// material was lately played at. Two plays of the kit's thunder strike match (30-s correlation)
// 0.67 at the same rate, 0.46 at rates 0.1 % apart, 0.35 at 0.2 % and 0.09 at 1 %; ±3 % leaves room
// for a few dozen plays of one strike to lie a few tenths of a percent apart, and half a semitone
// either way is well within how much such sounds vary by themselves. The rest plays at its own
// rate, read straight from the buffer, which costs least. The reads of a rated stretch fall
// between frames, and the mixer interpolates them. Nor does a walk turn while what fades out
// stands out: the stretch plays on, up to kLongestStretch more, until the strike has passed, so
// no strike is cut off.
//
// A mono bed is heard wide by two such walks through the same buffer, A and B, at the same time,
// chosen so that neither plays what the other has played in the last kApartFrames: the left
// channel hears mostly A and a little B, the right mostly B and a little A (kBedCorrelation sets
// the blend). Every sound thus reaches both channels at the same moment, louder on one side; no
// material is ever replayed at a delay in the other channel, so nothing echoes. A stereo bed is
// one walk and keeps its own channels.
//
// The walk lives in its voice on the audio thread: it takes no lock, allocates nothing, and draws
// its choices from its own random source (walk_random.h), seeded per voice. A loop shorter than
// kShortestWalked is too short to walk and plays straight round.
#pragma once

#include "audio/join_map.h"
#include "audio/sample_buffer.h"
#include "audio/walk_random.h"

#include <array>
#include <cstdint>

namespace sylvane::audio {

inline constexpr double kBedCorrelation = 0.6; // left/right, within real stereo ambience's 0.3-0.9

class BedWalk {
  public:
    static constexpr std::int64_t kFadeFrames = 13230;          // 0.3 s
    static constexpr std::int64_t kFadePiece = 256;             // the fade's curve is exact here
    static constexpr std::int64_t kShortestStretch = 110250;    // 2.5 s
    static constexpr std::int64_t kLongestStretch = 264600;     // 6 s
    static constexpr std::int64_t kApartFrames = 12 * kMixRate; // beyond any echo one would hear
    static constexpr std::int64_t kShortestWalked = kMixRate;
    static constexpr int kCandidates = 64;
    static constexpr int kMaxReads = 4;
    // Positions are in 2^-32 frames; a read moves on by its step each frame.
    static constexpr int kFractionBits = 32;
    static constexpr std::int64_t kWholeStep = std::int64_t{1} << kFractionBits;
    static constexpr double kRateSpread = 0.03; // ± a rated stretch's rate
    static constexpr int kRateCandidates = 16;

    // One read of the buffer during a span: its frame at the span's start and how far it is on
    // towards the next one (2^-32 frames), how much faster than the mix rate it moves on (2^-32
    // frames per frame; 0 for a read at the loop's own rate), its share of the bed at the span's
    // start and end (the fade's curve) and how much of it each channel hears. A read that falls
    // between frames, or moves on at another rate, is interpolated between a frame and the next;
    // the span never takes it past the buffer's last frame but one, except for a span of one frame,
    // whose next frame is the buffer's first.
    struct Read {
        std::int64_t frame;
        std::uint32_t fraction;
        std::int32_t drift;
        float shareFrom;
        float shareTo;
        float toLeft;
        float toRight;
    };

    // Starts walking a loop from its first frame; wide: a mono loop heard by two walks. False
    // when the loop is too short to walk. The loop and its join map must outlive the walk.
    bool begin(const SampleBuffer& loop, std::uint64_t seed, bool wide) noexcept;
    // A's read goes on from this frame (any fade of A is dropped).
    void moveTo(std::int64_t frame) noexcept;
    // Where A reads (the voice's position).
    std::int64_t position() const noexcept { return strands_[0].at >> kFractionBits; }
    // The reads of the next `count` frames, count cut to where a read would wrap round the
    // buffer, a fade piece ends or a walk turns; returns how many reads out holds.
    int reads(std::int64_t& count, std::array<Read, kMaxReads>& out) const noexcept;
    // Moves on by any number of frames, turning wherever a walk turns on the way.
    void advance(std::int64_t frames) noexcept;

  private:
    struct Strand {
        std::int64_t at = 0;       // the read playing (fading out, during a fade)
        std::int64_t incoming = 0; // the read fading in
        std::int64_t atStep = kWholeStep;
        std::int64_t incomingStep = kWholeStep;
        std::int64_t untilFade = 0;
        std::int64_t faded = -1; // frames of the fade done; -1 while not fading
        std::int64_t nextStretch = 0;
        std::int64_t playedOn = 0; // frames the stretch has played on past its end
    };
    // Material of the loop and the moment on the walk's clock at which its playing ends.
    struct Played {
        std::int64_t start;
        std::int64_t frames;
        std::int64_t until;
    };
    // Material that stood out and the rate's drift it was played at.
    struct Rated {
        std::int64_t start;
        std::int64_t frames;
        std::int64_t drift;
    };

    std::int64_t untilTurn(const Strand& strand) const noexcept;
    void turn(Strand& strand) noexcept;
    std::int64_t stretchFrames() noexcept;
    std::int64_t choosePlace(std::int64_t from, std::int64_t frames) noexcept;
    std::int64_t chooseStep(std::int64_t start, std::int64_t frames) noexcept;
    std::int64_t materialOf(std::int64_t frames) const noexcept;
    std::int64_t framesInBuffer(std::int64_t at, std::int64_t step) const noexcept;
    bool shared(std::int64_t start, std::int64_t frames, std::int64_t otherStart,
                std::int64_t otherFrames) const noexcept;
    float lateness(std::int64_t start, std::int64_t frames) const noexcept;
    void remember(std::int64_t start, std::int64_t frames) noexcept;

    std::int64_t frames_ = 0;
    const JoinMap* map_ = nullptr;
    WalkRandom random_;
    int strandCount_ = 1;
    std::array<Strand, 2> strands_{};
    std::int64_t fadeFrames_ = kFadeFrames;
    std::int64_t shortest_ = kShortestStretch;
    std::int64_t longest_ = kLongestStretch;
    std::int64_t clock_ = 0; // frames walked since begin
    std::array<Played, 16> played_{};
    int playedNext_ = 0;
    std::array<Rated, 64> rated_{};
    int ratedNext_ = 0;
    float near_ = 1.0f; // how much of its own walk a channel hears
    float far_ = 0.0f;  // ... and of the other
};

} // namespace sylvane::audio
