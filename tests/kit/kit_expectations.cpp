// The expectation rows, one per wave file of the catalogue.
#include "kit_expectations.h"

namespace kitcheck {
namespace {

constexpr double kAnyRate = 1e9;

const std::vector<SoundExpectation> kSounds{
    // Loops
    {"fire.wav", true, "fire", 1000, 5000, {}},
    {"swamp.wav", true, "jungle bed", 1500, 6000, {}},
    {"jungle2.wav", true, "jungle bed", 1500, 6500, {}},
    {"night.wav", true, "night bed", 1500, 5500, {}},
    {"cricket2.wav", true, "crickets", 4000, 5500, {}},
    {"ocean2.wav", true, "surf", 0, 0, {}},
    {"tidal.wav", true, "surf", 0, 0, {}},
    {"wavdance.wav", true, "surf and wind", 0, 0, {}},
    {"waterlap_shore.wav", true, "lapping water", 0, 0, {}},
    {"riverbrd.wav", true, "flowing water", 0, 0, {}},
    {"flowater.wav", true, "flowing water", 0, 0, {}},
    {"ltrain.wav", true, "rain", 0, 0, {}},
    {"downpour.wav", true, "rain", 0, 0, {}},
    {"thunder_rain.wav", true, "rain", 0, 0, {}},
    {"rainroof.wav", true, "rain indoors", 1000, 3000, {}},
    {"ringin1.wav", true, "alarm bell", 1500, 3000, {1620, 1485}},
    // Insects and frogs
    {"cricketnight.wav", false, "crickets", 4000, 5500, {}},
    {"CICADA3.wav", false, "cicada", 4000, 5500, {}},
    {"bullfrog.wav", false, "frog", 0, 0, {}},
    // Birds
    {"sparrow.wav", false, "songbird", 3000, 5500, {}, 3000, 5000},
    {"bird.wav", false, "songbird", 2500, 6500, {}},
    {"bird1.wav", false, "songbird", 2500, 6500, {}},
    {"bird3.wav", false, "songbird", 2500, 6500, {}},
    {"bird4.wav", false, "songbird", 2500, 6500, {}},
    {"birdies.wav", false, "songbird", 2500, 6500, {}},
    {"nightengale.wav", false, "songbird", 1500, 6000, {}},
    {"seagulls_waves.wav", false, "gull", 800, 3500, {}},
    {"seagull2.wav", false, "gull", 800, 3500, {}},
    {"crowcaw.wav", false, "crow", 800, 3000, {}},
    {"birdflap.wav", false, "wings", 400, 3000, {}},
    {"owl.wav", false, "owl", 0, 0, {}, 430, 560},
    {"OWL2.wav", false, "owl", 0, 0, {}, 250, 400},
    {"loon.wav", false, "loon", 600, 1600, {}, 700, 1500},
    // Mammals
    {"moo3.wav", false, "cow", 0, 0, {}},
    {"sheep.wav", false, "sheep", 400, 3000, {}}, // its breath reaches 16 kHz
    {"dogbark1.wav", false, "dog", 600, 3000, {}},
    {"PUPPY2.wav", false, "dog", 800, 3000, {}},
    {"rooster.wav", false, "rooster", 600, 3000, {}},
    {"horse.wav", false, "horse", 300, 2500, {}},
    {"horse1.wav", false, "hooves", 200, 3000, {}},
    // Liquids and objects
    {"DRIPS.wav", false, "drips", 700, 2000, {}},
    {"WHISKEY.wav", false, "pouring", 200, 2500, {}},
    {"corkpop.wav", false, "cork", 300, 1500, {}},
    {"fishingreel.wav", false, "ratchet", 2000, 6500, {}},
    {"boatcreak.wav", false, "wood", 200, 1500, {}},
    // Bells and clocks
    {"BIGBEN.wav", false, "bells", 150, 1500, {415.3, 370.0, 329.6, 246.9, 164.8}},
    {"cuckoo.wav", false, "cuckoo clock", 500, 2000, {}},
    // Horns, sirens, engines
    {"foghornwav.wav", false, "horn", 100, 600, {110}},
    {"boatairhorn2.wav", false, "horn", 400, 2000, {330, 415}},
    {"car2.wav", false, "horn", 400, 2500, {415, 500}},
    {"railroad.wav", false, "train", 150, 2000, {}},
    {"ambulance.wav", false, "siren", 500, 2000, {}, 500, 1400},
    {"outboard2.wav", false, "engine", 300, 1500, {}},
    // The faint floor of its place, laid under every one-shot, lifts this magnitude-weighted
    // centroid of the rumble's quiet frames a little; its power centroid stays near 120 Hz.
    {"thunderrumble2.wav", false, "thunder", 30, 450, {}},
};

// The rain beds are noise beds by their median octave flatness. Their onsets, and the clicks and
// hiss of the fire, the streams and the sea, are held to real recordings of their kinds by the
// naturalness tables, so this older click count bounds nothing.
const std::vector<TextureExpectation> kTextures{
    {"ltrain.wav", 0, kAnyRate, 0.45, 0.65},
    {"downpour.wav", 0, kAnyRate, 0.45, 0.65},
    {"thunder_rain.wav", 0, kAnyRate, 0.45, 0.65},
};

} // namespace

std::span<const SoundExpectation> soundExpectations() {
    return kSounds;
}

std::span<const TextureExpectation> textureExpectations() {
    return kTextures;
}

void PrintTo(const TextureExpectation& texture, std::ostream* out) {
    *out << texture.file;
}

void PrintTo(const SoundExpectation& sound, std::ostream* out) {
    *out << sound.file;
}

} // namespace kitcheck
