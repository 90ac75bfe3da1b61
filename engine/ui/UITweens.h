#pragma once
// Tweens of the drawing side of objects: tints and fades of sprites and UI graphics (texts, images), fade groups
// and image fills. Each is a value tween over Tweens::To whose target is the component's game object, so the tween
// dies with that object and Tweens::KillTweensOf(gameObject) stops it. Durations are seconds of game time unless
// SetRealTime is chained; the default ease is Ease::OutQuad, as for every tween.
//
//   UITweens::Fade(*group, 0.0f, 0.3f).SetRealTime().OnComplete([] { ... });
//   UITweens::Fill(*bar, 1.0f, 2.0f).SetEase(Ease::Linear);
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace kl {

class SpriteRenderer;
class Graphic;
class CanvasGroup;
class UIImage;

class UITweens {
public:
    // The tint's alpha to `alpha` (0..1); red, green and blue stay as they are.
    static TweenHandle Fade(SpriteRenderer& sprite, float alpha, float duration);
    // The whole tint, alpha included.
    static TweenHandle Tint(SpriteRenderer& sprite, Color to, float duration);
    // A Text or UIImage colour's alpha; the fade groups above multiply it further.
    static TweenHandle Fade(Graphic& graphic, float alpha, float duration);
    static TweenHandle Tint(Graphic& graphic, Color to, float duration);
    // The group's alpha (0..1).
    static TweenHandle Fade(CanvasGroup& group, float alpha, float duration);
    // A Filled image's fillAmount (0..1).
    static TweenHandle Fill(UIImage& image, float amount, float duration);
};

}  // namespace kl
