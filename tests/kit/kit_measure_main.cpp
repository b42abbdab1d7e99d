// kit_measure: prints the naturalness features of each wave file given, one line per file, so a
// generated sound can be compared with the ranges of real recordings while it is being tuned.
//
//   kit_measure FILE.wav...
//   kit_measure --apart FILE.wav...   how far apart every two of the files sound, one pair a line
//
// The first line names the columns; each following line holds the file, its channels, the
// seconds of its active part and one figure per feature, "-" where it does not apply (the L/R
// correlation of a mono file, the level spread of a file shorter than two seconds). Columns are
// separated by blanks; a file that cannot be read is reported on stderr and the exit status is 1.
#include "likeness.h"
#include "naturalness.h"
#include "naturalness_print.h"
#include "wave_file.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <vector>

namespace {

int printDifferences(int count, char** files) {
    std::vector<kitcheck::BedPrint> prints;
    for (int i = 0; i < count; ++i)
        prints.push_back(kitcheck::bedPrint(kitcheck::readWave(files[i]).samples));
    std::printf("%-24s %-24s %8s %8s %8s\n", "file", "file", "spec_db", "onsets_x", "mod_db");
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b) {
            const auto d = kitcheck::differenceOf(prints[std::size_t(a)], prints[std::size_t(b)]);
            std::printf("%-24s %-24s %8.2f %8.2f %8.2f%s\n", files[a], files[b], d.spectrumDb,
                        d.onsetRatio, d.modulationDb, d.apart() ? "" : "  too alike");
        }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kit_measure FILE.wav...\n");
        return 2;
    }
    if (std::strcmp(argv[1], "--apart") == 0) {
        try {
            return printDifferences(argc - 2, argv + 2);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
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
