#include "src/common/OnCollisionListener.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace kelpline {

void OnCollisionListener::Relay(const VoidDelegate& relay, kl::Collider2D& other) {
    if (relay) relay(gameObject(), other.gameObject());
}

void OnCollisionListener::OnTriggerEnter2D(kl::Collider2D& other) { Relay(onTriggerEnter2D, other); }
void OnCollisionListener::OnTriggerExit2D(kl::Collider2D& other) { Relay(onTriggerExit2D, other); }
void OnCollisionListener::OnTriggerStay2D(kl::Collider2D& other) { Relay(onTriggerStay2D, other); }

}  // namespace kelpline
