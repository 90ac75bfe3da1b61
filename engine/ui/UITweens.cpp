/*
 * Turns each call into a getter and a setter over one member of a component and hands both to
 * Tweens::To. TweenField drives a whole member through a member pointer, while FadeColor reaches
 * inside color for its alpha. The lambdas run long after the call has returned, so they capture a
 * Handle and not the reference.
 */
#include "engine/ui/UITweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIImage.h"

namespace kl {
namespace {

// The component is reached through a handle: it may be removed before its game object goes.
template <class C, class Field, class T>
TweenHandle TweenField(C& component, Field field, T end, float duration) {
    Handle<C> h(&component);
    // Once the component is gone the getter yields a zero value and the setter writes nothing, so
    // a step that still runs has no effect.
    return Tweens::To([h, field] { return h ? h.Get()->*field : T{}; },
                      [h, field](T v) {
                          if (C* c = h.Get()) c->*field = v;
                      },
                      end, duration)
        .SetTarget(component.gameObject());
}

// Writes the alpha channel alone: red, green or blue changed by other code during the fade keep
// their new values, which TweenField on the whole colour would overwrite.
template <class C>
TweenHandle FadeColor(C& component, float alpha, float duration) {
    Handle<C> h(&component);
    return Tweens::To([h] { return h ? h.Get()->color.a : 0.0f; },
                      [h](float a) {
                          if (C* c = h.Get()) c->color.a = a;
                      },
                      alpha, duration)
        .SetTarget(component.gameObject());
}

}  // namespace

TweenHandle UITweens::Fade(SpriteRenderer& sprite, float alpha, float duration) {
    return FadeColor(sprite, alpha, duration);
}

TweenHandle UITweens::Tint(SpriteRenderer& sprite, Color to, float duration) {
    return TweenField(sprite, &SpriteRenderer::color, to, duration);
}

TweenHandle UITweens::Fade(Graphic& graphic, float alpha, float duration) {
    return FadeColor(graphic, alpha, duration);
}

TweenHandle UITweens::Tint(Graphic& graphic, Color to, float duration) {
    return TweenField(graphic, &Graphic::color, to, duration);
}

TweenHandle UITweens::Fade(CanvasGroup& group, float alpha, float duration) {
    return TweenField(group, &CanvasGroup::alpha, alpha, duration);
}

TweenHandle UITweens::Fill(UIImage& image, float amount, float duration) {
    return TweenField(image, &UIImage::fillAmount, amount, duration);
}

}  // namespace kl
