// kit_measure: prints the naturalness features of each wave file given, one line per file, so a
// generated sound can be compared with the ranges of real recordings while it is being tuned.
//
//   kit_measure FILE.wav...
//
// The first line names the columns; each following line holds the file, its channels, the
// seconds of its active part and one figure per feature, "-" where it does not apply (the L/R
// correlation of a mono file, the level spread of a file shorter than two seconds). Columns are
// separated by blanks; a file that cannot be read is reported on stderr and the exit status is 1.
#include "naturalness.h"
#include "naturalness_print.h"
#include "wave_file.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kit_measure FILE.wav...\n");
        return 2;
    }
    std::printf("%s\n", kitcheck::naturalnessHeader().c_str());
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        try {
            const kitcheck::Wave wave = kitcheck::readWave(argv[i]);
            if (wave.rate != 44100)
                std::fprintf(stderr, "%s: %d Hz; the figures assume 44100 Hz\n", argv[i],
                             wave.rate);
            const auto figures = kitcheck::measureNaturalness(wave);
            std::printf("%s\n", kitcheck::naturalnessLine(argv[i], wave.channels, figures).c_str());
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            status = 1;
        }
        std::fflush(stdout);
    }
    return status;
}
