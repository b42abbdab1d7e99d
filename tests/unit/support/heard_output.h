// What the offline output let be heard over a stretch of virtual time, and the values a person
// set on the console: what the tests of pausing, sleeping and waking compare before and after.
#pragma once

#include "audio/offline_output.h"
#include "console/console.h"
#include "core/check_box.h"
#include "core/slider.h"
#include "core/virtual_time.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace sylvane::testing {

// The loudest sample rendered over the next `ms` of virtual time.
inline float peakOver(audio::OfflineOutput& output, VirtualTime& time, std::int64_t ms) {
    output.clearRendered();
    output.keepRendered(true);
    time.advanceBy(ms);
    output.keepRendered(false);
    float peak = 0.0f;
    for (float sample : output.rendered())
        peak = std::max(peak, std::fabs(sample));
    return peak;
}

// Every slider's and check box's value, in the console's stacking order.
inline std::vector<int> controlValues(Console& console) {
    std::vector<int> values;
    for (const Control* control : console.controls()) {
        if (const auto* slider = dynamic_cast<const Slider*>(control))
            values.push_back(slider->value());
        else if (const auto* box = dynamic_cast<const CheckBox*>(control))
            values.push_back(box->value());
    }
    return values;
}

} // namespace sylvane::testing
