/*
 * Pins the easing curves by calling Evaluate directly, with no engine or tween involved. A
 * parameterised table compares single points, a loop over kAll checks what the curves have in
 * common at and beyond their ends, and the last test varies the overshoot of the Back curves. The
 * table and kAll are separate hand-written lists, so a new curve has to be added to both.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace kl {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

// Runs once per table row. As an example of a row, InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125.
TEST_P(EaseTable, MatchesTheCurve) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

// Reference values worked out by hand from the curves' formulas.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTable,
    ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InSine, 0.5f, 0.292893f},
                      EaseCase{Ease::OutSine, 0.5f, 0.707107f}, EaseCase{Ease::InOutSine, 0.25f, 0.146447f},
                      EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                      EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
                      EaseCase{Ease::InCubic, 0.5f, 0.125f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
                      EaseCase{Ease::InOutCubic, 0.25f, 0.0625f}, EaseCase{Ease::InOutCubic, 0.75f, 0.9375f},
                      // Back curves dip below 0 / rise above 1 by the overshoot.
                      EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
                      EaseCase{Ease::InOutBack, 0.25f, -0.0996818f}, EaseCase{Ease::InOutBack, 0.75f, 1.0996818f},
                      EaseCase{Ease::OutBounce, 0.5f, 0.765625f}, EaseCase{Ease::OutBounce, 0.9f, 0.988125f},
                      EaseCase{Ease::InExpo, 0.5f, 0.03125f}, EaseCase{Ease::OutExpo, 0.5f, 0.96875f},
                      EaseCase{Ease::InOutExpo, 0.25f, 0.015625f}, EaseCase{Ease::InOutExpo, 0.75f, 0.984375f},
                      EaseCase{Ease::OutElastic, 0.5f, 1.015625f}, EaseCase{Ease::OutElastic, 0.1f, 1.25f}));

// An ease left out of this list is skipped by the end-point test without any failure.
constexpr Ease kAll[] = {Ease::Linear,  Ease::InSine,    Ease::OutSine,   Ease::InOutSine, Ease::InQuad,
                         Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic,
                         Ease::InBack,  Ease::OutBack,   Ease::InOutBack, Ease::OutBounce, Ease::InExpo,
                         Ease::OutExpo, Ease::InOutExpo, Ease::OutElastic};

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOneAndClampsOutsideTheRange) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(Evaluate(e, 0.0f), 0.0f);
        // Compared exactly, because a finished tween must rest on its end value. A bare 1 -
        // 2^(-10t) would give about 0.99902 at t = 1, so such a curve needs its end handled apart.
        EXPECT_EQ(Evaluate(e, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(e, 1.5f), 1.0f);
        // NaN compares false with everything, so range checks such as t < 0 or t > 1 do not catch
        // it; the result must still be 0.
        EXPECT_EQ(Evaluate(e, std::nanf("")), 0.0f);
        // Continuous next to the ends: no jump on the first or last frame.
        EXPECT_NEAR(Evaluate(e, 1e-4f), 0.0f, 0.01f);
        EXPECT_NEAR(Evaluate(e, 1.0f - 1e-4f), 1.0f, 0.01f);
    }
}

TEST(Ease, OvershootSetsHowFarTheBackCurvesGo) {
    // The minimum of InBack is -4 s^3 / (27 (s+1)^2) at t = 2s / (3(s+1)).
    for (float s : {1.70158f, 3.0f}) {
        float tMin = 2.0f * s / (3.0f * (s + 1.0f));
        // With s = 3, tMin is 6 / 12 = 0.5 and the dip is -108 / (27 * 16) = -0.25.
        float expected = -4.0f * s * s * s / (27.0f * (s + 1.0f) * (s + 1.0f));
        EXPECT_NEAR(Evaluate(Ease::InBack, tMin, s), expected, 1e-5f);
    }
    // Zero overshoot removes the s terms and leaves the plain cubic, 0.875 at the midpoint.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, 0.0f), Evaluate(Ease::OutCubic, 0.5f), 1e-6f);
}

}  // namespace
}  // namespace kl
