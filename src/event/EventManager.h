#pragma once
// The game's string-keyed event bus (one per process, EventManager::Single()). The data side raises a handful of
// named events (EventKeys) and screens listen. A listener is identified by its owner object and method: adding the
// same method of the same object twice registers it twice, and RemoveListener removes the first equal entry.
// A listener added while an event is dispatched runs in that same dispatch; one removed while it is dispatched
// does not run if it has not yet, and removing never makes the dispatch skip another listener. Exceptions are
// not caught and stop the dispatch. Listeners whose owner is an engine Object that has
// been destroyed are skipped and dropped, never called. Main thread only.
//
//   EventManager::Single().AddListener(EventKeys::refresh_money, this, &MoneyItem::OnRefresh);
//   EventManager::Single().RemoveListener(EventKeys::refresh_money, this, &MoneyItem::OnRefresh);
//
// or, tied to a scope: subscription = EventManager::Single().Subscribe(EventKeys::has_reward, [](auto& a) {…});
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "src/event/EventArg.h"
#include "src/event/EventSubscription.h"

namespace kelpline {

class EventManager {
public:
    using Callback = std::function<void(const EventArg&)>;

    // Equal keys name the same listener: same owner, same method (or the same subscription token).
    struct ListenerKey {
        const void* owner = nullptr;
        std::type_index methodType = typeid(void);
        std::array<unsigned char, 16> method{};
        uint64_t token = 0;
        bool operator==(const ListenerKey&) const = default;
    };

    static EventManager& Single();

    // method is a member function of T taking (const EventArg&) or nothing; owner must outlive its registration
    // unless T is an engine Object (then a destroyed owner is simply skipped).
    template <class T, class M>
    void AddListener(std::string_view key, T* owner, M method) {
        auto fn = std::make_shared<const Callback>([owner, method](const EventArg& arg) {
            if constexpr (std::is_invocable_v<M, T*, const EventArg&>) {
                std::invoke(method, owner, arg);
            } else {
                std::invoke(method, owner);
            }
        });
        Add(key, Entry{MakeKey(owner, method), std::move(fn), LiveId(owner)});
    }
    template <class T, class M>
    void RemoveListener(std::string_view key, T* owner, M method) {
        Remove(key, MakeKey(owner, method));
    }

    // A listener that stays until the returned subscription is destroyed or reset.
    [[nodiscard]] EventSubscription Subscribe(std::string_view key, Callback callback);

    void InvokeEvent(std::string_view key, const EventArg& arg = {});
    // Drops the key and its whole list.
    void RemoveKey(std::string_view key);

    bool HasKey(std::string_view key) const;
    size_t ListenerCount(std::string_view key) const;

private:
    friend class EventSubscription;

    struct Entry {
        ListenerKey key;
        std::shared_ptr<const Callback> fn;
        kl::ObjectId liveId = 0;  // 0: the owner is not an engine Object
    };
    // Entries removed while the list is being dispatched are only emptied (fn reset) so that the indices of the
    // running dispatches stay right; the outermost dispatch erases them when it ends.
    struct List {
        std::vector<Entry> entries;
        int dispatching = 0;
    };

    template <class T, class M>
    static ListenerKey MakeKey(T* owner, M method) {
        static_assert(std::is_member_function_pointer_v<M>, "a listener is a member function of its owner");
        static_assert(sizeof(M) <= 16, "unexpected member function pointer size");
        ListenerKey k;
        k.owner = static_cast<const void*>(owner);
        k.methodType = typeid(M);
        std::memcpy(k.method.data(), &method, sizeof(M));
        return k;
    }
    template <class T>
    static kl::ObjectId LiveId(T* owner) {
        if constexpr (std::is_base_of_v<kl::Object, T>) {
            return owner ? owner->GetInstanceId() : 0;
        } else {
            return 0;
        }
    }

    void Add(std::string_view key, Entry entry);
    void Remove(std::string_view key, const ListenerKey& id);

    // Lists are shared so that a dispatch keeps walking its list even when the key is removed meanwhile.
    std::map<std::string, std::shared_ptr<List>, std::less<>> eventDic_;
    uint64_t nextToken_ = 1;
};

}  // namespace kelpline
