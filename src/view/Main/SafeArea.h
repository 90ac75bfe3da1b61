#pragma once
// Keeps a full-screen panel clear of a tall phone's notch and home bar: on a canvas taller than the reference
// 1080 × 1920 the panel stretches over its parent with a top and a bottom inset that grow with the extra height
// (up to a cap); at the reference height or below it covers the parent. Follows canvas resizes.
#include "engine/core/Component.h"

namespace kelpline {

class SafeArea : public kl::Component {
public:
    static constexpr float kTopShare = 0.2f, kMaxTop = 96;        // of the height beyond 1920; reference units
    static constexpr float kBottomShare = 0.1f, kMaxBottom = 48;  // likewise, for the home bar

    struct Insets {
        float top = 0, bottom = 0;
    };
    static Insets For(float canvasHeight);

    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
    float appliedHeight_ = -1;
};

}  // namespace kelpline
