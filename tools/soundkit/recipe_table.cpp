// All sound recipes, family by family.
#include "recipe.h"

namespace soundkit {

// Builds one list from the fourteen family tables below, calling each once; rows with the same
// file name in two families are both kept, not merged.
std::vector<SoundRecipe> allRecipes() {
    std::vector<SoundRecipe> all;
    // Families are appended in this order, so the result starts with the fire rows and ends with
    // the engine rows.
    for (auto family : {fireRecipes, insectRecipes, wetlandRecipes, seaRecipes, shoreRecipes,
                        waterRecipes, rainRecipes, thunderRecipes, birdRecipes, animalRecipes,
                        dogRecipes, objectRecipes, bellRecipes, engineRecipes}) {
        auto rows = family();
        all.insert(all.end(), rows.begin(), rows.end());
    }
    return all;
}

} // namespace soundkit
