// A bed's walk through its loop: the turns, the choice of where to go on, and the reads of a span.
#include "audio/bed_walk.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sylvane::audio {

namespace {

constexpr float kQuarterTurn = float(std::numbers::pi / 2);
// A place that holds lately played material is taken only when every candidate does.
constexpr float kPlayedLatelyPenalty = 1000.0f;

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
    // A starts at the loop's first frame (the file's own onset); B somewhere A is not.
    Strand& a = strands_[0];
    a = Strand{};
    a.untilFade = stretchFrames();
    remember(0, a.untilFade + fadeFrames_);
    if (strandCount_ == 2) {
        Strand& b = strands_[1];
        b = Strand{};
        b.untilFade = stretchFrames();
        b.at = choosePlace(0, b.untilFade + fadeFrames_);
        remember(b.at, b.untilFade + fadeFrames_);
    }
    return true;
}

void BedWalk::moveTo(std::int64_t frame) noexcept {
    Strand& a = strands_[0];
    a.at = wrapped(frame, frames_);
    if (a.faded >= 0) {
        a.faded = -1;
        a.untilFade = a.nextStretch;
    }
}

std::int64_t BedWalk::stretchFrames() noexcept {
    return shortest_ + random_.below(longest_ - shortest_ + 1);
}

// Frames until the strand's next change: the start of its fade, the end of a fade piece, or the
// end of its fade.
std::int64_t BedWalk::untilTurn(const Strand& strand) const noexcept {
    if (strand.faded < 0) return strand.untilFade;
    return std::min(fadeFrames_ - strand.faded, kFadePiece - strand.faded % kFadePiece);
}

int BedWalk::reads(std::int64_t& count, std::array<Read, kMaxReads>& out) const noexcept {
    for (int s = 0; s < strandCount_; ++s) {
        const Strand& strand = strands_[s];
        count = std::min({count, untilTurn(strand), frames_ - strand.at});
        if (strand.faded >= 0) count = std::min(count, frames_ - strand.incoming);
    }
    int n = 0;
    for (int s = 0; s < strandCount_; ++s) {
        const Strand& strand = strands_[s];
        const float left = s == 0 ? near_ : far_;
        const float right = s == 0 ? (strandCount_ == 2 ? far_ : 1.0f) : near_;
        if (strand.faded < 0) {
            out[n++] = {strand.at, 1.0f, 1.0f, left, right};
            continue;
        }
        const float from = kQuarterTurn * float(strand.faded) / float(fadeFrames_);
        const float to = kQuarterTurn * float(strand.faded + count) / float(fadeFrames_);
        out[n++] = {strand.at, std::cos(from), std::cos(to), left, right};
        out[n++] = {strand.incoming, std::sin(from), std::sin(to), left, right};
    }
    return n;
}

void BedWalk::advance(std::int64_t frames) noexcept {
    while (frames > 0) {
        std::int64_t step = frames;
        for (int s = 0; s < strandCount_; ++s)
            step = std::min(step, untilTurn(strands_[s]));
        for (int s = 0; s < strandCount_; ++s) {
            Strand& strand = strands_[s];
            strand.at = wrapped(strand.at + step, frames_);
            if (strand.faded < 0) {
                strand.untilFade -= step;
            } else {
                strand.incoming = wrapped(strand.incoming + step, frames_);
                strand.faded += step;
            }
        }
        clock_ += step;
        frames -= step;
        for (int s = 0; s < strandCount_; ++s)
            turn(strands_[s]);
    }
}

// At the end of a stretch a fade begins towards the chosen place; at the end of the fade that
// place plays on.
void BedWalk::turn(Strand& strand) noexcept {
    if (strand.faded < 0 && strand.untilFade == 0) {
        strand.nextStretch = stretchFrames();
        const std::int64_t material = fadeFrames_ + strand.nextStretch + fadeFrames_;
        strand.incoming = choosePlace(strand.at, material);
        remember(strand.incoming, material);
        strand.faded = 0;
    } else if (strand.faded == fadeFrames_) {
        strand.at = strand.incoming;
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

// 0 when material from start on shares nothing, round the loop, with what either walk has played
// within the last kApartFrames, is playing or has chosen to play; otherwise kPlayedLatelyPenalty
// and more the more lately the shared material was played.
float BedWalk::lateness(std::int64_t start, std::int64_t frames) const noexcept {
    const std::int64_t since = clock_ - kApartFrames;
    float worst = 0.0f;
    for (const Played& played : played_) {
        if (played.frames == 0 || played.until < since) continue;
        const std::int64_t ahead = wrapped(played.start - start + frames_, frames_);
        const std::int64_t behind = wrapped(start - played.start + frames_, frames_);
        const bool shared = frames >= frames_ || played.frames >= frames_ || ahead < frames ||
                            behind < played.frames;
        if (shared) {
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
