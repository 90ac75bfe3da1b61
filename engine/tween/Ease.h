#pragma once
// Easing curves: stateless functions from normalised time t (0..1) to progress (0 at t = 0, 1 at t = 1; the back
// and elastic curves overshoot in between). t outside 0..1 is clamped, and the end points are exact, so a tween
// lands precisely on its end value.
#include <functional>

namespace kl {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    InExpo,
    OutExpo,
    InOutExpo,
    OutElastic,
};

// The standard overshoot of the back curves (about 10 % past the end).
constexpr float kDefaultOvershoot = 1.70158f;

// A custom curve: progress for normalised time. It should map 0 to 0 and 1 to 1.
using EaseFunction = std::function<float(float)>;

// Progress of the curve at t; overshoot only affects the back curves.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace kl
