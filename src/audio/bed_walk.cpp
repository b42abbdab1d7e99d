// A bed's walk through its loop: the turns, the choice of where to go on and at what rate, and the
// reads of a span.
#include "audio/bed_walk.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace sylvane::audio {

namespace {

constexpr float kQuarterTurn = float(std::numbers::pi / 2);
// A place that holds lately played material is taken only when every candidate does.
constexpr float kPlayedLatelyPenalty = 1000.0f;
constexpr std::int64_t kFractionMask = BedWalk::kWholeStep - 1;
constexpr auto kMostDrift = static_cast<std::int64_t>(BedWalk::kRateSpread * BedWalk::kWholeStep);

std::int64_t wrapped(std::int64_t frame, std::int64_t frames) {
    return frame % frames;
}

} // namespace

bool BedWalk::begin(const SampleBuffer& loop, std::uint64_t seed, bool wide) noexcept {
    frames_ = loop.frames();
    if (frames_ < kShortestWalked) return false;
    map_ = &loop.joins;
    random_ = WalkRandom(seed);
    // A short loop walks in proportion: stretches of a quarter to a half of it.
    fadeFrames_ = std::min(kFadeFrames, frames_ / 8);
    shortest_ = std::min(kShortestStretch, frames_ / 4);
    longest_ = std::max(shortest_, std::min(kLongestStretch, frames_ / 2));
    strandCount_ = wide && loop.channels == 1 ? 2 : 1;
    // near^2 + far^2 = 1 keeps each channel at the loop's level; 2 near far is the channels'
    // correlation when the two walks are unrelated.
    const double sum = std::sqrt(1.0 + kBedCorrelation);
    const double difference = std::sqrt(1.0 - kBedCorrelation);
    near_ = strandCount_ == 2 ? float((sum + difference) / 2) : 1.0f;
    far_ = strandCount_ == 2 ? float((sum - difference) / 2) : 0.0f;
    clock_ = 0;
    played_ = {};
    playedNext_ = 0;
    rated_ = {};
    ratedNext_ = 0;
    // A starts at the loop's first frame (the file's own onset); B somewhere A is not.
    for (int s = 0; s < strandCount_; ++s) {
        Strand& strand = strands_[s];
        strand = Strand{};
        strand.untilFade = stretchFrames();
        const std::int64_t material = materialOf(strand.untilFade + fadeFrames_);
        const std::int64_t start = s == 0 ? 0 : choosePlace(0, material);
        strand.at = start << kFractionBits;
        strand.atStep = chooseStep(start, material);
        remember(start, material);
    }
    return true;
}

void BedWalk::moveTo(std::int64_t frame) noexcept {
    Strand& a = strands_[0];
    a.at = wrapped(frame, frames_) << kFractionBits;
    if (a.faded >= 0) {
        a.faded = -1;
        a.untilFade = a.nextStretch;
        a.atStep = a.incomingStep;
    }
}

std::int64_t BedWalk::stretchFrames() noexcept {
    return shortest_ + random_.below(longest_ - shortest_ + 1);
}

// The loop's frames that `frames` frames of output may read, at the fastest rate.
std::int64_t BedWalk::materialOf(std::int64_t frames) const noexcept {
    return frames + (frames * kMostDrift >> kFractionBits) + 1;
}

// Frames until the strand's next change: the start of its fade, the end of a fade piece, or the
// end of its fade.
std::int64_t BedWalk::untilTurn(const Strand& strand) const noexcept {
    if (strand.faded < 0) return strand.untilFade;
    return std::min(fadeFrames_ - strand.faded, kFadePiece - strand.faded % kFadePiece);
}

// Frames a read from `at` can go on before it would wrap round the buffer: a read at the loop's own
// rate up to the last frame, one that is interpolated up to the last frame but one (its next frame
// must follow in the buffer) or, standing on the last frame, for that one frame.
std::int64_t BedWalk::framesInBuffer(std::int64_t at, std::int64_t step) const noexcept {
    if (step == kWholeStep && (at & kFractionMask) == 0) return frames_ - (at >> kFractionBits);
    const std::int64_t lastPair = (frames_ - 1) << kFractionBits;
    if (at >= lastPair) return 1;
    return (lastPair - at + step - 1) / step;
}

int BedWalk::reads(std::int64_t& count, std::array<Read, kMaxReads>& out) const noexcept {
    for (int s = 0; s < strandCount_; ++s) {
        const Strand& strand = strands_[s];
        count = std::min({count, untilTurn(strand), framesInBuffer(strand.at, strand.atStep)});
        if (strand.faded >= 0)
            count = std::min(count, framesInBuffer(strand.incoming, strand.incomingStep));
    }
    const auto readOf = [](std::int64_t at, std::int64_t step, float from, float to, float left,
                           float right) {
        return Read{at >> kFractionBits,
                    static_cast<std::uint32_t>(at & kFractionMask),
                    static_cast<std::int32_t>(step - kWholeStep),
                    from,
                    to,
                    left,
                    right};
    };
    int n = 0;
    for (int s = 0; s < strandCount_; ++s) {
        const Strand& strand = strands_[s];
        const float left = s == 0 ? near_ : far_;
        const float right = s == 0 ? (strandCount_ == 2 ? far_ : 1.0f) : near_;
        if (strand.faded < 0) {
            out[n++] = readOf(strand.at, strand.atStep, 1.0f, 1.0f, left, right);
            continue;
        }
        const float from = kQuarterTurn * float(strand.faded) / float(fadeFrames_);
        const float to = kQuarterTurn * float(strand.faded + count) / float(fadeFrames_);
        out[n++] = readOf(strand.at, strand.atStep, std::cos(from), std::cos(to), left, right);
        out[n++] =
            readOf(strand.incoming, strand.incomingStep, std::sin(from), std::sin(to), left, right);
    }
    return n;
}

void BedWalk::advance(std::int64_t frames) noexcept {
    const std::int64_t loop = frames_ << kFractionBits;
    while (frames > 0) {
        std::int64_t step = frames;
        for (int s = 0; s < strandCount_; ++s)
            step = std::min(step, untilTurn(strands_[s]));
        for (int s = 0; s < strandCount_; ++s) {
            Strand& strand = strands_[s];
            strand.at = wrapped(strand.at + step * strand.atStep, loop);
            if (strand.faded < 0) {
                strand.untilFade -= step;
            } else {
                strand.incoming = wrapped(strand.incoming + step * strand.incomingStep, loop);
                strand.faded += step;
            }
        }
        clock_ += step;
        frames -= step;
        for (int s = 0; s < strandCount_; ++s)
            turn(strands_[s]);
    }
}

// At the end of a stretch a fade begins towards the chosen place, unless what would fade out stands
// out: then the stretch plays on a join hop at a time. At the end of the fade that place plays on.
void BedWalk::turn(Strand& strand) noexcept {
    if (strand.faded < 0 && strand.untilFade == 0) {
        const std::int64_t here = strand.at >> kFractionBits;
        if (map_ && strand.playedOn < longest_ && map_->standsOut(here, materialOf(fadeFrames_))) {
            strand.untilFade = kJoinHop;
            strand.playedOn += kJoinHop;
            remember(here, materialOf(kJoinHop + fadeFrames_));
            return;
        }
        strand.playedOn = 0;
        strand.nextStretch = stretchFrames();
        const std::int64_t material = materialOf(fadeFrames_ + strand.nextStretch + fadeFrames_);
        const std::int64_t place = choosePlace(here, material);
        strand.incoming = place << kFractionBits;
        strand.incomingStep = chooseStep(place, material);
        remember(place, material);
        strand.faded = 0;
    } else if (strand.faded == fadeFrames_) {
        strand.at = strand.incoming;
        strand.atStep = strand.incomingStep;
        strand.faded = -1;
        strand.untilFade = strand.nextStretch;
    }
}

// The best of kCandidates random places to play `frames` frames of material from, joined to
// what plays from `from` on. When none of them is free of lately played material, the places
// just after each lately played stretch are tried too: if the loop has room anywhere, one of
// them has it. A loop too short to have room takes the place whose material was played longest
// ago.
std::int64_t BedWalk::choosePlace(std::int64_t from, std::int64_t frames) noexcept {
    std::int64_t best = 0;
    float bestScore = 0.0f;
    bool first = true;
    const auto consider = [&](std::int64_t place) {
        float score = map_ ? map_->distance(from, place, fadeFrames_) : 0.0f;
        score += lateness(place, frames);
        // A place just ahead of the one fading out would only lengthen the stretch it ends.
        if (wrapped(place - from + frames_, frames_) < longest_) score += kPlayedLatelyPenalty;
        if (first || score < bestScore) {
            best = place;
            bestScore = score;
            first = false;
        }
    };
    for (int c = 0; c < kCandidates; ++c)
        consider(random_.below(frames_));
    if (bestScore >= kPlayedLatelyPenalty) {
        for (const Played& played : played_) {
            if (played.frames > 0) consider(wrapped(played.start + played.frames, frames_));
        }
    }
    return best;
}

// The step of a stretch playing `frames` frames of material from `start`: the loop's own rate,
// unless the material stands out; then the best of kRateCandidates random rates within
// kRateSpread, the one farthest from the rates the same material was lately played at. The more
// lately, the farther: a distance counts the less the more plays of that material came since, so
// the last few plays lie well apart and older ones are still kept from coming back exactly.
std::int64_t BedWalk::chooseStep(std::int64_t start, std::int64_t frames) noexcept {
    if (!map_ || !map_->standsOut(start, frames)) return kWholeStep;
    constexpr std::int64_t kFullWeightPlays = 8;
    const int kept = static_cast<int>(rated_.size());
    std::int64_t best = 0;
    std::int64_t bestApart = -1;
    for (int c = 0; c < kRateCandidates; ++c) {
        const std::int64_t drift = random_.below(2 * kMostDrift + 1) - kMostDrift;
        std::int64_t apart = std::numeric_limits<std::int64_t>::max();
        std::int64_t since = 0; // plays of the same material since, newest first
        for (int k = 1; k <= kept; ++k) {
            const Rated& rated = rated_[(ratedNext_ - k + kept) % kept];
            if (rated.frames == 0 || !shared(start, frames, rated.start, rated.frames)) continue;
            apart = std::min(apart, std::abs(drift - rated.drift) * (kFullWeightPlays + since) /
                                        kFullWeightPlays);
            ++since;
        }
        if (apart > bestApart) {
            best = drift;
            bestApart = apart;
        }
    }
    rated_[ratedNext_] = {start, frames, best};
    ratedNext_ = (ratedNext_ + 1) % static_cast<int>(rated_.size());
    return kWholeStep + best;
}

// Whether two pieces of material share any frame, round the loop.
bool BedWalk::shared(std::int64_t start, std::int64_t frames, std::int64_t otherStart,
                     std::int64_t otherFrames) const noexcept {
    const std::int64_t ahead = wrapped(otherStart - start + frames_, frames_);
    const std::int64_t behind = wrapped(start - otherStart + frames_, frames_);
    return frames >= frames_ || otherFrames >= frames_ || ahead < frames || behind < otherFrames;
}

// 0 when material from start on shares nothing, round the loop, with what either walk has played
// within the last kApartFrames, is playing or has chosen to play; otherwise kPlayedLatelyPenalty
// and more the more lately the shared material was played.
float BedWalk::lateness(std::int64_t start, std::int64_t frames) const noexcept {
    const std::int64_t since = clock_ - kApartFrames;
    float worst = 0.0f;
    for (const Played& played : played_) {
        if (played.frames == 0 || played.until < since) continue;
        if (shared(start, frames, played.start, played.frames)) {
            worst = std::max(worst,
                             kPlayedLatelyPenalty + float(played.until - since) / float(kMixRate));
        }
    }
    return worst;
}

void BedWalk::remember(std::int64_t start, std::int64_t frames) noexcept {
    played_[playedNext_] = {start, frames, clock_ + frames};
    playedNext_ = (playedNext_ + 1) % static_cast<int>(played_.size());
}

} // namespace sylvane::audio
