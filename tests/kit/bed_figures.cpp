// Measuring a bed: the twin walk's log, the render with its running figures, and the comparisons.
#include "bed_figures.h"

#include "audio/bed_walk.h"
#include "audio/voice_mixer.h"
#include "power_spectrum.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace kitcheck {

using sylvane::audio::BedWalk;
using sylvane::audio::kMixRate;
using sylvane::audio::SampleBuffer;
using sylvane::audio::VoiceMixer;

namespace {

// Length of each stretch correlated for repeats. worstLags keeps stretches of this length, and
// straightRound compares over the same length.
constexpr std::int64_t kStretch = 30 * kMixRate;
// Material that comes again at a lag of this much or less is not counted as a repeat:
// alikeMaterial keeps lags strictly above it, and straightRound steps whole loop lengths until it
// passes it.
constexpr std::int64_t kApart = 60 * kMixRate;
// Render block size. measureBed rounds the total down to whole blocks, so no block is partial.
constexpr std::int64_t kBlock = 1024;
constexpr std::int64_t kLevelWindow = kMixRate / 100; // 10 ms
// Spectrum window length. A join that starts less than one window into the render is skipped,
// because its before-window would reach back past frame 0.
constexpr std::int64_t kSpectrumWindow = 2048;
constexpr std::int64_t kEchoSeconds = 1200; // the onset envelopes of the first 20 minutes
// At most this many lags are rendered and correlated; worstLags replaces the weakest one when a
// stronger one turns up.
constexpr int kCandidates = 8;

// --- The twin walk's log ------------------------------------------------------------------------

struct Run {
    // One stretch of output during which a single read plays consecutive loop frames at one rate.
    // note() merges reads into these runs.
    std::int64_t at;    // output frame
    std::int64_t frame; // loop frame
    std::int64_t frames;
    std::int32_t drift; // the read's rate less one, in 2^-32 frames per frame
};

// A span of output frames during which one strand had exactly two reads, that is, while it was
// crossfading. Channel 0 is the left-leaning strand and channel 1 the right-leaning one.
struct Join {
    int channel; // the one that hears the walk most
    std::int64_t start;
    std::int64_t end;
};

// The loop frames a run reads in its first `frames` frames.
std::int64_t materialOf(const Run& run, std::int64_t frames) {
    // The drift is a fixed-point fraction, so the product is shifted down by the fraction bits.
    // Example: with a drift of one hundredth of a whole step (1% fast), 1000 output frames read
    // 1000 + 10 = 1010 loop frames.
    return frames + ((frames * run.drift) >> BedWalk::kFractionBits);
}

// Output frames a run takes to read `material` frames of the loop.
std::int64_t outputOf(const Run& run, std::int64_t material) {
    // Inverse of materialOf, worked in doubles and rounded to the nearest frame. Example: at 1%
    // fast, 1010 loop frames take 1010 / 1.01 = 1000 output frames.
    return std::llround(double(material) * double(BedWalk::kWholeStep) /
                        double(BedWalk::kWholeStep + run.drift));
}

// Follows a walk span by span: the runs of consecutive frames each read plays, and the fades.
class WalkLog {
  public:
    // The loop's length is kept so note() can wrap the loop frame a run reaches back to the loop's
    // start.
    WalkLog(const SampleBuffer& loop, std::uint64_t seed) : loopFrames_(loop.frames()) {
        if (!walk_.begin(loop, seed, true))
            throw std::runtime_error("the loop is too short to walk");
    }
    // Each pass handles `count` frames with the reads the walk reports, then moves the walk and
    // clock_ by that same count. Consecutive spans therefore meet without gaps, and a fade still
    // running at the end stays in fadingSince_ for the next call.
    void advance(std::int64_t frames, bool keepRuns) {
        while (frames > 0) {
            std::int64_t count = frames;
            std::array<BedWalk::Read, BedWalk::kMaxReads> reads;
            const int n = walk_.reads(count, reads);
            int readsOf[2] = {0, 0};
            for (int r = 0; r < n; ++r) {
                // A read that leans left, ties included, belongs to strand 0; any other read
                // belongs to strand 1.
                const int strand = reads[r].toLeft >= reads[r].toRight ? 0 : 1;
                ++readsOf[strand];
                if (keepRuns) note(reads[r], count);
                // Frames are counted once per read, so frames inside a fade count twice.
                // ratedFrames is the part read at a rate other than one.
                readFrames += count;
                if (reads[r].drift != 0) ratedFrames += count;
            }
            for (int s = 0; s < 2; ++s) {
                // Two reads on one strand mark a fade. The clock when the fade starts is kept, and
                // the span is recorded as a Join once the strand drops back to a single read.
                const bool fading = readsOf[s] == 2;
                if (fading && fadingSince_[s] < 0) fadingSince_[s] = clock_;
                if (!fading && fadingSince_[s] >= 0) {
                    joins.push_back({s, fadingSince_[s], clock_});
                    fadingSince_[s] = -1;
                }
            }
            walk_.advance(count);
            clock_ += count;
            frames -= count;
        }
    }
    std::int64_t position() const { return walk_.position(); }

    std::vector<Run> runs;
    std::vector<Join> joins;
    std::int64_t readFrames = 0;  // frames read, summed over the reads
    std::int64_t ratedFrames = 0; // ... of which at a rate of their own

  private:
    // A read continues a run when it reads on at the same rate from where the run left off.
    void note(const BedWalk::Read& read, std::int64_t count) {
        // Looks back over at most the last 8 runs, since during fades several runs are in progress
        // at once and a read's run need not be the last one. Example: a run at clock 0 from loop
        // frame 100, 500 frames long with drift 0, is continued by a read at clock 500 from frame
        // 600, wrapped by the loop's length.
        for (std::size_t k = runs.size(); k > 0 && k + 8 > runs.size(); --k) {
            Run& run = runs[k - 1];
            if (run.at + run.frames == clock_ && run.drift == read.drift &&
                (run.frame + materialOf(run, run.frames)) % loopFrames_ == read.frame) {
                run.frames += count;
                return;
            }
        }
        runs.push_back({clock_, read.frame, count, read.drift});
    }

    BedWalk walk_;
    std::int64_t loopFrames_;
    std::int64_t clock_ = 0;
    std::int64_t fadingSince_[2] = {-1, -1};
};

// --- Repeats ------------------------------------------------------------------------------------

// The same material at one lag: from output frame `at` on for `frames`, and again lag later.
struct Alike {
    std::int64_t lag;
    std::int64_t at;
    std::int64_t frames;
};

// Runs at two rates meet the same material at a lag that drifts; the lag taken is where they meet
// it first, and they count as alike only while the lag has drifted by less than a millisecond.
std::int64_t alignedFrames(const Run& a, const Run& b) {
    // Output frames after which two runs with different drifts have slipped apart by one
    // millisecond of frames: kAligned times the whole step, divided by the drift difference.
    // Example: a difference of a thousandth of a whole step gives 1000 × kAligned frames, one
    // second. Equal drifts get no limit.
    const std::int64_t apart = std::abs(std::int64_t{a.drift} - std::int64_t{b.drift});
    constexpr std::int64_t kAligned = kMixRate / 1000;
    return apart == 0 ? std::numeric_limits<std::int64_t>::max()
                      : kAligned * BedWalk::kWholeStep / apart;
}

// Every pair of runs is tested, so the cost grows with the square of the run count. Either b
// starts inside the loop material a reads, or a starts inside b's. intoB must be above 0 because
// an offset of 0 is already counted by the first case. Each span is bounded by what is left of the
// first run, the second run's length and the aligned limit.
std::vector<Alike> alikeMaterial(const std::vector<Run>& runs, std::int64_t loopFrames) {
    std::vector<Alike> alike;
    // Wraps negative offsets into the loop. Example: with a 100-frame loop, -5 becomes 95.
    const auto wrapped = [loopFrames](std::int64_t x) {
        return ((x % loopFrames) + loopFrames) % loopFrames;
    };
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run& a = runs[i];
        const std::int64_t aMaterial = materialOf(a, a.frames);
        for (std::size_t j = i + 1; j < runs.size(); ++j) {
            const Run& b = runs[j];
            const std::int64_t bMaterial = materialOf(b, b.frames);
            const std::int64_t aligned = alignedFrames(a, b);
            // b's material starting inside a's, and a's starting inside b's.
            const std::int64_t intoA = wrapped(b.frame - a.frame);
            if (intoA < aMaterial) {
                const std::int64_t aAt = a.at + outputOf(a, intoA);
                // The lag is negative when b started first, and such lags fall to the kApart
                // check.
                const std::int64_t lag = b.at - aAt;
                if (lag > kApart)
                    alike.push_back(
                        {lag, aAt, std::min({a.at + a.frames - aAt, b.frames, aligned})});
            }
            const std::int64_t intoB = wrapped(a.frame - b.frame);
            if (intoB > 0 && intoB < bMaterial) {
                const std::int64_t bAt = b.at + outputOf(b, intoB);
                const std::int64_t lag = bAt - a.at;
                if (lag > kApart)
                    alike.push_back(
                        {lag, a.at, std::min({b.at + b.frames - bAt, a.frames, aligned})});
            }
        }
    }
    return alike;
}

// A 30-s stretch and the one `lag` later, to be correlated on the rendered samples.
struct Candidate {
    std::int64_t lag;
    std::int64_t from;
    double alikeFrames;
    // first[ch] fills while the first stretch renders and is read back sample by sample when the
    // stretch one lag later renders. Since every lag exceeds kApart, which is longer than
    // kStretch, it is full by then.
    std::vector<float> first[2];
    double sums[2][5] = {}; // x, y, xx, yy, xy per channel
};

// The lags at which the most material comes again within 30 s, each with the stretch that holds
// the most of it.
std::vector<Candidate> worstLags(std::vector<Alike> alike, std::int64_t total, double& mostAlike) {
    // Sorting by lag, then by start, puts equal lags into consecutive groups in time order for the
    // sliding window below.
    std::sort(alike.begin(), alike.end(), [](const Alike& x, const Alike& y) {
        return x.lag != y.lag ? x.lag < y.lag : x.at < y.at;
    });
    std::vector<Candidate> candidates;
    mostAlike = 0;
    // For each lag, the window runs from `first` to k. Spans are dropped from its front until the
    // latest span's end lies within 30 s of the first span's start, and inWindow sums their
    // frames.
    for (std::size_t g = 0; g < alike.size();) {
        std::size_t end = g;
        while (end < alike.size() && alike[end].lag == alike[g].lag)
            ++end;
        std::size_t first = g;
        double inWindow = 0;
        for (std::size_t k = g; k < end; ++k) {
            inWindow += double(alike[k].frames);
            while (first < k && alike[k].at + alike[k].frames - alike[first].at > kStretch) {
                inWindow -= double(alike[first].frames);
                ++first;
            }
            const std::int64_t from =
                std::clamp<std::int64_t>(alike[first].at, 0, total - alike[g].lag - kStretch);
            if (from < 0) continue;
            // mostAlike takes the best window over all lags, in frames, whether or not that window
            // becomes a candidate; measureBed converts it to seconds.
            mostAlike = std::max(mostAlike, inWindow);
            Candidate candidate{alike[g].lag, from, inWindow, {}, {}};
            // Keeps the 8 windows with the most alike frames, several of which may share a lag.
            // Example: a 9th window with 5 s replaces a kept one whose 3 s is the least.
            if (candidates.size() < kCandidates) {
                candidates.push_back(std::move(candidate));
            } else {
                auto least = std::min_element(candidates.begin(), candidates.end(),
                                              [](const Candidate& x, const Candidate& y) {
                                                  return x.alikeFrames < y.alikeFrames;
                                              });
                if (least->alikeFrames < inWindow) *least = std::move(candidate);
            }
        }
        g = end;
    }
    return candidates;
}

// Pearson correlation from running sums {Σx, Σy, Σx², Σy², Σxy} over n samples. It returns 0 when
// either side has no variance, such as silence or sums never filled.
double pearson(const double* s, double n) {
    const double cov = s[4] - s[0] * s[1] / n;
    const double vx = s[2] - s[0] * s[0] / n;
    const double vy = s[3] - s[1] * s[1] / n;
    return vx > 0 && vy > 0 ? cov / std::sqrt(vx * vy) : 0.0;
}

// --- Joins --------------------------------------------------------------------------------------

double levelDb(const float* x, std::int64_t count) {
    // Mean power in dB. The 1e-12 floor turns silence into -120 dB instead of minus infinity.
    double sum = 0;
    for (std::int64_t t = 0; t < count; ++t)
        sum += double(x[t]) * x[t];
    return 10 * std::log10(sum / double(count) + 1e-12);
}

// 1/3-octave band levels of a 46-ms window, 50 Hz to 16 kHz.
std::vector<double> bandLevels(PowerSpectrum& spectrum, const float* x) {
    const std::vector<double>& power = spectrum(std::span<const float>(x, kSpectrumWindow));
    std::vector<double> levels;
    for (double centre = 50; centre <= 16000; centre *= std::pow(2.0, 1.0 / 3)) {
        // Each band spans from its centre divided by 2^(1/6) to its centre times 2^(1/6),
        // converted to bins. The upper bound keeps at least one bin in narrow low bands, and bins
        // past the spectrum's end are left out.
        const auto low = std::size_t(centre / std::pow(2.0, 1.0 / 6) / spectrum.binHz());
        const auto high =
            std::max(low + 1, std::size_t(centre * std::pow(2.0, 1.0 / 6) / spectrum.binHz()));
        double sum = 0;
        for (std::size_t k = low; k < high && k < power.size(); ++k)
            sum += power[k];
        levels.push_back(10 * std::log10(sum + 1e-12));
    }
    return levels;
}

// The RMS difference, in dB, between the two windows' third-octave band levels.
double spectralDistance(PowerSpectrum& spectrum, const float* before, const float* after) {
    const std::vector<double> a = bandLevels(spectrum, before);
    const std::vector<double> b = bandLevels(spectrum, after);
    double sum = 0;
    for (std::size_t k = 0; k < a.size(); ++k)
        sum += (a[k] - b[k]) * (a[k] - b[k]);
    return std::sqrt(sum / double(a.size()));
}

double percentile99(std::vector<double> x) {
    if (x.empty()) return 0;
    std::sort(x.begin(), x.end());
    // Example: with 50 values the index is floor(49.5) = 49, the largest; with 200 values it is
    // 198.
    return x[std::min(x.size() - 1, std::size_t(0.99 * double(x.size())))];
}

// Counts only values strictly above the bound; an empty list gives 0.
double shareOver(const std::vector<double>& x, double bound) {
    return x.empty() ? 0.0
                     : double(std::count_if(x.begin(), x.end(),
                                            [bound](double v) { return v > bound; })) /
                           double(x.size());
}

// --- Echoes -------------------------------------------------------------------------------------

// Rises of the 10-ms level in dB (the onset envelope).
std::vector<double> onsets(const std::vector<double>& energy) {
    // Only rises count, so falls become 0, and the first frame stays 0. Example: energy that
    // doubles from one 10-ms frame to the next gives about 3 dB.
    std::vector<double> rises(energy.size(), 0.0);
    for (std::size_t f = 1; f < energy.size(); ++f)
        rises[f] = std::max(0.0, 10 * std::log10((energy[f] + 1e-12) / (energy[f - 1] + 1e-12)));
    return rises;
}

// The mean-removed onset envelopes of left and right are cross-correlated over ±1000 frames, which
// is ±10 s at 10 ms a frame. The peak's lag is given in milliseconds. echoRatio compares the
// strongest value 50 ms or more from zero with the peak, so a peak that itself lies that far out
// gives 1, and a non-positive peak also gives 1.
void echoFigures(const std::vector<double> energy[2], BedFigures& figures) {
    std::vector<double> o[2] = {onsets(energy[0]), onsets(energy[1])};
    for (auto& x : o) {
        double mean = 0;
        for (double v : x)
            mean += v;
        mean /= double(x.size());
        for (double& v : x)
            v -= mean;
    }
    const long n = long(o[0].size());
    const auto cross = [&](long lag) {
        double sum = 0;
        // Keeps both f and f + lag inside the envelope.
        for (long f = std::max(0L, -lag); f < std::min(n, n - lag); ++f)
            sum += o[0][f] * o[1][f + lag];
        return sum;
    };
    double peak = -1e300;
    long peakLag = 0;
    std::vector<double> values(2001);
    for (long lag = -1000; lag <= 1000; ++lag) {
        values[lag + 1000] = cross(lag);
        if (values[lag + 1000] > peak) {
            peak = values[lag + 1000];
            peakLag = lag;
        }
    }
    double beyond = 0;
    for (long lag = -1000; lag <= 1000; ++lag) {
        if (std::abs(lag) >= 5) beyond = std::max(beyond, values[lag + 1000]);
    }
    figures.echoPeakMs = double(peakLag) * 10.0;
    figures.echoRatio = peak > 0 ? beyond / peak : 1.0;
}

// --- Straight round -----------------------------------------------------------------------------

double straightRound(const SampleBuffer& loop) {
    // Plays the loop plainly, with no seed, and correlates the left channel's first 30 s with the
    // same stretch a whole number of loop lengths later, the first multiple past 60 s. Example: a
    // 25-s loop is compared at 75 s, since 50 s does not pass 60. This gives a plain loop's figure
    // to hold worstRepeat against.
    VoiceMixer mixer;
    mixer.attach(0, &loop);
    mixer.playLooping(0);
    std::int64_t lag = loop.frames();
    while (lag <= kApart)
        lag += loop.frames();
    std::vector<float> out(2 * (lag + kStretch));
    mixer.render(std::span<float>(out));
    double sums[5] = {};
    for (std::int64_t t = 0; t < kStretch; ++t) {
        const double x = out[2 * t];
        const double y = out[2 * (t + lag)];
        sums[0] += x;
        sums[1] += y;
        sums[2] += x * x;
        sums[3] += y * y;
        sums[4] += x * y;
    }
    return pearson(sums, double(kStretch));
}

} // namespace

// Walks twice from the same seed. First the walk alone logs its runs to find the lags worth
// correlating. Then a fresh twin walk advances beside a mixer seeded the same way, supplying the
// joins while the render supplies the samples.
BedFigures measureBed(const SampleBuffer& loop, std::uint64_t seed, double seconds) {
    BedFigures figures;
    figures.seconds = double(loop.frames()) / kMixRate;
    // Example: 5000 frames round down to 4096, four whole blocks.
    const std::int64_t total = std::llround(seconds * kMixRate) / kBlock * kBlock;

    // First the walk alone: where the same material comes again.
    WalkLog plan(loop, seed);
    plan.advance(total, true);
    std::vector<Candidate> candidates =
        worstLags(alikeMaterial(plan.runs, loop.frames()), total, figures.mostAlikeSeconds);
    figures.mostAlikeSeconds /= kMixRate;
    // The floor of 1 avoids dividing by zero when nothing was read.
    figures.ratedShare =
        double(plan.ratedFrames) / double(std::max<std::int64_t>(1, plan.readFrames));
    // The walk restarts so its joins come in step with the render; runs are not kept this time.
    plan = WalkLog(loop, seed);

    // Then the render, with the twin walk in step.
    VoiceMixer mixer;
    mixer.attach(0, &loop, seed);
    mixer.playLooping(0);
    std::vector<float> block(2 * kBlock);
    // A ring of 65536 frames per channel keeps recent output, so the windows around a join can be
    // read once its after-window has rendered.
    constexpr std::int64_t kRing = 1 << 16;
    std::vector<float> ring[2] = {std::vector<float>(kRing), std::vector<float>(kRing)};
    std::vector<double> energy[2];
    const std::int64_t echoFrames = std::min(total, kEchoSeconds * kMixRate);
    double sums[5] = {};
    std::size_t joinsDone = 0;
    std::vector<double> joinLevels, joinSpectra;
    PowerSpectrum spectrum(kSpectrumWindow);
    std::vector<float> windowBefore(kSpectrumWindow), windowAfter(kSpectrumWindow);
    std::vector<float> levelBefore(kLevelWindow), levelAfter(kLevelWindow);
    const auto fromRing = [&](int channel, std::int64_t at, std::vector<float>& into) {
        for (std::size_t k = 0; k < into.size(); ++k)
            into[k] = ring[channel][(at + std::int64_t(k)) & (kRing - 1)];
    };
    for (std::int64_t at = 0; at < total; at += kBlock) {
        mixer.render(std::span<float>(block));
        plan.advance(kBlock, false);
        // Checked after every block: joins found by the twin walk would not match the rendered
        // samples if the two walks parted.
        if (plan.position() != mixer.position(0))
            throw std::runtime_error("the twin walk fell out of step with the mixer");
        for (std::int64_t k = 0; k < kBlock; ++k) {
            const double l = block[2 * k];
            const double r = block[2 * k + 1];
            sums[0] += l;
            sums[1] += r;
            sums[2] += l * l;
            sums[3] += r * r;
            sums[4] += l * r;
            ring[0][(at + k) & (kRing - 1)] = block[2 * k];
            ring[1][(at + k) & (kRing - 1)] = block[2 * k + 1];
            const std::int64_t t = at + k;
            if (t < echoFrames) {
                // A new 10-ms energy bucket starts every kLevelWindow frames, within the first
                // echoFrames only.
                if (t % kLevelWindow == 0) {
                    energy[0].push_back(0);
                    energy[1].push_back(0);
                }
                energy[0].back() += l * l;
                energy[1].back() += r * r;
            }
            // Each candidate stores its first stretch, then correlates each later sample with the
            // stored one at the same offset. The two ranges never overlap, because the lag exceeds
            // the stretch.
            for (Candidate& c : candidates) {
                if (t >= c.from && t < c.from + kStretch) {
                    c.first[0].push_back(block[2 * k]);
                    c.first[1].push_back(block[2 * k + 1]);
                } else if (t >= c.from + c.lag && t < c.from + c.lag + kStretch) {
                    const std::int64_t i = t - c.from - c.lag;
                    for (int ch = 0; ch < 2; ++ch) {
                        const double x = c.first[ch][i];
                        const double y = block[2 * k + ch];
                        double* s = c.sums[ch];
                        s[0] += x;
                        s[1] += y;
                        s[2] += x * x;
                        s[3] += y * y;
                        s[4] += x * y;
                    }
                }
            }
        }
        // Joins whose after-window has been rendered.
        for (; joinsDone < plan.joins.size(); ++joinsDone) {
            const Join& join = plan.joins[joinsDone];
            // Joins end in clock order, so the first join whose after-window has not been rendered
            // yet stops the loop until a later block.
            if (join.end + kSpectrumWindow > at + kBlock) break;
            if (join.start < kSpectrumWindow) continue;
            // Compares 10 ms just before the fade starts with 10 ms from its end, and the spectrum
            // windows on either side the same way.
            fromRing(join.channel, join.start - kLevelWindow, levelBefore);
            fromRing(join.channel, join.end, levelAfter);
            joinLevels.push_back(std::fabs(levelDb(levelAfter.data(), kLevelWindow) -
                                           levelDb(levelBefore.data(), kLevelWindow)));
            fromRing(join.channel, join.start - kSpectrumWindow, windowBefore);
            fromRing(join.channel, join.end, windowAfter);
            joinSpectra.push_back(
                spectralDistance(spectrum, windowBefore.data(), windowAfter.data()));
        }
    }
    // The left–right correlation over the whole render.
    figures.width = pearson(sums, double(total));
    // The right channel's power over the left channel's, in dB; positive means the right is
    // louder.
    figures.balanceDb = 10 * std::log10((sums[3] + 1e-30) / (sums[2] + 1e-30));
    // A candidate whose second stretch was never rendered has zero sums, and pearson gives it 0.
    for (const Candidate& c : candidates) {
        for (int ch = 0; ch < 2; ++ch)
            figures.worstRepeat =
                std::max(figures.worstRepeat, pearson(c.sums[ch], double(kStretch)));
    }
    figures.straightRound = straightRound(loop);

    // The loop's own changes over a fade's length.
    const std::int64_t fade = std::min(BedWalk::kFadeFrames, loop.frames() / 8);
    std::vector<float> own(static_cast<std::size_t>(loop.frames()));
    for (std::int64_t t = 0; t < loop.frames(); ++t)
        own[t] = loop.samples[t * loop.channels] / 32768.0f;
    std::vector<double> loopLevels, loopSpectra;
    // p starts one window in so the before-window stays inside the loop, and stops where the
    // after-window would run past the loop's end.
    for (std::int64_t p = kSpectrumWindow; p + fade + kSpectrumWindow <= loop.frames(); p += 997) {
        loopLevels.push_back(std::fabs(levelDb(&own[p + fade], kLevelWindow) -
                                       levelDb(&own[p - kLevelWindow], kLevelWindow)));
        loopSpectra.push_back(
            spectralDistance(spectrum, &own[p - kSpectrumWindow], &own[p + fade]));
    }
    figures.joins = int(joinLevels.size());
    figures.loopLevelP99 = percentile99(loopLevels);
    figures.loopSpectrumP99 = percentile99(loopSpectra);
    figures.joinLevelP99 = percentile99(joinLevels);
    figures.joinSpectrumP99 = percentile99(joinSpectra);
    // The share of joins that change level or spectrum more than 99% of the loop's own changes
    // over the same distance.
    figures.joinsOverLevel = shareOver(joinLevels, figures.loopLevelP99);
    figures.joinsOverSpectrum = shareOver(joinSpectra, figures.loopSpectrumP99);
    echoFigures(energy, figures);
    return figures;
}

} // namespace kitcheck
