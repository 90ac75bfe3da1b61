/*
 * Moves the content rectangle by changing its anchored position, from drag events and from
 * LateUpdate. Drags also build up a smoothed velocity, which LateUpdate spends after release.
 * Overshoot tells both paths whether the content has left its range, and being outside takes
 * priority over coasting.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace kl {

// The result is signed and zero inside the range. With content 3000 and viewport 1000 the range is
// 2000: y runs from 0 to 2000, so 2100 gives 100, while x runs from -2000 to 0, so -2100 gives
// -100.
Vec2 ScrollRect::Overshoot(Vec2 pos) const {
    auto* view = gameObject()->GetComponent<RectTransform>();
    if (!view || !content) return {};
    Vec2 vs = view->size(), cs = content->size();
    // The content's anchored position ranges so that it covers the viewport; a short list stays at its start.
    Vec2 out{};
    if (vertical) {
        float range = std::max(0.0f, cs.y - vs.y);
        if (pos.y < 0)
            out.y = pos.y;
        else if (pos.y > range)
            out.y = pos.y - range;
    }
    if (horizontal) {
        float range = std::max(0.0f, cs.x - vs.x);
        if (pos.x > 0)
            out.x = pos.x;
        else if (pos.x < -range)
            out.x = pos.x + range;
    }
    return out;
}

float ScrollRect::verticalNormalizedPosition() const {
    auto* view = gameObject()->GetComponent<RectTransform>();
    if (!view || !content) return 1;
    float range = std::max(0.0f, content->size().y - view->size().y);
    // Position 500 in a range of 2000 gives 0.75; content that fits the viewport reports 1, which
    // also avoids dividing by zero.
    return range > 0 ? 1.0f - Clamp01(content->anchoredPosition().y / range) : 1.0f;
}

void ScrollRect::SetVerticalNormalizedPosition(float t) {
    auto* view = gameObject()->GetComponent<RectTransform>();
    if (!view || !content) return;
    float range = std::max(0.0f, content->size().y - view->size().y);
    Vec2 p = content->anchoredPosition();
    content->SetAnchoredPosition({p.x, (1.0f - Clamp01(t)) * range});
    // Otherwise LateUpdate would go on coasting away from the position just set.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!content) return;
    Vec2 d{horizontal ? e.delta.x : 0, vertical ? e.delta.y : 0};
    Vec2 p = content->anchoredPosition();
    Vec2 over = Overshoot(p);
    // Pulling past an end moves the list at half speed, like rubber.
    if (over.x != 0) d.x *= 0.5f;
    if (over.y != 0) d.y *= 0.5f;
    content->SetAnchoredPosition(p + d);
    // The floor keeps the division finite when a drag arrives in a frame of zero length.
    float dt = std::max(1e-3f, Time::unscaledDeltaTime());
    Vec2 v = d / dt;
    // Averaging with the previous value evens out jumpy pointer deltas; d is already halved past
    // an end.
    velocity_ = Vec2::Lerp(velocity_, v, 0.5f);
    lastDragTime_ = Time::unscaledTime();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
    if (Time::unscaledTime() - lastDragTime_ > 0.1f) velocity_ = {};  // held still before letting go
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    Vec2 wheel = Input::mouseScrollDelta();
    if (wheel.y != 0 && vertical) {
        auto* view = gameObject()->GetComponent<RectTransform>();
        Canvas* canvas = view ? view->canvas() : nullptr;
        if (canvas && view->ContainsCanvasPoint(canvas->ScreenToCanvas(Input::mousePosition()))) {
            Vec2 p = content->anchoredPosition();
            // This may step past an end; the spring below then starts pulling it back in the same
            // frame, unless a drag is on.
            content->SetAnchoredPosition({p.x, p.y - wheel.y * wheelStep});
            velocity_ = {};
        }
    }
    if (dragging_) return;
    Vec2 p = content->anchoredPosition();
    Vec2 over = Overshoot(p);
    if (over.x != 0 || over.y != 0) {
        // Spring back, critically damped over `elasticity` seconds.
        float k = std::min(1.0f, dt / std::max(0.01f, elasticity));
        // At dt 0.02 and elasticity 0.1, k is 0.2, so an overshoot of 100 shrinks to 80. The cap
        // on k stops a long frame from overshooting the other way.
        p -= over * k;
        velocity_ = {};
        content->SetAnchoredPosition(p);
        return;
    }
    if (velocity_.SqrLength() < 1.0f) {
        velocity_ = {};
        return;
    }
    // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a speed of
    // 1000 falls to 135 after one second.
    velocity_ *= std::pow(decelerationRate, dt);
    content->SetAnchoredPosition(p + velocity_ * dt);
}

}  // namespace kl
