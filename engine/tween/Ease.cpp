/*
 * Maps normalised time to progress with a closed formula per curve and no state. Evaluate settles
 * the end points first, then picks the formula; the bounce has its own helper because it is pieced
 * together from four parabolas.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace kl {
namespace {

// n is d squared, so the first parabola reaches 1 at t = 1 / d, and the later ones, shifted to
// their own centres, meet 1 at both ends. For t = 0.5 the second applies: 0.5 - 0.545 = -0.045,
// and 7.5625 * 0.045² + 0.75 is about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

// The first test is written negated so that NaN also gives 0.
float Evaluate(Ease ease, float t, float s) {
    // The end points are answered exactly: several curves only reach them up to rounding.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) * 0.5f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            float u = 2.0f - 2.0f * t;
            return 1.0f - u * u * u * 0.5f;
        }
        case Ease::InBack:
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + u * u * ((s + 1.0f) * u + s);
        }
        case Ease::InOutBack: {
            float s2 = s * 1.525f;
            if (t < 0.5f) {
                float u = 2.0f * t;
                return u * u * ((s2 + 1.0f) * u - s2) * 0.5f;
            }
            float u = 2.0f * t - 2.0f;
            return (u * u * ((s2 + 1.0f) * u + s2) + 2.0f) * 0.5f;
        }
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InExpo:
            // Starts at 2^-10, about 0.001, rather than 0, which is why t = 0 is answered above.
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
        case Ease::OutElastic: {
            constexpr float period = 0.3f;
            // A decaying sine around 1: at t = 0.075 the sine is 0, so the end value is first
            // crossed there.
            return std::pow(2.0f, -10.0f * t) * std::sin((t - period / 4.0f) * (2.0f * kPi) / period) + 1.0f;
        }
    }
    return t;
}

}  // namespace kl
