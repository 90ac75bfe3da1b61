#pragma once
// Relays world-space pointer presses on its object's collider: down, up, click (released over the object) and
// drag. Down, up and click also log "down", "up", "click".
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace kelpline {

class OnMouseAction : public kl::Component {
public:
    using Event = std::vector<std::function<void()>>;
    Event onDown, onUp, onClick, onDrag;

    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnMouseUpAsButton() override;
    void OnMouseDrag() override;
};

}  // namespace kelpline
