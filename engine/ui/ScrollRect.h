#pragma once
// A scrolling list: `content` (a child rectangle, usually taller than the viewport) follows drags, keeps
// moving after a flick and slows down (decelerationRate of the velocity per second), and springs back inside the
// viewport when pulled past an end. The mouse wheel scrolls too. Runs on real time.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"

namespace kl {

class RectTransform;

class ScrollRect : public Component, public IDragHandler, public IPointerDownHandler {
public:
    RectTransform* content = nullptr;
    bool horizontal = false, vertical = true;
    float decelerationRate = 0.135f;
    float elasticity = 0.1f;   // seconds to spring back
    float wheelStep = 120.0f;  // reference units per wheel notch

    // 0 at the bottom / left end, 1 at the top / right end.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float t);
    void StopMovement() { velocity_ = {}; }
    Vec2 velocity() const { return velocity_; }

    void LateUpdate() override;
    void OnPointerDown(PointerEventData&) override { velocity_ = {}; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    Vec2 Overshoot(Vec2 contentPos) const;  // how far content lies outside its allowed range
    bool dragging_ = false;
    Vec2 velocity_{};
    Vec2 lastDelta_{};
    float lastDragTime_ = 0;
};

}  // namespace kl
