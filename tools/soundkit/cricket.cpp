// Chirps are rendered one by one with their own small pitch jitter and added in place.
#include "cricket.h"

#include <cmath>

namespace soundkit {
namespace {

Samples chirp(Random& random, const CricketVoice& voice) {
    const double pulseLength = 1.0 / voice.pulseHz;
    Samples out(frames(pulseLength * voice.pulses));
    const double hz = random.jitter(voice.carrierHz, 0.01);
    const double gate = random.range(0.55, 0.7); // sounding fraction of a pulse
    double phase = random.uniform() * kTwoPi;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const int pulse = int(t / pulseLength);
        const double within = t / pulseLength - pulse;
        if (within >= gate || pulse >= voice.pulses) continue;
        const double rise = 0.2 + 0.8 * double(pulse) / std::max(1, voice.pulses - 1);
        const double envelope = std::pow(std::sin(kTwoPi * 0.5 * within / gate), 2.0);
        // Each pulse is a tooth-strike train: the pitch droops slightly across it.
        phase += kTwoPi * hz * (1.0 - 0.02 * within) / kRate;
        out[i] = float(rise * envelope * (std::sin(phase) + std::sin(2 * phase) / 3.0));
    }
    return out;
}

} // namespace

void addCricket(std::span<float> out, Random& random, const CricketVoice& voice, bool wrap,
                double startSeconds, double endSeconds) {
    const double length = double(out.size()) / kRate;
    double end = endSeconds > 0 ? endSeconds : length;
    if (wrap && endSeconds <= 0) {
        // Round a loop, the voice's bouts and rests begin anywhere and run once round: were they
        // all to begin at the start, every voice would sing just after the wrap point and only
        // some just before it, and the chorus would change there.
        startSeconds += random.uniform() * length;
        end = startSeconds + length;
    }
    double boutEnd = startSeconds + random.exponential(voice.boutSeconds);
    for (double t = startSeconds; t < end;) {
        if (t > boutEnd) {
            t += random.exponential(voice.restSeconds);
            boutEnd = t + random.exponential(voice.boutSeconds);
            continue;
        }
        addAt(out, t, chirp(random, voice), voice.level * random.jitter(1.0, 0.1), wrap);
        t += random.jitter(voice.periodSeconds, 0.05);
    }
}

CricketVoice randomCricket(Random& random, double lowHz, double highHz) {
    CricketVoice voice{random.range(lowHz, highHz), random.range(0.55, 0.85)};
    voice.pulses = random.integer(5, 8);
    voice.pulseHz = random.range(50, 64);
    return voice;
}

CricketVoice randomTreeCricket(Random& random, double lowHz, double highHz) {
    CricketVoice voice{random.range(lowHz, highHz), 0};
    voice.pulseHz = random.range(30, 55);
    voice.pulses = random.integer(60, 200);
    voice.periodSeconds = voice.pulses / voice.pulseHz + random.range(0.1, 0.6);
    voice.boutSeconds = 40;
    voice.restSeconds = 4;
    return voice;
}

void addCricketChorus(std::span<float> out, Random& random, int voices, double lowHz, double highHz,
                      double level) {
    for (int i = 0; i < voices; ++i) {
        CricketVoice voice = randomCricket(random, lowHz, highHz);
        voice.level = level * std::pow(10.0, -0.4 * random.uniform());
        voice.boutSeconds = random.range(15, 40);
        addCricket(out, random, voice, true, random.range(0, voice.periodSeconds));
    }
}

} // namespace soundkit
