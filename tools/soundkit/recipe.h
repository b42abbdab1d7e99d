// A sound recipe: the file it makes, whether it is a loop (and then its length) and the routine
// that renders it. Each sound family offers its recipes as a table; the generator looks every
// catalogue file up among them.
#pragma once

#include "random.h"
#include "signal.h"

#include <functional>
#include <string_view>
#include <vector>

namespace soundkit {

struct SoundRecipe {
    std::string_view file; // the catalogue literal, e.g. "\\fire.wav"
    bool loop;             // loops are rendered circularly
    double seconds;        // a loop's length; a one-shot decides its own
    // Renders the raw sound (any level); frames is the loop length, 0 for a one-shot.
    std::function<Samples(Random&, std::size_t frames)> render;
};

std::vector<SoundRecipe> fireRecipes();
std::vector<SoundRecipe> insectRecipes();
std::vector<SoundRecipe> wetlandRecipes();
std::vector<SoundRecipe> seaRecipes();
std::vector<SoundRecipe> shoreRecipes();
std::vector<SoundRecipe> waterRecipes();
std::vector<SoundRecipe> rainRecipes();
std::vector<SoundRecipe> thunderRecipes();
std::vector<SoundRecipe> birdRecipes();
std::vector<SoundRecipe> animalRecipes();
std::vector<SoundRecipe> dogRecipes();
std::vector<SoundRecipe> objectRecipes();
std::vector<SoundRecipe> bellRecipes();
std::vector<SoundRecipe> engineRecipes();

// Every recipe of every family.
std::vector<SoundRecipe> allRecipes();

} // namespace soundkit
