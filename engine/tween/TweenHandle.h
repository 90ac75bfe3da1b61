#pragma once
// A handle to one tween (or sequence). Copy it freely; it never owns the tween.
#include "engine/tween/TweenOptions.h"

namespace kl {

class TweenHandle final : public TweenOptions<TweenHandle> {
public:
    using TweenOptions::TweenOptions;
};

}  // namespace kl
