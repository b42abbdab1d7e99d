// The sleep timer's fade curve. See sleep_curve.h.
#include "sleep/sleep_curve.h"

#include <cmath>

namespace sylvane::sleep {

float levelAt(std::int64_t msLeft) {
    if (msLeft >= kFadeMs) return 1.0f;
    if (msLeft <= 0) return 0.0f;
    const double faded = 1.0 - static_cast<double>(msLeft) / kFadeMs; // 0 to 1 over the fade
    return static_cast<float>(std::pow(10.0, kFloorDb * faded / 20.0));
}

} // namespace sylvane::sleep
