/*
 * Turns a pointer position into a clamped value and mirrors that value in the fill image and the
 * handle's horizontal anchors.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace kl {

// An empty or reversed range yields 0 instead of a division by zero.
float Slider::normalizedValue() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0; }

void Slider::SetValue(float v, bool notify) {
    v = Clamp(v, minValue, maxValue);
    if (wholeNumbers) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    // Runs before the callback, so listeners find the visuals already updated.
    Refresh();
    if (changed && notify && onValueChanged) onValueChanged(value_);
}

void Slider::SetFromPointer(PointerEventData& e) {
    if (!interactable) return;
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    Vec2 local = rt->CanvasToLocal(e.position);
    Rect r = rt->rect();
    // r.x is negative for a centred pivot: at width 200, local.x 50 gives (50 + 100) / 200 = 0.75.
    float t = r.w > 0 ? Clamp01((local.x - r.x) / r.w) : 0;
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::Refresh() {
    float t = normalizedValue();
    if (fill) fill->fillAmount = t;
    if (handle) {
        handle->anchorMin = {t, handle->anchorMin.y};
        handle->anchorMax = {t, handle->anchorMax.y};
    }
}

}  // namespace kl
