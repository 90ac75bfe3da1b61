#pragma once
// An on/off switch: a click flips isOn and shows `checkmark` while on.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace kl {

class Toggle : public Component, public IPointerClickHandler {
public:
    bool interactable = true;
    Handle<GameObject> checkmark;
    std::function<void(bool)> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on, bool notify = true);
    void Start() override { Refresh(); }
    void OnPointerClick(PointerEventData&) override {
        if (interactable) SetIsOn(!isOn_);
    }

private:
    void Refresh();
    bool isOn_ = false;
};

}  // namespace kl
