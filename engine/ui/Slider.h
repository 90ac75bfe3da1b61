#pragma once
// A horizontal slider: pressing or dragging on it sets the value from the pointer's position along its rectangle;
// the fill image's fillAmount and the handle's position follow.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace kl {

class UIImage;
class RectTransform;

class Slider : public Component, public IPointerDownHandler, public IDragHandler {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    UIImage* fill = nullptr;
    RectTransform* handle = nullptr;
    std::function<void(float)> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v, bool notify = true);
    float normalizedValue() const;

    void Start() override { Refresh(); }
    void OnPointerDown(PointerEventData& e) override { SetFromPointer(e); }
    void OnBeginDrag(PointerEventData& e) override { SetFromPointer(e); }
    void OnDrag(PointerEventData& e) override { SetFromPointer(e); }
    void OnEndDrag(PointerEventData&) override {}

private:
    void SetFromPointer(PointerEventData& e);
    void Refresh();
    float value_ = 0;
};

}  // namespace kl
