// The naturalness features. Levels are mean-square powers in dB; "the 95th percentile" is that of
// the frame levels; the band signals are zero-phase Butterworth band-passes of the active part.
#include "naturalness.h"

#include "measures.h"
#include "power_spectrum.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace kitcheck {
namespace {

// Value for features that cannot be measured, such as on too little input.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kTinyPower = 1e-20; // -200 dB: keeps the logarithm of digital silence finite

// One row per Feature. featureName indexes this array by the feature's numeric value, so rows must
// stay in the enum's order; the static_assert checks only the count.
const FeatureColumn kColumns[] = {
    {Feature::CentroidHz, "centroid_hz", 0},
    {Feature::Flatness, "flatness", 4},
    {Feature::OnsetsPerSecond, "onsets_s", 2},
    {Feature::Kurtosis, "kurtosis", 1},
    {Feature::CrestDb, "crest_db", 1},
    {Feature::LevelSpreadDb, "level_sd_db", 2},
    {Feature::Modulation05To2, "mod_0.5_2_db", 1},
    {Feature::Modulation2To8, "mod_2_8_db", 1},
    {Feature::Modulation8To20, "mod_8_20_db", 1},
    {Feature::Width, "lr_corr", 3},
    {Feature::Modulation01To2, "mod_0.1_2_db", 1},
    {Feature::FloorDb, "floor_db", 1},
    {Feature::Below200Db, "low_db", 1},
    {Feature::Band200To800Db, "b200_800_db", 1},
    {Feature::Band800To3kDb, "b800_3k_db", 1},
    {Feature::Band3kTo8kDb, "b3k_8k_db", 1},
    {Feature::Band8kTo16kDb, "b8k_16k_db", 1},
};
static_assert(std::size(kColumns) == kFeatureCount);

// Mean-square power in dB. An empty or silent span reads -200 dB.
double levelDb(std::span<const float> x) {
    double sum = 0;
    for (float v : x)
        sum += double(v) * v;
    return 10 * std::log10(sum / double(std::max<std::size_t>(1, x.size())) + kTinyPower);
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return kNaN;
    // Nearest rank with rounding: share 0.95 of 101 values gives index 95. An empty list gives
    // NaN.
    const auto k = std::size_t(share * double(values.size() - 1) + 0.5);
    std::nth_element(values.begin(), values.begin() + long(k), values.end());
    return values[k];
}

// Frame levels (dB) of frames of `length` every `hop` samples that fit inside x.
std::vector<double> frameLevels(std::span<const float> x, std::size_t length, std::size_t hop) {
    std::vector<double> levels;
    // Frames that do not fit are dropped, so x shorter than `length` gives no levels.
    for (std::size_t start = 0; start + length <= x.size(); start += hop)
        levels.push_back(levelDb(x.subspan(start, length)));
    return levels;
}

// One biquad section of the RBJ form, run in transposed direct form II.
struct Biquad {
    // Coefficients are already divided by a0, which is not stored.
    double b0, b1, b2, a1, a2;
    static Biquad make(bool highPass, double hz, double q) {
        const double w0 = 2 * M_PI * hz / kRate, c = std::cos(w0), alpha = std::sin(w0) / (2 * q);
        const double a0 = 1 + alpha;
        const double edge = highPass ? (1 + c) / 2 : (1 - c) / 2;
        // b1 is -2 * edge for the high-pass, putting its zeros at DC, and +2 * edge for the
        // low-pass, putting them at Nyquist.
        return {edge / a0, (highPass ? -2 : 2) * edge / a0, edge / a0, -2 * c / a0,
                (1 - alpha) / a0};
    }
    template <typename It>
    void run(It first, It last) const {
        // State starts from rest on every run, so each pass of a cascade restarts at zero. Output
        // is written back in place as float.
        double z1 = 0, z2 = 0;
        for (It it = first; it != last; ++it) {
            const double in = *it, out = b0 * in + z1;
            z1 = b1 * in - a1 * out + z2;
            z2 = b2 * in - a2 * out;
            *it = float(out);
        }
    }
};

struct CentroidAndFlatness {
    double centroidHz, flatness;
};

CentroidAndFlatness medianCentroidAndFlatness(std::span<const float> x) {
    constexpr std::size_t frame = 2048, hop = 512;
    const std::vector<double> levels = frameLevels(x, frame, hop);
    // Frames more than 40 dB below the 95th-percentile frame are skipped.
    const double gate = percentile(levels, 0.95) - 40.0;
    PowerSpectrum spectrum(frame);
    // At about 21.5 Hz per bin this keeps bins 3 to 371, roughly 65 Hz to 8 kHz.
    const auto low = std::size_t(std::ceil(50.0 / spectrum.binHz()));
    const auto high = std::size_t(8000.0 / spectrum.binHz());
    std::vector<double> centroids, flatnesses;
    for (std::size_t f = 0; f < levels.size(); ++f) {
        if (levels[f] < gate) continue;
        const auto& power = spectrum(x.subspan(f * hop, frame));
        double weighted = 0, total = 0, logSum = 0;
        for (std::size_t k = low; k <= high; ++k) {
            // Power-weighted, unlike medianCentroidHz in measures.cpp, which weights by magnitude.
            weighted += power[k] * double(k) * spectrum.binHz();
            total += power[k];
            logSum += std::log(power[k] + kTinyPower);
        }
        const double bins = double(high - low + 1);
        centroids.push_back(weighted / (total + kTinyPower));
        // Geometric over arithmetic mean of the band's power: near 1 for flat noise, near 0 for
        // tones.
        flatnesses.push_back(std::exp(logSum / bins) / (total / bins + kTinyPower));
    }
    // Median of each. If no frame passes the gate, both are NaN.
    return {percentile(centroids, 0.5), percentile(flatnesses, 0.5)};
}

double onsetsPerSecond(std::span<const float> band) {
    constexpr std::size_t frame = 128, halfSpan = 34; // 69 frames: 0.2 s
    const std::vector<double> energy = frameLevels(band, frame, frame);
    // ceil(0.025 * 44100 / 128) = ceil(8.6) = 9 frames, about 26 ms between counted onsets.
    const auto minGap = std::size_t(std::ceil(0.025 * kRate / double(frame)));
    std::vector<double> window;
    const auto above = [&](std::size_t i) {
        // The window is clipped at both ends of the signal, so edge frames compare against fewer
        // neighbours.
        window.assign(energy.begin() + long(i - std::min(i, halfSpan)),
                      energy.begin() + long(std::min(energy.size(), i + halfSpan + 1)));
        return energy[i] >= percentile(window, 0.5) + 6.0;
    };
    int onsets = 0;
    bool wasAbove = true; // a file that starts loud has not risen
    std::size_t last = 0;
    for (std::size_t i = 0; i < energy.size(); ++i) {
        const bool now = above(i);
        // Only a rise from below to at least 6 dB over the local median counts, and not within
        // minGap of the last onset.
        if (now && !wasAbove && (onsets == 0 || i - last >= minGap)) {
            ++onsets;
            last = i;
        }
        wasAbove = now;
    }
    // Divided by the band's full length in seconds.
    return onsets / (double(band.size()) / kRate);
}

double excessKurtosis(std::span<const float> x) {
    const double mean = std::accumulate(x.begin(), x.end(), 0.0) / double(x.size());
    double m2 = 0, m4 = 0;
    for (float v : x) {
        const double d = v - mean, d2 = d * d;
        m2 += d2;
        m4 += d2 * d2;
    }
    m2 /= double(x.size());
    m4 /= double(x.size());
    // 0 for Gaussian noise and -1.5 for a sine; sparse clicks make it large. A constant signal
    // gives NaN.
    return m2 > 0 ? m4 / (m2 * m2) - 3.0 : kNaN;
}

double crestDb(std::span<const float> x) {
    float peak = 0;
    for (float v : x)
        peak = std::max(peak, std::fabs(v));
    // A full sine gives about 3 dB.
    return 20 * std::log10(peak + 1e-12) - levelDb(x); // levelDb is 20 log10 of the RMS
}

double levelSpreadDb(std::span<const float> x) {
    // Non-overlapping one-second frames, with the population standard deviation taken over them.
    const auto second = std::size_t(kRate);
    const std::vector<double> levels = frameLevels(x, second, second);
    // Less than 2 s of input gives NaN.
    if (levels.size() < 2) return kNaN;
    const double mean = std::accumulate(levels.begin(), levels.end(), 0.0) / double(levels.size());
    double sum = 0;
    for (double l : levels)
        sum += (l - mean) * (l - mean);
    return std::sqrt(sum / double(levels.size()));
}

struct ModulationBand {
    double lowHz, highHz;
};
// The order matters: measureNaturalness reads result[0] to result[3] in this order.
constexpr ModulationBand kModulationBands[] = {{0.5, 2}, {2, 8}, {8, 20}, {0.1, 2}};

// The normalised envelope's power in each slow band, from a Welch estimate (Hann segments of up
// to 1024 envelope samples, half overlapping, each segment's mean removed), scaled so that the
// power over all frequencies equals the envelope's variance: (1 + m sin) gives m^2 / 2.
template <std::size_t Count>
std::array<double, Count> slowModulationDb(std::span<const float> band,
                                           const ModulationBand (&bands)[Count]) {
    constexpr std::size_t frame = 1024, hop = 220;
    // A hop of 220 samples gives an envelope rate of about 200.45 Hz.
    constexpr double envelopeRate = kRate / double(hop);
    std::vector<float> envelope;
    for (std::size_t start = 0; start + frame <= band.size(); start += hop)
        envelope.push_back(float(std::pow(10.0, levelDb(band.subspan(start, frame)) / 20)));
    std::array<double, Count> result;
    result.fill(kNaN);
    // Sixteen envelope values need at least 1024 + 15 * 220 = 4324 samples.
    if (envelope.size() < 16) return result;
    const double mean =
        std::accumulate(envelope.begin(), envelope.end(), 0.0) / double(envelope.size());
    for (float& e : envelope)
        e = float(e / mean - 1.0);

    // Up to 1024 envelope samples, about 5.1 s. A shorter envelope gives a single segment.
    const std::size_t segment = std::min<std::size_t>(1024, envelope.size());
    PowerSpectrum spectrum(segment);
    double windowPower = 0;
    for (std::size_t i = 0; i < segment; ++i) {
        const double w = 0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(segment));
        windowPower += w * w;
    }
    std::vector<double> density(segment / 2 + 1, 0.0);
    std::size_t segments = 0;
    std::vector<float> piece(segment);
    for (std::size_t start = 0; start + segment <= envelope.size(); start += segment / 2) {
        const auto from = envelope.begin() + long(start);
        const double pieceMean = std::accumulate(from, from + long(segment), 0.0) / double(segment);
        std::transform(from, from + long(segment), piece.begin(),
                       [&](float v) { return float(v - pieceMean); });
        const auto& power = spectrum(piece);
        for (std::size_t k = 1; k < density.size(); ++k)
            density[k] += 2 * power[k] / (envelopeRate * windowPower);
        ++segments;
    }
    // About 0.196 Hz per bin for a 1024-point segment, so the 0.1-2 Hz band covers bins 1 to 10.
    const double binHz = envelopeRate / double(segment);
    const auto bandDb = [&](double lowHz, double highHz) {
        double sum = 0;
        for (std::size_t k = 1; k < density.size(); ++k)
            if (double(k) * binHz >= lowHz && double(k) * binHz < highHz) sum += density[k];
        // Averaged over segments, then integrated over the band. Modulation depth m = 0.5 gives
        // 0.125, about -9 dB.
        return 10 * std::log10(sum / double(segments) * binHz + kTinyPower);
    };
    for (std::size_t b = 0; b < Count; ++b)
        result[b] = bandDb(bands[b].lowHz, bands[b].highHz);
    return result;
}

struct PowerBand {
    Feature feature;
    double lowHz, highHz;
};
constexpr PowerBand kPowerBands[] = {{Feature::Below200Db, 20, 200},
                                     {Feature::Band200To800Db, 200, 800},
                                     {Feature::Band800To3kDb, 800, 3000},
                                     {Feature::Band3kTo8kDb, 3000, 8000},
                                     {Feature::Band8kTo16kDb, 8000, 16000}};

// Each power band's share of the long-term power between 20 Hz and 20 kHz, over 2048-sample
// frames (hop 1024) within 40 dB of the 95th-percentile frame, so gaps do not count.
void addPowerBands(std::span<const float> x, Naturalness& result) {
    constexpr std::size_t frame = 2048, hop = 1024;
    const std::vector<double> levels = frameLevels(x, frame, hop);
    if (levels.empty()) return;
    // The same gate as the centroid, so quiet gaps add no power.
    const double gate = percentile(levels, 0.95) - 40.0;
    PowerSpectrum spectrum(frame);
    std::vector<double> sum(frame / 2 + 1, 0.0);
    for (std::size_t f = 0; f < levels.size(); ++f) {
        if (levels[f] < gate) continue;
        const auto& power = spectrum(x.subspan(f * hop, frame));
        for (std::size_t k = 0; k < sum.size(); ++k)
            sum[k] += power[k];
    }
    const auto bandPower = [&](double lowHz, double highHz) {
        // Starts at 1e-20 so an empty band logs finitely.
        double total = kTinyPower;
        for (std::size_t k = 0; k < sum.size(); ++k) {
            const double hz = double(k) * spectrum.binHz();
            if (hz >= lowHz && hz < highHz) total += sum[k];
        }
        return total;
    };
    // Each band is given relative to 20 Hz-20 kHz, so values are at most about 0 dB: a band
    // holding a quarter of the power reads about -6 dB.
    const double all = bandPower(20, 20000);
    for (const PowerBand& band : kPowerBands)
        result[band.feature] = 10 * std::log10(bandPower(band.lowHz, band.highHz) / all);
}

} // namespace

std::span<const FeatureColumn> featureColumns() {
    return kColumns;
}

std::string_view featureName(Feature feature) {
    return kColumns[std::size_t(feature)].name;
}

SampleRange activePart(std::span<const float> x) {
    constexpr std::size_t frame = 2048, hop = 1024;
    const std::vector<double> levels = frameLevels(x, frame, hop);
    // Input shorter than one frame is taken whole.
    if (levels.empty()) return {0, x.size()};
    const double gate = percentile(levels, 0.95) - 40.0;
    const auto first =
        std::find_if(levels.begin(), levels.end(), [&](double l) { return l >= gate; });
    const auto last =
        std::find_if(levels.rbegin(), levels.rend(), [&](double l) { return l >= gate; });
    const auto firstFrame = std::size_t(first - levels.begin());
    const auto lastFrame = levels.size() - 1 - std::size_t(last - levels.rbegin());
    // Runs to the end of the last loud frame, which never passes x.size().
    return {firstFrame * hop, lastFrame * hop + frame};
}

std::vector<float> bandPassedZeroPhase(std::span<const float> x, double lowHz, double highHz) {
    // Butterworth poles of 4th order: two sections with these Q.
    const double qs[] = {1 / (2 * std::cos(M_PI / 8)), 1 / (2 * std::cos(3 * M_PI / 8))};
    std::vector<float> y(x.begin(), x.end());
    // Each direction cascades a 4th-order high-pass at lowHz with a 4th-order low-pass at highHz.
    // Running again backwards cancels the phase and squares the magnitude response.
    for (const bool backwards : {false, true})
        for (const double q : qs)
            for (const bool highPass : {true, false}) {
                const Biquad section = Biquad::make(highPass, highPass ? lowHz : highHz, q);
                if (backwards)
                    section.run(y.rbegin(), y.rend());
                else
                    section.run(y.begin(), y.end());
            }
    return y;
}

double lrCorrelation(std::span<const float> left, std::span<const float> right) {
    const std::size_t n = std::min(left.size(), right.size());
    // Needs both channels non-empty.
    const double meanL = std::accumulate(left.begin(), left.begin() + long(n), 0.0) / double(n);
    const double meanR = std::accumulate(right.begin(), right.begin() + long(n), 0.0) / double(n);
    double lr = 0, ll = 0, rr = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double l = left[i] - meanL, r = right[i] - meanR;
        lr += l * r;
        ll += l * l;
        rr += r * r;
    }
    // Pearson correlation over the shared length: 1 when both channels carry the same signal. NaN
    // if either channel is constant.
    return ll > 0 && rr > 0 ? lr / std::sqrt(ll * rr) : kNaN;
}

double floorBelowLoudDb(std::span<const float> x) {
    // Whole-file, non-overlapping frames, so silent gaps pull the 5th percentile down.
    const std::vector<double> levels = frameLevels(x, 2048, 2048);
    return percentile(levels, 0.95) - percentile(levels, 0.05);
}

double onsetRate(std::span<const float> x) {
    // Applies the same 1-8 kHz band as measureNaturalness, but to all of x rather than its active
    // part.
    return onsetsPerSecond(bandPassedZeroPhase(x, 1000, 8000));
}

double modulationDepthDb(std::span<const float> x, double lowHz, double highHz) {
    const ModulationBand band[] = {{lowHz, highHz}};
    // One band, on a 50 Hz-8 kHz band-pass of all of x.
    return slowModulationDb(bandPassedZeroPhase(x, 50, 8000), band)[0];
}

Naturalness measureNaturalness(std::span<const float> mono) {
    Naturalness result;
    // Everything starts as NaN, so a feature not measured stays NaN, Width among them for mono
    // input.
    result.figures.fill(kNaN);
    // Taken before trimming so gaps before and after the sound count.
    result[Feature::FloorDb] = floorBelowLoudDb(mono);
    const SampleRange range = activePart(mono);
    const std::span<const float> active = mono.subspan(range.begin, range.end - range.begin);
    result.activeSeconds = double(active.size()) / kRate;
    if (active.empty()) return result;

    const auto spectral = medianCentroidAndFlatness(active);
    result[Feature::CentroidHz] = spectral.centroidHz;
    result[Feature::Flatness] = spectral.flatness;
    // Onsets and kurtosis share this 1-8 kHz band.
    const std::vector<float> high = bandPassedZeroPhase(active, 1000, 8000);
    result[Feature::OnsetsPerSecond] = onsetsPerSecond(high);
    result[Feature::Kurtosis] = excessKurtosis(high);
    result[Feature::CrestDb] = crestDb(active);
    result[Feature::LevelSpreadDb] = levelSpreadDb(active);
    const auto modulation =
        slowModulationDb(bandPassedZeroPhase(active, 50, 8000), kModulationBands);
    result[Feature::Modulation05To2] = modulation[0];
    result[Feature::Modulation2To8] = modulation[1];
    result[Feature::Modulation8To20] = modulation[2];
    result[Feature::Modulation01To2] = modulation[3];
    addPowerBands(active, result);
    return result;
}

Naturalness measureNaturalness(const Wave& wave) {
    // An empty second channel means mono.
    if (wave.second.empty()) return measureNaturalness(wave.samples);
    // wave.second must be at least as long as wave.samples.
    std::vector<float> mono(wave.samples.size());
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = 0.5f * (wave.samples[i] + wave.second[i]);
    Naturalness result = measureNaturalness(mono);
    // Width comes from the two separate channels, not from the mix.
    result[Feature::Width] = lrCorrelation(wave.samples, wave.second);
    return result;
}

} // namespace kitcheck
