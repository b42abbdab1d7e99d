// The rows of the sound catalogue.
#include "audio/catalogue_table.h"

#include <array>
#include <cassert>

namespace sylvane::audio {
namespace {

using enum PlayMode;

constexpr std::array<CatalogueEntry, kCatalogueSize> kEntries{{
    {1, "\\fire.wav", Loop, "Check1", "Fire Crackling"},
    {2, "\\swamp.wav", Loop, "Check2", "Jungle"},
    {3, "\\cricket2.wav", Loop, "Check3", "Crickets"},
    {4, "\\ocean2.wav", Loop, "Check4", "Surf"},
    {5, "\\waterlap_shore.wav", Loop, "Check5", "Swimming"},
    {6, "\\riverbrd.wav", Loop, "Check6", "River Birds"},
    {7, "\\ltrain.wav", Loop, "Check7", "Light Rain"},
    {8, "\\thunder_rain.wav", Loop, "Check8", "Thunder"},
    {9, "\\jungle2.wav", Never, "", ""},
    {10, "\\fire.wav", Once, "Timer1", "Fire"},
    {11, "\\cricketnight.wav", Once, "Timer2", "Crickets"},
    {12, "\\cricketnight.wav", Once, "Timer3", "Night Crickets"},
    {13, "\\horse1.wav", Never, "", ""},
    {14, "\\fishingreel.wav", Once, "Timer5", "Fishing Reel"},
    {15, "\\thunderrumble2.wav", Once, "Timer6", "Thunder"},
    {16, "\\sparrow.wav", Once, "Timer7", "Sparrow"},
    {17, "\\sheep.wav", Once, "Timer8", "Sheep"},
    {18, "\\bird.wav", Once, "Timer9", "Birds"},
    {19, "\\seagulls_waves.wav", Once, "Timer10", "Seagulls"},
    {20, "\\owl.wav", Once, "Timer11", "Owl"},
    {21, "\\OWL2.wav", Once, "Timer12", "Owl2"},
    {22, "\\loon.wav", Once, "Timer13", "Loon"},
    {23, "\\PUPPY2.wav", Once, "Timer14", "Puppy"},
    {24, "\\bird1.wav", Once, "Timer15", "Birds2"},
    {25, "\\bird3.wav", Once, "Timer16", "Birds3"},
    {26, "\\bird4.wav", Once, "Timer17", "Birds4"},
    {27, "\\birdies.wav", Once, "Timer18", "Birds5"},
    {28, "\\foghornwav.wav", Once, "Timer19", "Ships Horn"},
    {29, "\\moo3.wav", Once, "Timer20", "Cows"},
    {30, "\\flowater.wav", Loop, "Check14", "Water Flow"},
    {31, "\\rainroof.wav", Loop, "Check13", "Rain On Roof"},
    {32, "\\downpour.wav", Loop, "Check12", "Brook"}, // and Check15 "Heavy Rain"
    {33, "\\tidal.wav", Loop, "Check11", "Gentle Sea"},
    {34, "\\night.wav", Loop, "Check9", "Night"},
    {35, "\\wavdance.wav", Loop, "Check10", "SeaWind"},
    {36, "\\WHISKEY.wav", Once, "Timer31", "Pour Drink"},
    {37, "\\car2.wav", Once, "Timer32", "Car Horn"},
    {38, "\\crowcaw.wav", Once, "Timer33", "Crow"},
    {39, "\\bullfrog.wav", Once, "Timer34", "Bullfrog"},
    {40, "\\dogbark1.wav", Once, "Timer35", "Dog Barking"},
    {41, "\\rooster.wav", Once, "Timer36", "Rooster"},
    {42, "\\corkpop.wav", Once, "Timer37", "Cork Pop"},
    {43, "\\BIGBEN.wav", Once, "Timer38", "Clock Chimes"},
    {44, "\\cuckoo.wav", Once, "Timer39", "Cuckoo"},
    {45, "\\bird1.wav", Once, "Timer4", "Horse"},
    {46, "\\ambulance.wav", Once, "Timer40", "Siren"},
    {47, "\\boatcreak.wav", Once, "Timer41", "Boat Creak"},
    {48, "\\birdflap.wav", Once, "Timer42", "Birds Wings"},
    {49, "\\CICADA3.wav", Once, "Timer43", "Cicada"},
    {50, "\\seagull2.wav", Once, "Timer44", "Seagulls"},
    {51, "\\horse.wav", Once, "Timer45", "Horse"},
    {52, "\\railroad.wav", Once, "Timer46", "RailRoad"},
    {53, "\\nightengale.wav", Once, "Timer47", "Nightingale"},
    {54, "\\outboard2.wav", Once, "Timer48", "Motor Boat"},
    {55, "\\DRIPS.wav", Once, "Timer49", "Blue Tail"},
    {56, "\\boatairhorn2.wav", Once, "Timer50", "Ships Horn"},
    {57, "\\ringin1.wav", Loop, "alarm", ""},
}};

} // namespace

std::span<const CatalogueEntry> catalogue() {
    return kEntries;
}

const CatalogueEntry& catalogueEntry(int number) {
    assert(number >= 1 && number <= kCatalogueSize);
    return kEntries[static_cast<size_t>(number - 1)];
}

} // namespace sylvane::audio
