#pragma once
// A pressable UI element held down rather than tapped (steering and walking arrows): onPress(true) on pointer
// down, onPress(false) on pointer up (wherever the pointer is) and when the element is disabled while held, so a
// hidden arrow never keeps steering.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace kelpline {

class HoldButton : public kl::Component, public kl::IPointerDownHandler, public kl::IPointerUpHandler {
public:
    std::function<void(bool down)> onPress;

    bool held() const { return held_; }
    // What a pointer does, for keyboard shortcuts and tests.
    void Press(bool down);

    void OnPointerDown(kl::PointerEventData& e) override;
    void OnPointerUp(kl::PointerEventData& e) override;
    void OnDisable() override;

private:
    bool held_ = false;
};

}  // namespace kelpline
