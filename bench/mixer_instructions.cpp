// Renders a number of frames of the benchmark scene with one mixer, for counting instructions
// under callgrind (see mixer_instructions.sh, which subtracts two runs of different lengths so
// that setting the scene up drops out).
//   mixer_instructions sylvane|sylvane-beds|sylvane-rated|openal VOICES FRAMES
//   mixer_instructions sylvane-kit VOICES FRAMES KIT_FOLDER
// (sylvane-beds: every voice a bed, walking its loop and heard wide; sylvane-rated: beds whose
// every stretch plays at a rate of its own; sylvane-kit: the kit's own background loops as beds)
#include "mixer_scenes.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fputs("usage: mixer_instructions sylvane|sylvane-beds|sylvane-rated|openal VOICES "
                   "FRAMES\n       mixer_instructions sylvane-kit VOICES FRAMES KIT_FOLDER\n",
                   stderr);
        return 2;
    }
    const std::string mixer = argv[1];
    const int voices = std::atoi(argv[2]);
    const long frames = std::atol(argv[3]);
    const auto scene = mixer == "openal"
                           ? sylvane::bench::makeOpenAlScene(voices)
                           : sylvane::bench::makeSylvaneScene(
                                 voices, false,
                                 mixer == "sylvane-beds"    ? sylvane::bench::Beds::Walked
                                 : mixer == "sylvane-rated" ? sylvane::bench::Beds::Rated
                                 : mixer == "sylvane-kit"   ? sylvane::bench::Beds::Kit
                                                            : sylvane::bench::Beds::None,
                                 argc == 5 ? argv[4] : "");
    if (!scene) return 1;
    std::vector<std::int16_t> block(2 * 1024);
    long checksum = 0;
    for (long done = 0; done < frames; done += 1024) {
        scene->render(block);
        checksum += block[done % 2048];
    }
    std::printf("%ld\n", checksum);
    return 0;
}
