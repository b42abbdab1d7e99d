// Every two beds of the kit sound like different places: a listener who ticks one after the other
// hears a change. The pairs are compared on their level-matched spectra, onset rates and slow
// swell; a failure names both files and all three figures.
#include "kit_expectations.h"
#include "likeness.h"
#include "wave_file.h"

#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <string>

namespace kitcheck {
namespace {

TEST(KitBeds, EveryTwoSoundApart) {
    std::map<std::string_view, BedPrint> prints;
    for (const SoundExpectation& sound : soundExpectations())
        if (sound.loop && sound.category != "alarm bell")
            prints.emplace(sound.file, bedPrint(readWave(kitFolder() / sound.file).samples));
    ASSERT_EQ(prints.size(), 15u) << "the kit has fifteen beds";
    for (auto a = prints.begin(); a != prints.end(); ++a)
        for (auto b = std::next(a); b != prints.end(); ++b) {
            const BedDifference d = differenceOf(a->second, b->second);
            EXPECT_TRUE(d.apart()) << a->first << " and " << b->first << " differ by only "
                                   << d.spectrumDb << " dB of spectrum, onsets x" << d.onsetRatio
                                   << ", " << d.modulationDb << " dB of slow modulation";
            std::cout << "  " << a->first << " / " << b->first << ": " << d.spectrumDb
                      << " dB, onsets x" << d.onsetRatio << ", modulation " << d.modulationDb
                      << " dB\n";
        }
}

} // namespace
} // namespace kitcheck
