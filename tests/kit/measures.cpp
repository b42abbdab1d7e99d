// The measures of the kit checks built on FFTW spectra.
#include "measures.h"

#include "power_spectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <ebur128.h>
#include <fftw3.h>
#include <random>
#include <stdexcept>

namespace kitcheck {
namespace {

// Sum of squares over the count, then the square root; an empty span divides by one instead of
// zero and gives 0.
double rmsOf(std::span<const float> x) {
    double sum = 0;
    for (float v : x)
        sum += double(v) * v;
    return std::sqrt(sum / double(std::max<std::size_t>(1, x.size())));
}

// Band energies from one transform of x, with no averaging, for 28 third-octave bands centred at
// 1000 * 2^(k/3) Hz. Edges are truncated to bin indices and both end bins are included, so
// neighbouring bands share their edge bin. The `b < power.size()` test cuts bands above Nyquist
// short: the top band (k = 14, about 25 kHz) holds no bins and reads -200 dB.
std::vector<double> thirdOctaveLevels(PowerSpectrum& spectrum, std::span<const float> x) {
    const auto& power = spectrum(x);
    std::vector<double> levels;
    for (int k = -13; k <= 14; ++k) {
        const double centre = 1000.0 * std::pow(2.0, k / 3.0);
        const auto low = std::size_t(centre * std::pow(2.0, -1.0 / 6.0) / spectrum.binHz());
        const auto high = std::size_t(centre * std::pow(2.0, 1.0 / 6.0) / spectrum.binHz());
        double energy = 1e-20;
        for (std::size_t b = low; b <= high && b < power.size(); ++b)
            energy += power[b];
        levels.push_back(10 * std::log10(energy));
    }
    return levels;
}

// Mean of |a[i] - b[i]| over a's length, so b must be at least as long as a.
double meanAbsoluteDifference(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += std::fabs(a[i] - b[i]);
    return sum / double(a.size());
}

// Takes the values by copy because nth_element reorders them. For an even count it returns the
// upper middle value, so {1, 2, 3, 4} gives 3; an empty list gives 0.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace

Loudness measureLoudness(std::span<const float> x, bool loop) {
    // Integrated loudness and loudness range are only requested for a loop; a one-shot needs only
    // momentary loudness and true peak.
    const int mode =
        EBUR128_MODE_TRUE_PEAK | EBUR128_MODE_M | (loop ? EBUR128_MODE_I | EBUR128_MODE_LRA : 0);
    ebur128_state* state = ebur128_init(1, 44100, mode);
    if (!state) throw std::runtime_error("libebur128 could not start");
    // Dual mono makes the single channel count as if it sounded on both.
    ebur128_set_channel(state, 0, EBUR128_DUAL_MONO);
    std::vector<float> padded(x.begin(), x.end());
    // A momentary reading needs 400 ms of input, so anything shorter than 0.5 s (22050 samples) is
    // padded with silence to get at least one reading.
    padded.resize(std::max<std::size_t>(padded.size(), 22050), 0.0f);
    double maxMomentary = -HUGE_VAL;
    const std::size_t block = 4410;
    for (std::size_t start = 0; start < padded.size(); start += block) {
        const std::size_t count = std::min(block, padded.size() - start);
        ebur128_add_frames_float(state, padded.data() + start, count);
        double momentary;
        // The signal is fed in 100 ms blocks and read only once 17640 samples (400 ms) are in. A
        // padded 22050-sample one-shot is read after the blocks starting at 13230 and 17640, which
        // gives two readings.
        if (start + count >= 17640 &&
            ebur128_loudness_momentary(state, &momentary) == EBUR128_SUCCESS)
            maxMomentary = std::max(maxMomentary, momentary);
    }
    Loudness result{maxMomentary, 0, 0};
    if (loop) {
        ebur128_loudness_global(state, &result.lufs);
        ebur128_loudness_range(state, &result.rangeLu);
    }
    double peak = 0;
    ebur128_true_peak(state, 0, &peak);
    // A floor of 1e-12 makes silence read -240 dBTP instead of minus infinity.
    result.truePeakDb = 20 * std::log10(std::max(peak, 1e-12));
    ebur128_destroy(&state);
    return result;
}

double shortTermSwingLu(std::span<const float> x) {
    ebur128_state* state = ebur128_init(1, 44100, EBUR128_MODE_S);
    if (!state) throw std::runtime_error("libebur128 could not start");
    ebur128_set_channel(state, 0, EBUR128_DUAL_MONO);
    // The loop's last three seconds first, so every window of the loop, the wrap included, counts.
    const std::size_t window = 3 * 44100, block = 4410;
    // The last 3 s of x is prepended, or all of x when it is shorter.
    std::vector<float> circle(x.end() - long(std::min(window, x.size())), x.end());
    circle.insert(circle.end(), x.begin(), x.end());
    std::vector<double> levels;
    for (std::size_t start = 0; start + block <= circle.size(); start += block) {
        ebur128_add_frames_float(state, circle.data() + start, block);
        double shortTerm;
        // The condition reduces to start >= window. The first reading comes after the block at
        // 132300 and covers the loop's last 2.9 s plus its first 0.1 s, so the wrap point is
        // measured.
        if (start + block >= window + block &&
            ebur128_loudness_shortterm(state, &shortTerm) == EBUR128_SUCCESS)
            levels.push_back(shortTerm);
    }
    ebur128_destroy(&state);
    if (levels.size() < 2) return 0;
    std::sort(levels.begin(), levels.end());
    const auto at = [&](double share) {
        // Nearest rank with rounding: 21 readings give indices 18 and 2.
        return levels[std::size_t(share * double(levels.size() - 1) + 0.5)];
    };
    return at(0.9) - at(0.1);
}

double soundingShare(std::span<const float> x, double withinLu) {
    ebur128_state* state = ebur128_init(1, 44100, EBUR128_MODE_M);
    if (!state) throw std::runtime_error("libebur128 could not start");
    ebur128_set_channel(state, 0, EBUR128_DUAL_MONO);
    std::vector<double> blocks;
    for (std::size_t start = 0; start + 4410 <= x.size(); start += 4410) {
        ebur128_add_frames_float(state, x.data() + start, 4410);
        double momentary;
        // The first 400 ms window is complete after the block starting at 13230. Input shorter
        // than 17640 samples gives no blocks and a share of 0.
        if (start + 4410 >= 17640 &&
            ebur128_loudness_momentary(state, &momentary) == EBUR128_SUCCESS)
            blocks.push_back(momentary);
    }
    ebur128_destroy(&state);
    if (blocks.empty()) return 0;
    const double loudest = *std::max_element(blocks.begin(), blocks.end());
    // Example: 10 readings with 3 of them within withinLu of the loudest give 0.3.
    const auto sounding = std::count_if(blocks.begin(), blocks.end(),
                                        [&](double l) { return l >= loudest - withinLu; });
    return double(sounding) / double(blocks.size());
}

double medianCentroidHz(std::span<const float> x) {
    constexpr std::size_t frame = 2048;
    PowerSpectrum spectrum(frame);
    std::vector<double> rmsLevels, centroids;
    // Frames do not overlap, and a trailing partial frame is dropped.
    for (std::size_t start = 0; start + frame <= x.size(); start += frame)
        rmsLevels.push_back(rmsOf(x.subspan(start, frame)));
    // One hundredth of the loudest frame's RMS is 40 dB below it.
    const double gate = *std::max_element(rmsLevels.begin(), rmsLevels.end()) * 0.01;
    for (std::size_t f = 0; f < rmsLevels.size(); ++f) {
        if (rmsLevels[f] < gate) continue;
        const auto& power = spectrum(x.subspan(f * frame, frame));
        double weighted = 0, total = 0;
        // Starts at bin 1, so DC does not pull the centroid down. Bins are weighted by magnitude,
        // not by power.
        for (std::size_t k = 1; k < power.size(); ++k) {
            const double magnitude = std::sqrt(power[k]);
            weighted += magnitude * double(k) * spectrum.binHz();
            total += magnitude;
        }
        centroids.push_back(weighted / total);
    }
    return median(centroids);
}

std::vector<SeamFigure> seamTest(std::span<const float> x) {
    const std::size_t window = 17640; // 400 ms
    // Needs n > 2 * window (35280 samples) for the random cuts below.
    const std::size_t n = x.size();
    PowerSpectrum spectrum(window);
    struct Figures {
        double jump, rmsStep, bandStep;
    };
    const auto figuresAt = [&](std::span<const float> before, std::span<const float> after) {
        // The wrap's sample jump is |x[0] - x[n-1]|.
        const double jump = std::fabs(double(after.front()) - before.back());
        // The 1e-9 terms keep silent sides from taking the logarithm of zero.
        const double rmsStep =
            std::fabs(20 * std::log10((rmsOf(before) + 1e-9) / (rmsOf(after) + 1e-9)));
        const auto a = thirdOctaveLevels(spectrum, before);
        const auto b = thirdOctaveLevels(spectrum, after);
        return Figures{jump, rmsStep, meanAbsoluteDifference(a, b)};
    };
    const Figures seam = figuresAt(x.subspan(n - window, window), x.subspan(0, window));
    // A fixed seed gives the same 300 cut points on every run, so results repeat.
    std::mt19937 cuts(20240613u);
    std::vector<Figures> others;
    for (int i = 0; i < 300; ++i) {
        // The cut lies in [window, n - window), so both 400 ms sides fit inside x.
        const std::size_t cut = window + cuts() % (n - 2 * window);
        others.push_back(figuresAt(x.subspan(cut - window, window), x.subspan(cut, window)));
    }
    const auto percentile = [&](double Figures::*field) {
        // Strictly below: a seam larger than all 300 cuts scores 100, and ties do not count.
        const auto below = std::count_if(others.begin(), others.end(),
                                         [&](const Figures& f) { return f.*field < seam.*field; });
        return 100.0 * double(below) / double(others.size());
    };
    return {{"sample jump", seam.jump, percentile(&Figures::jump)},
            {"RMS step", seam.rmsStep, percentile(&Figures::rmsStep)},
            {"band step", seam.bandStep, percentile(&Figures::bandStep)}};
}

Repetition repetitionTest(std::span<const float> x, double minLagSeconds) {
    // The circular autocorrelation: the inverse transform of the power spectrum.
    const std::vector<double> correlation =
        circularFilter(x, [](fftw_complex* bins, std::size_t count) {
            for (std::size_t k = 0; k < count; ++k) {
                // Each bin becomes |X|^2 with zero imaginary part, so the inverse transform is the
                // autocorrelation.
                bins[k][0] = bins[k][0] * bins[k][0] + bins[k][1] * bins[k][1];
                bins[k][1] = 0;
            }
        });
    Repetition result{0, 0};
    const std::size_t n = x.size();
    // 0.5 s gives 22050 samples.
    const auto minLag = std::size_t(minLagSeconds * kRate);
    // Circular correlation at lag n - L mirrors lag L, so stopping at n - minLag keeps short lags
    // out from both ends.
    for (std::size_t lag = minLag; lag + minLag <= n; ++lag) {
        // Normalised by the zero-lag energy, with the absolute value so that inverted repeats
        // count too.
        const double r = std::fabs(correlation[lag] / correlation[0]);
        // The first largest value wins. If no lag exceeds 0, the result stays {0, 0}.
        if (r > result.peak) result = {r, double(lag) / kRate};
    }
    return result;
}

std::vector<double> longTermSpectrumDb(std::span<const float> x) {
    constexpr std::size_t frame = 65536;
    PowerSpectrum spectrum(frame);
    std::vector<double> sum(frame / 2 + 1, 0.0);
    std::size_t frames = 0;
    // `start == 0` forces one frame even when x is shorter than 65536 samples; that frame gets the
    // shorter span. 200000 samples give frames at 0, 32768, 65536, 98304 and 131072, five in all.
    for (std::size_t start = 0; start == 0 || start + frame <= x.size(); start += frame / 2) {
        const auto& power = spectrum(x.subspan(start, std::min(frame, x.size() - start)));
        for (std::size_t k = 0; k < sum.size(); ++k)
            sum[k] += power[k];
        ++frames;
    }
    for (double& v : sum)
        v = 10 * std::log10(v / double(frames) + 1e-20);
    return sum;
}

double partialProminenceDb(std::span<const double> spectrumDb, double hz) {
    // Nearest bin of about 0.673 Hz.
    const auto bin = [](double f) { return std::size_t(f / kSpectrumBinHz + 0.5); };
    double peak = -HUGE_VAL;
    // For 1000 Hz the peak search covers bins 1471-1501, and the median below uses bins 1189-1782.
    // The spectrum must reach bin(1.2 * hz).
    for (std::size_t k = bin(hz * 0.99); k <= bin(hz * 1.01); ++k)
        peak = std::max(peak, spectrumDb[k]);
    std::vector<double> around(spectrumDb.begin() + long(bin(hz * 0.8)),
                               spectrumDb.begin() + long(bin(hz * 1.2)));
    return peak - median(around);
}

double strongestPeakHz(std::span<const double> spectrumDb) {
    // Bins 74 to 14859, since the end is exclusive. On ties max_element keeps the lowest
    // frequency.
    const auto low = std::size_t(50 / kSpectrumBinHz), high = std::size_t(10000 / kSpectrumBinHz);
    const auto strongest =
        std::max_element(spectrumDb.begin() + long(low), spectrumDb.begin() + long(high));
    return double(strongest - spectrumDb.begin()) * kSpectrumBinHz;
}

} // namespace kitcheck
