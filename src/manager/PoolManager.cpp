/*
 * Lends out reusable objects by template name. Both GetObj overloads go through Take, which looks
 * for an idle object first and calls the given maker only when there is none and the pool has
 * room.
 */
#include "src/manager/PoolManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace kelpline {

PoolManager* PoolManager::Instance = nullptr;

void PoolManager::Awake() { Instance = this; }

void PoolManager::Start() {
    childCount = 0;
    pools.clear();
    kl::Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) kl::Destroy(self.GetChild(i)->gameObject());
}

void PoolManager::OnDestroy() {
    // A newer manager may already have replaced this one in Awake, and its Instance must survive
    // the older one's end.
    if (Instance == this) Instance = nullptr;
}

// The pool is chosen by name alone, so templates with the same name share one.
template <class Make>
kl::GameObject* PoolManager::Take(const std::string& name, Make make) {
    auto it = pools.find(name);
    if (it == pools.end()) {
        it = pools.emplace(name, std::vector<kl::Handle<kl::GameObject>>{}).first;
        std::string keys;
        for (const auto& [key, list] : pools) keys += (keys.empty() ? "" : ",") + key;
        kl::Log::Info("缓存字典信息：" + keys);
    }
    auto& pool = it->second;
    // Something else may have destroyed a pooled object; it no longer takes a place in the pool.
    std::erase_if(pool, [](const kl::Handle<kl::GameObject>& h) { return !h || h->isDestroying(); });

    kl::GameObject* obj = nullptr;
    for (auto& h : pool)
        if (!h->activeSelf()) {
            obj = h.Get();
            break;
        }
    if (!obj) {
        // With maxCount 2 and both objects active, a third request gets nullptr, so callers must
        // check the result.
        if (static_cast<int>(pool.size()) >= maxCount) return nullptr;
        obj = make();
        if (!obj) return nullptr;
        obj->name = name;
        pool.emplace_back(obj);
        ++childCount;
    }
    // Being active is what marks an object as taken; nothing else left from its last use is reset
    // here.
    obj->SetActive(true);
    return obj;
}

kl::GameObject* PoolManager::GetObj(const kl::Prefab& prefab) {
    return Take(prefab.name, [&] { return kl::Instantiate(prefab, &transform()); });
}

kl::GameObject* PoolManager::GetObj(kl::GameObject& original) {
    return Take(original.name, [&] { return kl::Instantiate(original, &transform()); });
}

const std::vector<kl::Handle<kl::GameObject>>* PoolManager::Pool(const std::string& name) const {
    auto it = pools.find(name);
    return it == pools.end() ? nullptr : &it->second;
}

}  // namespace kelpline
