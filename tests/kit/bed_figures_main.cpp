// Prints the figures of every background bed of the kit (bed_figures.h), each loaded as the engine
// loads it and played alone as a bed for the given virtual time; with --check, fails when a bed
// misses a bound: no 30-s stretch correlating 0.5 or more with one more than 60 s away, left/right
// correlation 0.3 to 0.9 with the channels within 1 dB, at most kJoinsOver of the joins above the
// loop's own 99th percentile of level step and of spectral distance, and for the thunder bed the
// onset envelopes' cross-correlation peaking within 20 ms with nothing above half the peak from 50
// ms to 10 s.
//   bed_figures [SECONDS] [--check]      (default 600 s)
#include "audio/catalogue_table.h"
#include "audio/wave_loader.h"
#include "bed_figures.h"
#include "core/paths.h"
#include "wave_file.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

using namespace sylvane::audio;

// 1 % of the loop's own changes exceed its 99th percentile; a join is counted as heard when it
// exceeds it, and at most this share of joins may (a few hundred joins in ten minutes make the
// share itself uncertain by about 1 %).
constexpr double kJoinsOver = 0.05;

int main(int argc, char** argv) {
    double seconds = 600;
    bool check = false;
    for (int a = 1; a < argc; ++a) {
        if (std::strcmp(argv[a], "--check") == 0)
            check = true;
        else
            seconds = std::atof(argv[a]);
    }
    std::printf("Each bed alone for %.0f s of virtual time.\n", seconds);
    std::printf("%-20s %6s %9s %7s %7s %7s %6s %6s %6s %5s %11s %5s %11s %5s %8s %6s\n", "bed",
                "loop s", "straight", "repeat", "alike s", "rated %", "width", "R-L dB", "joins",
                "", "level p99", "over", "spectr p99", "over", "echo ms", "echo");
    int misses = 0;
    std::set<std::string> seen;
    for (const CatalogueEntry& entry : catalogue()) {
        if (!isBed(entry) || !seen.insert(std::string(entry.file)).second) continue;
        const auto path = sylvane::programFile(kitcheck::kitFolder(), entry.file);
        const LoadedWave wave = loadWave(path, LoadAs::Loop);
        if (!wave.buffer) {
            std::printf("%s\n", wave.error.c_str());
            ++misses;
            continue;
        }
        const kitcheck::BedFigures f = kitcheck::measureBed(*wave.buffer, entry.number, seconds);
        const bool thunder = entry.file == "\\thunder_rain.wav";
        std::printf("%-20s %6.1f %9.3f %7.3f %7.1f %7.1f %6.3f %+6.2f %6d %5s %5.2f/%5.2f %5.3f "
                    "%5.2f/%5.2f %5.3f %8.0f %6.3f\n",
                    path.filename().c_str(), f.seconds, f.straightRound, f.worstRepeat,
                    f.mostAlikeSeconds, 100 * f.ratedShare, f.width, f.balanceDb, f.joins, "",
                    f.joinLevelP99, f.loopLevelP99, f.joinsOverLevel, f.joinSpectrumP99,
                    f.loopSpectrumP99, f.joinsOverSpectrum, f.echoPeakMs, f.echoRatio);
        const struct {
            bool held;
            const char* what;
        } bounds[] = {
            {f.worstRepeat < 0.5, "a 30-s stretch comes again"},
            {f.width >= 0.3 && f.width <= 0.9, "width outside 0.3-0.9"},
            {std::fabs(f.balanceDb) <= 1.0, "channels more than 1 dB apart"},
            {f.joinsOverLevel <= kJoinsOver, "joins step in level more often than the loop does"},
            {f.joinsOverSpectrum <= kJoinsOver,
             "joins change the spectrum more often than the loop does"},
            {!thunder || (std::fabs(f.echoPeakMs) <= 20 && f.echoRatio < 0.5),
             "an echo between the channels"},
        };
        for (const auto& bound : bounds) {
            if (bound.held) continue;
            std::printf("  MISSED: %s\n", bound.what);
            ++misses;
        }
    }
    std::printf("straight: the worst 30-s correlation when the loop plays straight round; repeat: "
                "the same for the bed; alike s: the most seconds of the same material at one lag "
                "within 30 s; rated %: the share of what was read at a rate of its own; level and "
                "spectr p99: the joins' 99th percentile / the loop's own "
                "(dB), over: the share of joins above the loop's; echo: the onset envelopes' "
                "largest cross-correlation from 50 ms to 10 s over their peak.\n");
    return check && misses > 0 ? 1 : 0;
}
