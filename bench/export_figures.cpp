// export_figures: the figures of the export benchmark (export_bench.sh).
//
//   export_figures loudness FILE...
//     each sound file's integrated loudness (LUFS) and true peak (dBTP), by ITU-R BS.1770
//     (libebur128), one line a file.
//   export_figures events SOUNDSCAPE.txt MINUTES SEED
//     renders the soundscape file as the export does, on the program's kit, and counts the plays
//     of each random sound that plays; beside each count, the count its interval rule gives on
//     average over that time and the range it falls in nearly always (four standard deviations).
#include "console/random_sound_table.h"
#include "core/paths.h"
#include "export/soundscape_render.h"
#include "export/soundscape_set_ups.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ebur128.h>
#include <sndfile.h>
#include <string>
#include <vector>

namespace {

using namespace sylvane;

int loudness(int count, char** files) {
    int status = 0;
    for (int i = 0; i < count; ++i) {
        SF_INFO info{};
        SNDFILE* file = sf_open(files[i], SFM_READ, &info);
        if (!file) {
            std::fprintf(stderr, "%s: %s\n", files[i], sf_strerror(nullptr));
            status = 1;
            continue;
        }
        ebur128_state* meter = ebur128_init(static_cast<unsigned>(info.channels),
                                            static_cast<unsigned long>(info.samplerate),
                                            EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
        std::vector<float> block(static_cast<std::size_t>(info.channels) * 44100);
        sf_count_t read;
        while ((read = sf_readf_float(file, block.data(), 44100)) > 0)
            ebur128_add_frames_float(meter, block.data(), static_cast<std::size_t>(read));
        sf_close(file);
        double integrated = 0, peak = 0;
        ebur128_loudness_global(meter, &integrated);
        for (unsigned c = 0; c < static_cast<unsigned>(info.channels); ++c) {
            double channelPeak = 0;
            ebur128_true_peak(meter, c, &channelPeak);
            peak = std::max(peak, channelPeak);
        }
        ebur128_destroy(&meter);
        std::printf("%s integrated %.2f LUFS true-peak %.2f dBTP\n", files[i], integrated,
                    20 * std::log10(peak));
    }
    return status;
}

// The mean and variance of one wait, in ms, for a slider value, by the row's rule.
struct Wait {
    double mean = 0, variance = 0;
};
Wait waitOf(console::IntervalRule rule, int value) {
    const int draws = rule == console::IntervalRule::A ? 25 : 32;
    double sum = 0, squares = 0;
    for (int k = 0; k < draws; ++k) {
        const double wait = rule == console::IntervalRule::A ? double(k) * value + 1
                                                             : double(std::max(k, 1)) * value;
        sum += wait;
        squares += wait * wait;
    }
    const double mean = sum / draws;
    return {mean, squares / draws - mean * mean};
}

int events(const char* soundscape, int minutes, std::uint64_t seed) {
    exporting::SoundscapeRender render(programFolder(), seed);
    if (auto started = render.start(exporting::soundscapeFileSetUp(soundscape)); !started) {
        std::fprintf(stderr, "%s\n", started.error().c_str());
        return 1;
    }
    Console& console = render.program().console();
    std::vector<long> plays(console::randomSoundTable().size(), 0);
    for (std::size_t i = 0; i < plays.size(); ++i)
        console.timer(console::randomSoundTable()[i].timer).tick.connect([&plays, i] {
            ++plays[i];
        });
    std::vector<float> second(2 * exporting::SoundscapeRender::kFramesPerSecond);
    for (int s = 0; s < minutes * 60; ++s)
        render.renderSecond(second);
    const double ms = minutes * 60000.0;
    std::printf("%-16s %6s %8s %10s %21s %s\n", "sound", "slider", "plays", "expected",
                "range (4 sd)", "within");
    for (std::size_t i = 0; i < plays.size(); ++i) {
        const auto& sound = console::randomSoundTable()[i];
        const int value = console.get(Ctl::slider(sound.slider)).value();
        if (plays[i] == 0 && value >= 1999) continue;
        const Wait wait = waitOf(sound.rule, value);
        // A renewal count over time T after a first wait of Int(r * 4000) + V: one play at the
        // end of the first wait, then T' / mu more on average with variance T' sigma^2 / mu^3,
        // T' the time left; the first wait's own spread (uniform over 4000 ms) adds to it. A
        // sound whose waits are zero plays once and is silent after (a rule-B slider at 0).
        const double firstWait = 1999.5 + value, firstSpread = 4000 / std::sqrt(12.0);
        const double left = std::max(0.0, ms - firstWait);
        const double expected = wait.mean > 0 ? 1 + left / wait.mean : 1;
        const double spread = wait.mean > 0
                                  ? 4 * std::sqrt(left * wait.variance / std::pow(wait.mean, 3) +
                                                  std::pow(firstSpread / wait.mean, 2)) +
                                        1
                                  : 1;
        const bool within = std::fabs(double(plays[i]) - expected) <= spread;
        std::printf("%-16s %6d %8ld %10.1f %10.1f - %-10.1f %s\n",
                    std::string(sound.caption).c_str(), value, plays[i], expected,
                    std::max(0.0, expected - spread), expected + spread, within ? "yes" : "NO");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "loudness" && argc > 2) return loudness(argc - 2, argv + 2);
    if (what == "events" && argc == 5)
        return events(argv[2], std::atoi(argv[3]), std::strtoull(argv[4], nullptr, 10));
    std::fprintf(stderr, "usage: export_figures loudness FILE... | events SOUNDSCAPE.txt "
                         "MINUTES SEED\n");
    return 2;
}
