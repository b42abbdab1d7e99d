// The thunder one-shot: a rolling peal (see renderRollingThunder) with its echoes from hills and
// clouds, laid as a sparse, spiky convolution of darker copies, in the open air over a lake.
#include "filters.h"
#include "recipe.h"
#include "reverb.h"
#include "thunder.h"

#include <cmath>

namespace soundkit {
namespace {

Samples thunderOnce(Random& random, std::size_t) {
    Samples thunder = renderRollingThunder(random, {0.4, 9.0});
    Samples out(thunder.size() + frames(3.0), 0.0f);
    addAt(out, 0, thunder, 1.0, false);
    for (int e = 0; e < 8; ++e) {
        const double delay = random.range(0.3, 2.5);
        addAt(out, delay, filtered(thunder, Biquad::lowpass(random.range(150, 300))),
              0.2 * std::exp(-delay), false);
    }
    reverberate(out, kLake, false);
    fadeEnds(out, 0.01, 1.0);
    return out;
}

} // namespace

std::vector<SoundRecipe> thunderRecipes() {
    return {{"\\thunderrumble2.wav", false, 0, thunderOnce}};
}

} // namespace soundkit
