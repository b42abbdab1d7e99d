// The naturalness features on synthetic signals whose figures are known in advance: white noise
// is flat and steady, a sine's centroid is its frequency and its crest 3 dB, a click train's
// onset rate is its rate, a known depth of amplitude modulation gives m^2 / 2 in its band, blocks
// alternating 10 dB apart spread by 5 dB, and mixing independent noises sets the L/R correlation.
#include "naturalness.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace kitcheck {
namespace {

constexpr std::size_t kSecond = 44100;

// Gaussian noise by Box-Muller from a fixed seed.
std::vector<float> noise(double seconds, double rms, unsigned seed) {
    std::mt19937 bits(seed);
    const auto uniform = [&] { return (double(bits()) + 0.5) / 4294967296.0; };
    std::vector<float> x(std::size_t(seconds * kSecond));
    for (float& v : x)
        v = float(rms * std::sqrt(-2 * std::log(uniform())) * std::cos(2 * M_PI * uniform()));
    return x;
}

std::vector<float> sine(double seconds, double hz, double amplitude) {
    std::vector<float> x(std::size_t(seconds * kSecond));
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = float(amplitude * std::sin(2 * M_PI * hz * double(i) / kSecond));
    return x;
}

// A 3 kHz ping of 2 ms added at each of the given times.
void addClicks(std::vector<float>& x, const std::vector<double>& seconds) {
    for (double at : seconds)
        for (std::size_t i = 0; i < 88; ++i) {
            const std::size_t n = std::size_t(at * kSecond) + i;
            if (n < x.size())
                x[n] += float(0.5 * std::exp(-double(i) / 20) *
                              std::sin(2 * M_PI * 3000 * i / 44100.0));
        }
}

TEST(Naturalness, WhiteNoiseIsFlatSteadyAndUnpeaked) {
    const Naturalness n = measureNaturalness(noise(20, 0.1, 1));
    EXPECT_NEAR(n.activeSeconds, 20, 0.1);
    // The flatness of a periodogram of Gaussian noise is exp(-Euler's gamma) = 0.56.
    EXPECT_NEAR(n[Feature::Flatness], 0.56, 0.04);
    EXPECT_NEAR(n[Feature::CentroidHz], 4025, 100); // the middle of 50 Hz-8 kHz
    EXPECT_NEAR(n[Feature::Kurtosis], 0.0, 0.1);
    EXPECT_LT(n[Feature::OnsetsPerSecond], 0.5);
    EXPECT_LT(n[Feature::LevelSpreadDb], 0.1);
    EXPECT_LT(n[Feature::Modulation05To2], -30);
    EXPECT_TRUE(std::isnan(n[Feature::Width])) << "mono samples have no width";
}

TEST(Naturalness, SineHasItsFrequencyAsCentroidAndThreeDbCrest) {
    const Naturalness n = measureNaturalness(sine(5, 1000, 0.3));
    EXPECT_NEAR(n[Feature::CentroidHz], 1000, 15);
    EXPECT_LT(n[Feature::Flatness], 0.01);
    EXPECT_NEAR(n[Feature::CrestDb], 3.01, 0.05);
    EXPECT_NEAR(Naturalness(measureNaturalness(sine(5, 2000, 0.3)))[Feature::Kurtosis], -1.5, 0.05)
        << "a sine's excess kurtosis";
}

TEST(Naturalness, OnsetRateCountsClicksButNotTheirEchoes) {
    struct Case {
        const char* what;
        double perSecond, echoAfter; // a second click this many seconds after each, or 0
    };
    for (const Case c : {Case{"5 clicks/s", 5, 0}, Case{"3 clicks/s", 3, 0},
                         Case{"4 clicks/s, each doubled 10 ms later", 4, 0.010}}) {
        std::vector<float> x = noise(10, 0.001, 2);
        std::vector<double> times;
        for (double t = 0.1; t < 10; t += 1 / c.perSecond) {
            times.push_back(t);
            if (c.echoAfter > 0) times.push_back(t + c.echoAfter);
        }
        addClicks(x, times);
        const Naturalness n = measureNaturalness(x);
        EXPECT_NEAR(n[Feature::OnsetsPerSecond], c.perSecond, 0.15) << c.what;
        EXPECT_GT(n[Feature::Kurtosis], 20) << c.what << ": clicks on a quiet floor are peaky";
    }
}

TEST(Naturalness, AmplitudeModulationLandsInItsBandAtHalfTheDepthSquared) {
    struct Case {
        double hz;
        Feature band;
    };
    const double depth = 0.5; // m^2 / 2 = -9.03 dB
    for (const Case c : {Case{1, Feature::Modulation05To2}, Case{4, Feature::Modulation2To8},
                         Case{12, Feature::Modulation8To20}}) {
        std::vector<float> x = noise(30, 0.05, 3);
        for (std::size_t i = 0; i < x.size(); ++i)
            x[i] *= float(1 + depth * std::sin(2 * M_PI * c.hz * double(i) / kSecond));
        const Naturalness n = measureNaturalness(x);
        EXPECT_NEAR(n[c.band], 10 * std::log10(depth * depth / 2), 1.5) << c.hz << " Hz";
        for (Feature other :
             {Feature::Modulation05To2, Feature::Modulation2To8, Feature::Modulation8To20})
            if (other != c.band) {
                EXPECT_LT(n[other], -22) << c.hz << " Hz leaks into another band";
            }
    }
}

TEST(Naturalness, LevelSpreadOfBlocksAlternatingTenDbApart) {
    std::vector<float> x = noise(20, 0.1, 4);
    for (std::size_t i = 0; i < x.size(); ++i)
        if ((i / kSecond) % 2 == 1) x[i] *= float(std::pow(10.0, -10.0 / 20));
    EXPECT_NEAR(measureNaturalness(x)[Feature::LevelSpreadDb], 5.0, 0.1);
}

TEST(Naturalness, ActivePartLeavesOutLeadingAndTrailingSilence) {
    std::vector<float> x(kSecond, 0.0f);
    const std::vector<float> sound = noise(2, 0.1, 5);
    x.insert(x.end(), sound.begin(), sound.end());
    x.resize(x.size() + kSecond, 0.0f);
    const SampleRange range = activePart(x);
    EXPECT_NEAR(double(range.begin), double(kSecond), 2048);
    EXPECT_NEAR(double(range.end), double(3 * kSecond), 2048);
    // The silence would otherwise spread the 1-second levels by tens of dB.
    EXPECT_LT(measureNaturalness(x)[Feature::LevelSpreadDb], 1.0);
}

TEST(Naturalness, WidthIsTheCorrelationOfTheTwoChannels) {
    for (const double wanted : {0.0, 0.3, 0.6, 0.9}) {
        const std::vector<float> common = noise(10, 0.1, 6), own = noise(10, 0.1, 7);
        Wave wave;
        wave.channels = 2;
        wave.samples = common;
        for (std::size_t i = 0; i < common.size(); ++i)
            wave.second.push_back(
                float(wanted * common[i] + std::sqrt(1 - wanted * wanted) * own[i]));
        EXPECT_NEAR(measureNaturalness(wave)[Feature::Width], wanted, 0.02);
    }
}

TEST(Naturalness, ZeroPhaseBandPassKeepsItsBandAndDropsTheRest) {
    const auto rms = [](const std::vector<float>& x) {
        double sum = 0;
        for (std::size_t i = kSecond / 2; i < x.size() - kSecond / 2; ++i) // away from the ends
            sum += double(x[i]) * x[i];
        return std::sqrt(sum / double(x.size() - kSecond));
    };
    const double inBand = rms(bandPassedZeroPhase(sine(2, 3000, 1), 1000, 8000));
    EXPECT_NEAR(inBand, std::sqrt(0.5), 0.01);
    EXPECT_LT(rms(bandPassedZeroPhase(sine(2, 250, 1), 1000, 8000)), 1e-4); // two octaves out
    // Zero phase: a sine in the band comes out where it went in.
    const std::vector<float> in = sine(2, 3000, 1);
    const std::vector<float> out = bandPassedZeroPhase(in, 1000, 8000);
    EXPECT_NEAR(out[kSecond], in[kSecond], 0.02);
}

} // namespace
} // namespace kitcheck
