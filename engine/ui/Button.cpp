/*
 * Keeps a button's press state and click listeners and animates its scale. The pointer handlers
 * only set pressed_ and fire callbacks; LateUpdate reads that flag each frame and moves squash_
 * toward its target. OnDisable puts the original scale back if an animation was under way.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace kl {

size_t Button::AddListener(Callback cb) {
    listeners_.push_back(std::move(cb));
    return listeners_.size() - 1;
}
void Button::RemoveAllListeners() { listeners_.clear(); }

void Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    auto copy = listeners_;  // a listener may change the list
    for (auto& cb : copy)
        if (cb) cb();
}

void Button::Awake() {
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Button::OnDisable() {
    pressed_ = false;
    if (scaled_) {
        Vec3 s = transform().localScale();
        transform().SetLocalScale({baseScaleX_, baseScaleY_, s.z});
    }
    squash_ = 1;
    velocity_ = 0;
    scaled_ = false;
}

void Button::OnPointerDown(PointerEventData&) {
    if (!interactable) return;
    pressed_ = true;
    if (onDown) onDown();
}

void Button::OnPointerUp(PointerEventData&) {
    // onUp pairs with an accepted press: a release after OnDisable, or after a press made while
    // not interactable, fires nothing.
    bool was = pressed_;
    pressed_ = false;
    if (was && onUp) onUp();
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

void Button::LateUpdate() {
    float dt = Time::unscaledDeltaTime();
    if (!scaled_) {
        // At rest the scale is left to other code. The base is captured when an animation starts,
        // so a scale set meanwhile is kept.
        if (!pressed_ && squash_ == 1.0f) return;
        Vec3 s = transform().localScale();
        baseScaleX_ = s.x;
        baseScaleY_ = s.y;
        scaled_ = true;
    }
    float target = pressed_ ? pressedScale : 1.0f;
    // At 60 frames per second each step covers half the remaining way: 1, 0.96, 0.94 toward 0.92.
    // The cap at 1 stops a long frame from overshooting.
    if (pressed_) {
        // Squash quickly and without bounce.
        squash_ += (target - squash_) * std::min(1.0f, dt * 30.0f);
        velocity_ = 0;
    } else {
        // An under-damped spring gives the pop with a small overshoot.
        float k = 600.0f, damping = 22.0f;
        velocity_ += (k * (target - squash_) - damping * velocity_) * dt;
        squash_ += velocity_ * dt;
        // The spring only creeps toward 1, while the tests for rest compare with exactly 1, so it
        // is snapped there.
        if (std::fabs(squash_ - 1.0f) < 0.001f && std::fabs(velocity_) < 0.01f) {
            squash_ = 1.0f;
            velocity_ = 0;
        }
    }
    Vec3 s = transform().localScale();
    transform().SetLocalScale({baseScaleX_ * squash_, baseScaleY_ * squash_, s.z});
    if (squash_ == 1.0f && !pressed_) scaled_ = false;
}

}  // namespace kl
