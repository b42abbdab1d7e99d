// The rows of the sound catalogue.
#include "audio/catalogue_table.h"

#include <array>
#include <cassert>

namespace sylvane::audio {
namespace {

using enum PlayMode;

// catalogueEntry indexes this array by number - 1, so each row's number must equal its position
// plus one. Entry 57 loops but is the alarm, which isBed excludes.
constexpr std::array<CatalogueEntry, kCatalogueSize> kEntries{{
    {1, "\\fire.wav", Loop},
    {2, "\\swamp.wav", Loop},
    {3, "\\cricket2.wav", Loop},
    {4, "\\ocean2.wav", Loop},
    {5, "\\waterlap_shore.wav", Loop},
    {6, "\\riverbrd.wav", Loop},
    {7, "\\ltrain.wav", Loop},
    {8, "\\thunder_rain.wav", Loop},
    {9, "\\jungle2.wav", Never},
    {10, "\\fire.wav", Once},
    {11, "\\cricketnight.wav", Once},
    {12, "\\cricketnight.wav", Once},
    {13, "\\horse1.wav", Never},
    {14, "\\fishingreel.wav", Once},
    {15, "\\thunderrumble2.wav", Once},
    {16, "\\sparrow.wav", Once},
    {17, "\\sheep.wav", Once},
    {18, "\\bird.wav", Once},
    {19, "\\seagulls_waves.wav", Once},
    {20, "\\owl.wav", Once},
    {21, "\\OWL2.wav", Once},
    {22, "\\loon.wav", Once},
    {23, "\\PUPPY2.wav", Once},
    {24, "\\bird1.wav", Once},
    {25, "\\bird3.wav", Once},
    {26, "\\bird4.wav", Once},
    {27, "\\birdies.wav", Once},
    {28, "\\foghornwav.wav", Once},
    {29, "\\moo3.wav", Once},
    {30, "\\flowater.wav", Loop},
    {31, "\\rainroof.wav", Loop},
    {32, "\\downpour.wav", Loop},
    {33, "\\tidal.wav", Loop},
    {34, "\\night.wav", Loop},
    {35, "\\wavdance.wav", Loop},
    {36, "\\WHISKEY.wav", Once},
    {37, "\\car2.wav", Once},
    {38, "\\crowcaw.wav", Once},
    {39, "\\bullfrog.wav", Once},
    {40, "\\dogbark1.wav", Once},
    {41, "\\rooster.wav", Once},
    {42, "\\corkpop.wav", Once},
    {43, "\\BIGBEN.wav", Once},
    {44, "\\cuckoo.wav", Once},
    {45, "\\bird1.wav", Once},
    {46, "\\ambulance.wav", Once},
    {47, "\\boatcreak.wav", Once},
    {48, "\\birdflap.wav", Once},
    {49, "\\CICADA3.wav", Once},
    {50, "\\seagull2.wav", Once},
    {51, "\\horse.wav", Once},
    {52, "\\railroad.wav", Once},
    {53, "\\nightengale.wav", Once},
    {54, "\\outboard2.wav", Once},
    {55, "\\DRIPS.wav", Once},
    {56, "\\boatairhorn2.wav", Once},
    {57, "\\ringin1.wav", Loop},
}};

} // namespace

// A view of the static array, valid for the whole program.
std::span<const CatalogueEntry> catalogue() {
    return kEntries;
}

// Callers must pass 1 to 57; the assert checks this only when assertions are enabled. For example,
// number 8 reads index 7.
const CatalogueEntry& catalogueEntry(int number) {
    assert(number >= 1 && number <= kCatalogueSize);
    return kEntries[static_cast<size_t>(number - 1)];
}

// Entry 8 loops and is a bed, entry 57 loops but is not, and Once or Never entries such as 9 never
// are.
bool isBed(const CatalogueEntry& entry) {
    return entry.mode == Loop && entry.number != kAlarmEntry;
}

} // namespace sylvane::audio
