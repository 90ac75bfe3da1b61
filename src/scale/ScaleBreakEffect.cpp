/*
 * Plays a burst whose flake offsets, spin and fading all come from one shared age, not from steps
 * added up per frame. OnEnable zeroes that age and runs Update at once, so a reused object does
 * not show its last pose.
 */
#include "src/scale/ScaleBreakEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace kelpline {

using namespace kl;

void ScaleBreakEffect::OnEnable() {
    age_ = 0;
    Update();
}

void ScaleBreakEffect::Update() {
    age_ += Time::deltaTime();
    const float t = age_ / kLifeSeconds;
    if (t >= 1) {
        gameObject()->SetActive(false);
        return;
    }
    // Halfway, at t = 0.5, a flake has covered 0.405 of its final 0.54 units.
    const float fade = 1 - t;
    for (Flake& f : flakes) {
        if (!f.renderer) continue;
        Transform& tr = f.renderer->transform();
        // Out fast, then drifting down as they slow.
        const float d = kSpeed * kLifeSeconds * (1 - fade * fade) * 0.5f;
        tr.SetLocalPosition({f.direction.x * d, f.direction.y * d - 0.6f * t * t, 0});
        tr.SetLocalRotationZ(f.spin * age_);
        f.renderer->color.a = fade;
    }
    if (flash) {
        flash->transform().SetLocalScale({0.6f + t, 0.6f + t, 1});
        flash->color.a = fade * fade;
    }
}

}  // namespace kelpline
