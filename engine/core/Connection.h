#pragma once
// A listener's hold on one Signal slot: the slot is disconnected when this handle is destroyed, reset or assigned
// over. Outliving the signal is safe (the handle then does nothing). Move-only; main thread only.
#include <memory>

namespace kl {

class Connection {
public:
    // The slot state a Signal shares with its connections; `connected` goes false once for good.
    struct Slot {
        bool connected = true;
    };

    Connection() = default;
    explicit Connection(std::weak_ptr<Slot> slot) : slot_(std::move(slot)) {}
    ~Connection() { Reset(); }
    Connection(Connection&& other) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Reset();
            slot_ = std::move(other.slot_);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Disconnects now; a disconnected listener is not called again, even later in an emission under way.
    void Reset() {
        if (auto slot = slot_.lock()) slot->connected = false;
        slot_.reset();
    }
    bool connected() const {
        auto slot = slot_.lock();
        return slot && slot->connected;
    }

private:
    std::weak_ptr<Slot> slot_;
};

}  // namespace kl
