#include "src/event/EventManager.h"

#include "engine/core/Log.h"

namespace kl {

EventManager& EventManager::Single() {
    static EventManager single;
    return single;
}

void EventManager::Add(std::string_view key, Entry entry) {
    auto it = eventDic_.find(key);
    if (it == eventDic_.end()) it = eventDic_.emplace(std::string(key), std::make_shared<List>()).first;
    it->second->push_back(std::move(entry));
}

void EventManager::Remove(std::string_view key, const ListenerKey& id) {
    auto it = eventDic_.find(key);
    if (it == eventDic_.end()) return;
    List& list = *it->second;
    for (auto e = list.begin(); e != list.end(); ++e) {
        if (e->key == id) {
            list.erase(e);
            return;
        }
    }
}

EventSubscription EventManager::Subscribe(std::string_view key, Callback callback) {
    Entry entry;
    entry.key.token = nextToken_++;
    entry.fn = std::make_shared<const Callback>(std::move(callback));
    uint64_t token = entry.key.token;
    Add(key, std::move(entry));
    return EventSubscription(std::string(key), token);
}

void EventManager::InvokeEvent(std::string_view key, const EventArg& arg) {
    auto it = eventDic_.find(key);
    if (it == eventDic_.end()) return;
    std::shared_ptr<List> list = it->second;
    for (size_t i = 0; i < list->size();) {
        Entry& e = (*list)[i];
        if (e.liveId != 0 && !Object::IsAlive(e.liveId)) {
            Log::Warning("Event " + std::string(key) + ": dropped a listener whose object was destroyed");
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Held by value: the listener may remove itself (and so its entry) while it runs.
        std::shared_ptr<const Callback> fn = e.fn;
        (*fn)(arg);
        ++i;
    }
}

void EventManager::RemoveKey(std::string_view key) {
    auto it = eventDic_.find(key);
    if (it != eventDic_.end()) eventDic_.erase(it);
}

bool EventManager::HasKey(std::string_view key) const { return eventDic_.find(key) != eventDic_.end(); }

size_t EventManager::ListenerCount(std::string_view key) const {
    auto it = eventDic_.find(key);
    return it == eventDic_.end() ? 0 : it->second->size();
}

}  // namespace kl
