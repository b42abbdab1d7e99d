// Finishing: the limiter is a look-ahead gain curve (the window minimum of the gain each sample
// needs, then a moving average no wider than that window, so the curve never exceeds what any
// sample needs); it wraps on loops like everything else.
#include "finish.h"

#include "filters.h"

#include <algorithm>
#include <cmath>
#include <ebur128.h>
#include <fstream>
#include <stdexcept>

namespace soundkit {
namespace {

// The window is 2*96+1 = 193 samples wide.
constexpr long kLimiterReach = 96; // samples either side, about 2 ms

double dbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

// The high-pass removes slow drift, and the mean subtraction removes whatever offset remains. The
// max with 1 keeps an empty buffer from dividing by zero.
void removeDc(std::span<float> x, bool loop) {
    Biquad highpass = Biquad::highpass(20.0);
    if (loop)
        highpass.runCircular(x);
    else
        highpass.run(x);
    double mean = 0;
    for (float v : x)
        mean += v;
    mean /= double(std::max<std::size_t>(x.size(), 1));
    for (float& v : x)
        v -= static_cast<float>(mean);
}

void limit(std::span<float> x, double ceiling, bool loop) {
    const long n = static_cast<long>(x.size());
    // Maps any index into the buffer. For a loop it wraps, so i = -3 with n = 10 gives 7. For a
    // one-shot it repeats the end samples.
    const auto at = [n, loop](long i) -> long {
        if (loop) return ((i % n) + n) % n;
        return std::clamp(i, 0L, n - 1);
    };
    std::vector<float> needed(x.size(), 1.0f);
    bool any = false;
    for (long i = 0; i < n; ++i) {
        const double magnitude = std::fabs(x[std::size_t(i)]);
        // A sample of 2.0 against a ceiling of 0.8 needs a gain of 0.4. Every slot within reach of
        // it takes that value or a lower one.
        if (magnitude <= ceiling) continue;
        any = true;
        const auto gain = static_cast<float>(ceiling / magnitude);
        for (long k = -kLimiterReach; k <= kLimiterReach; ++k) {
            float& slot = needed[std::size_t(at(i + k))];
            slot = std::min(slot, gain);
        }
    }
    // If no sample is over the ceiling, x is left unchanged.
    if (!any) return;
    std::vector<float> smoothed(x.size());
    // The sum is primed with the window centred on sample 0. The loop then slides it by adding the
    // entering slot and dropping the leaving one. A window centred on a peak holds only slots at
    // or below that peak's gain, so its average never exceeds that gain.
    double sum = 0;
    for (long k = -kLimiterReach; k <= kLimiterReach; ++k)
        sum += needed[std::size_t(at(k))];
    const double width = 2.0 * kLimiterReach + 1.0;
    for (long i = 0; i < n; ++i) {
        smoothed[std::size_t(i)] = static_cast<float>(sum / width);
        sum += needed[std::size_t(at(i + kLimiterReach + 1))] -
               needed[std::size_t(at(i - kLimiterReach))];
    }
    for (long i = 0; i < n; ++i)
        x[std::size_t(i)] *= smoothed[std::size_t(i)];
}

void scale(std::span<float> x, double gain) {
    for (float& v : x)
        v = static_cast<float>(v * gain);
}

} // namespace

Measured measure(std::span<const float> x, bool loop) {
    // The sample rate is fixed at 44100 here and in writeWave. Loops use integrated loudness and
    // one-shots use momentary loudness; the true peak is measured in both cases.
    const int mode = EBUR128_MODE_TRUE_PEAK | (loop ? EBUR128_MODE_I : EBUR128_MODE_M);
    ebur128_state* state = ebur128_init(1, 44100, mode);
    if (!state) throw std::runtime_error("libebur128 could not start");
    ebur128_set_channel(state, 0, EBUR128_DUAL_MONO);
    double maxMomentary = -HUGE_VAL;
    // Feed in 100 ms blocks so that the momentary loudness can be read after each block; a short
    // one-shot is padded with silence to 0.5 s so that one momentary window covers it.
    std::vector<float> padded(x.begin(), x.end());
    if (padded.size() < frames(0.5)) padded.resize(frames(0.5), 0.0f);
    const std::size_t block = frames(0.1);
    for (std::size_t start = 0; start < padded.size(); start += block) {
        const std::size_t count = std::min(block, padded.size() - start);
        ebur128_add_frames_float(state, padded.data() + start, count);
        // Momentary loudness is read only once 0.4 s have been fed, so a full 400 ms window lies
        // behind it. If no read ever succeeds, the result stays at -HUGE_VAL.
        if (!loop && start + count >= frames(0.4)) {
            double momentary;
            if (ebur128_loudness_momentary(state, &momentary) == EBUR128_SUCCESS)
                maxMomentary = std::max(maxMomentary, momentary);
        }
    }
    double loudness = maxMomentary;
    if (loop) ebur128_loudness_global(state, &loudness);
    double peak = 0;
    ebur128_true_peak(state, 0, &peak);
    ebur128_destroy(&state);
    // The floor of 1e-12 gives -240 dB for silence instead of the log of zero.
    return {loudness, 20.0 * std::log10(std::max(peak, 1e-12))};
}

std::vector<std::int16_t> finish(Samples x, bool loop, Random& dither) {
    removeDc(x, loop);
    if (!loop) fadeEnds(x, 0.002, 0.02);
    const double target = loop ? kLoopLoudness : kOneShotLoudness;
    // The ceiling starts 0.6 dB under kTruePeakCeiling. The limiter works on sample values, but
    // the measurement checks the true peak between samples.
    double ceiling = dbToGain(kTruePeakCeiling - 0.6);
    // Each round scales to the target, limits, and measures again. It stops within 0.3 LU of the
    // target with the true peak at least 0.15 dB under the ceiling. A true peak of -0.9 dBTP is
    // 0.25 dB over that mark, so the next ceiling drops by 0.25 dB.
    for (int round = 0; round < 6; ++round) {
        const Measured now = measure(x, loop);
        scale(x, dbToGain(target - now.loudness));
        limit(x, ceiling, loop);
        const Measured after = measure(x, loop);
        if (std::fabs(after.loudness - target) < 0.3 && after.truePeakDb <= kTruePeakCeiling - 0.15)
            break;
        if (after.truePeakDb > kTruePeakCeiling - 0.15)
            ceiling *= dbToGain(kTruePeakCeiling - 0.15 - after.truePeakDb);
    }
    std::vector<std::int16_t> out(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        // The difference of two independent uniform draws has a triangular distribution.
        const double triangular = dither.uniform() - dither.uniform();
        const double value = std::round(x[i] * 32767.0 + triangular);
        // The clamp comes before the cast because rounding plus dither can pass full scale.
        out[i] = static_cast<std::int16_t>(std::clamp(value, -32768.0, 32767.0));
    }
    return out;
}

void writeWave(const std::filesystem::path& file, std::span<const std::int16_t> samples) {
    // Writes the 44-byte header, with every field little-endian byte by byte.
    const auto put32 = [](std::ofstream& out, std::uint32_t v) {
        const char bytes[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        out.write(bytes, 4);
    };
    const auto put16 = [](std::ofstream& out, std::uint16_t v) {
        const char bytes[2] = {char(v), char(v >> 8)};
        out.write(bytes, 2);
    };
    // The RIFF size is the file length minus 8. For 44100 samples, dataBytes is 88200 and the RIFF
    // size is 88236.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);         // PCM
    put16(out, 1);         // mono
    put32(out, 44100);     // frames per second
    put32(out, 44100 * 2); // bytes per second
    put16(out, 2);         // bytes per frame
    put16(out, 16);        // bits per sample
    out.write("data", 4);
    put32(out, dataBytes);
    for (std::int16_t s : samples)
        put16(out, static_cast<std::uint16_t>(s));
    // The stream's failure state persists, so one check after all writes catches an earlier failed
    // write.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

} // namespace soundkit
