// The sleep timer's fade curve: full level until the last two minutes, then even in loudness
// (the same number of decibels every second) down to -60 dB, and silence at the end.
#include "sleep/sleep_curve.h"

#include <cmath>
#include <gtest/gtest.h>

namespace sylvane::sleep {
namespace {

double decibels(float gain) {
    return 20 * std::log10(gain);
}

TEST(SleepCurve, FullLevelThenEvenInDecibelsToSilenceAtTheEnd) {
    struct Case {
        std::int64_t msLeft;
        double db;
    };
    for (const Case c :
         {Case{3'600'000, 0.0}, Case{120'001, 0.0}, Case{120'000, 0.0}, Case{90'000, -15.0},
          Case{60'000, -30.0}, Case{30'000, -45.0}, Case{1'000, -59.5}, Case{1, -59.9995}}) {
        SCOPED_TRACE(c.msLeft);
        EXPECT_NEAR(decibels(levelAt(c.msLeft)), c.db, 1e-3);
    }
    EXPECT_EQ(levelAt(0), 0.0f);
    EXPECT_EQ(levelAt(-5000), 0.0f);
}

TEST(SleepCurve, EverySecondOfTheFadeTakesTheSameStepInDecibels) {
    const double perSecond = kFloorDb / (kFadeMs / 1000);
    for (std::int64_t left = kFadeMs; left > 1000; left -= 1000) {
        SCOPED_TRACE(left);
        EXPECT_NEAR(decibels(levelAt(left - 1000)) - decibels(levelAt(left)), perSecond, 1e-3);
    }
}

} // namespace
} // namespace sylvane::sleep
