#pragma once
// Relays UI pointer click, down, up, enter and exit on its element to callbacks that get the element's transform.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace kelpline {

class OnUIEvent : public kl::Component,
                  public kl::IPointerClickHandler,
                  public kl::IPointerDownHandler,
                  public kl::IPointerUpHandler,
                  public kl::IPointerEnterHandler,
                  public kl::IPointerExitHandler {
public:
    using Callback = std::function<void(kl::Transform&)>;
    Callback onClick, onDown, onUp, onEnter, onExit;

    void OnPointerClick(kl::PointerEventData&) override { Fire(onClick); }
    void OnPointerDown(kl::PointerEventData&) override { Fire(onDown); }
    void OnPointerUp(kl::PointerEventData&) override { Fire(onUp); }
    void OnPointerEnter(kl::PointerEventData&) override { Fire(onEnter); }
    void OnPointerExit(kl::PointerEventData&) override { Fire(onExit); }

private:
    void Fire(const Callback& callback) {
        if (callback) callback(transform());
    }
};

}  // namespace kelpline
