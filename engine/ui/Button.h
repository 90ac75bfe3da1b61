#pragma once
// A pressable UI element. On press it squashes (scale 0.92) and darkens its graphic slightly; on release it pops
// back with a small overshoot; a press released over it clicks. The feedback runs on real time, so buttons feel
// the same while the game is paused. Not interactable: greyed and silent.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace kl {

class Graphic;

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    using Callback = std::function<void()>;
    bool interactable = true;
    float pressedScale = 0.92f;
    Graphic* targetGraphic = nullptr;  // tinted on press; the first graphic of the object when left empty

    // Adds a click listener; returns its index for RemoveListener.
    size_t AddListener(Callback cb);
    void RemoveAllListeners();
    // Runs the click listeners as a tap would (keyboard shortcuts, tests).
    void Click();
    bool pressed() const { return pressed_; }
    // Fired on every press / release (sound, hold-to-steer buttons).
    Callback onDown, onUp;

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

private:
    std::vector<Callback> listeners_;
    bool pressed_ = false;
    float squash_ = 1.0f;    // current scale factor
    float velocity_ = 0.0f;  // of the spring that pops back
    float baseScaleX_ = 1, baseScaleY_ = 1;
    bool scaled_ = false;
};

}  // namespace kl
