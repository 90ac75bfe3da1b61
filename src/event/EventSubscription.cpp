/*
 * Moves a listener's token between handles, zeroing the source so that one registration is removed
 * once.
 */
#include "src/event/EventSubscription.h"

#include "src/event/EventManager.h"

namespace kelpline {
using namespace kl;

EventSubscription::EventSubscription(EventSubscription&& o) noexcept : key_(std::move(o.key_)), token_(o.token_) {
    o.token_ = 0;
}

EventSubscription& EventSubscription::operator=(EventSubscription&& o) noexcept {
    if (this != &o) {
        Reset();
        key_ = std::move(o.key_);
        token_ = o.token_;
        o.token_ = 0;
    }
    return *this;
}

void EventSubscription::Reset() {
    if (token_ == 0) return;
    EventManager::ListenerKey id;
    id.token = token_;
    // Cleared before the Remove call, so a Reset that comes back in during it returns at the top.
    token_ = 0;
    EventManager::Single().Remove(key_, id);
}

}  // namespace kelpline
