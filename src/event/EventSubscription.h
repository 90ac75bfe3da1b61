#pragma once
// A listener on the event bus that is removed when this handle is destroyed or reset. Move-only.
#include <cstdint>
#include <string>

namespace kelpline {

class EventSubscription {
public:
    EventSubscription() = default;
    ~EventSubscription() { Reset(); }
    EventSubscription(EventSubscription&& o) noexcept;
    EventSubscription& operator=(EventSubscription&& o) noexcept;
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;

    void Reset();
    bool active() const { return token_ != 0; }

private:
    friend class EventManager;
    EventSubscription(std::string key, uint64_t token) : key_(std::move(key)), token_(token) {}
    std::string key_;
    uint64_t token_ = 0;
};

}  // namespace kelpline
