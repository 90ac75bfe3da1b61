#pragma once
// A typed notification with any number of listeners, called in the order they connected:
//
//   kl::Signal<int, int> depthChanged;                                    // in the sender
//   depthLink_ = logic.depthChanged.Connect(this, &Gauge::SetDepth);      // kl::Connection member of the listener
//   depthChanged.Emit(12, 300);
//
// Connect(fn) lasts as long as the returned Connection. Connect(owner, fn) also stops once the owner (any
// kl::Object) is destroyed, so a listener that forgets its Connection is never called dead. ConnectOwned(owner, fn)
// keeps no handle at all: the slot lives exactly as long as the owner (or the signal).
//
// Listeners may connect or disconnect (themselves or others) while an emission runs: listeners added during it
// are called from the next emission on, listeners removed during it are not called again. Emitting allocates
// nothing. Not copyable; main thread only.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Object.h"

namespace kl {

template <class... Args>
class Signal {
public:
    Signal() = default;
    ~Signal() {
        for (auto& slot : slots_) slot->connected = false;
    }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection Connect(std::function<void(Args...)> fn) { return Held(Add(0, std::move(fn))); }

    // fn is a member function of T or a callable taking (T&, Args...).
    template <class T, class F>
    [[nodiscard]] Connection Connect(T* owner, F fn) {
        if (!owner) return {};
        return Held(Add(owner->GetInstanceId(), Bound(owner, std::move(fn))));
    }

    template <class T, class F>
    void ConnectOwned(T* owner, F fn) {
        if (!owner) return;
        Add(owner->GetInstanceId(), Bound(owner, std::move(fn)));
    }

    void Emit(Args... args) {
        ++emitting_;
        const size_t count = slots_.size();  // listeners added meanwhile wait for the next emission
        for (size_t i = 0; i < count; ++i) {
            Entry* entry = slots_[i].get();
            if (!entry->connected) continue;
            if (entry->owner != 0 && !Object::IsAlive(entry->owner)) {
                entry->connected = false;
                continue;
            }
            // Held by a local reference: a listener may disconnect this slot or grow the list while it runs.
            std::shared_ptr<Entry> keep = slots_[i];
            keep->fn(args...);
        }
        if (--emitting_ == 0) Compact();
    }

    // True when no live listener would be called (owners destroyed since count as gone).
    bool empty() const {
        for (const auto& slot : slots_)
            if (slot->connected && (slot->owner == 0 || Object::IsAlive(slot->owner))) return false;
        return true;
    }
    size_t listenerCount() const {
        size_t n = 0;
        for (const auto& slot : slots_)
            if (slot->connected && (slot->owner == 0 || Object::IsAlive(slot->owner))) ++n;
        return n;
    }

private:
    struct Entry : Connection::Slot {
        ObjectId owner = 0;
        std::function<void(Args...)> fn;
    };

    template <class T, class F>
    static std::function<void(Args...)> Bound(T* owner, F fn) {
        return [owner, fn = std::move(fn)](Args... args) { std::invoke(fn, *owner, args...); };
    }

    static Connection Held(const std::shared_ptr<Entry>& entry) {
        return Connection(std::weak_ptr<Connection::Slot>(entry));
    }

    std::shared_ptr<Entry> Add(ObjectId owner, std::function<void(Args...)> fn) {
        if (emitting_ == 0) Compact();
        auto entry = std::make_shared<Entry>();
        entry->owner = owner;
        entry->fn = std::move(fn);
        slots_.push_back(entry);
        return entry;
    }

    void Compact() {
        std::erase_if(slots_, [](const std::shared_ptr<Entry>& e) { return !e->connected; });
    }

    std::vector<std::shared_ptr<Entry>> slots_;
    int emitting_ = 0;
};

}  // namespace kl
