#pragma once
// Relays its object's trigger and contact notifications to callbacks as (own object, other object). Our physics
// reports 2D triggers only, so the contact and 3D relays are there for scenes that set them but never fire.
#include <functional>

#include "engine/core/Component.h"

namespace kl {
class GameObject;
}

namespace kelpline {

class OnCollisionListener : public kl::Component {
public:
    using VoidDelegate = std::function<void(kl::GameObject* self, kl::GameObject* other)>;

    VoidDelegate onTriggerEnter2D, onTriggerExit2D, onTriggerStay2D;
    VoidDelegate onCollisionEnter2D, onCollisionExit2D, onCollisionStay2D;
    VoidDelegate onTriggerEnter, onTriggerExit, onTriggerStay;
    VoidDelegate onCollisionEnter, onCollisionExit, onCollisionStay;

    void OnTriggerEnter2D(kl::Collider2D& other) override;
    void OnTriggerExit2D(kl::Collider2D& other) override;
    void OnTriggerStay2D(kl::Collider2D& other) override;

private:
    void Relay(const VoidDelegate& relay, kl::Collider2D& other);
};

}  // namespace kelpline
