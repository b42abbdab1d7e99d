// libpulse's words for a failure. See pulse_progress.h.
#include "audio/pulse_progress.h"

#include <pulse/error.h>

namespace sylvane::audio {

std::string PulseProgress::failure() const {
    return pa_strerror(error_.load());
}

} // namespace sylvane::audio
