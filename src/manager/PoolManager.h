#pragma once
// A pool of short-lived effect objects, one list per template name, every object a child of the pool manager's
// own object. GetObj hands out the first inactive object of the template's pool (creation order), making a new
// one while the pool holds fewer than maxCount; giving an object back is deactivating it. The manager that woke
// last is Instance; on Start it forgets its pools and destroys the children its object already had.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace kelpline {

class PoolManager : public kl::Component {
public:
    static PoolManager* Instance;

    int maxCount = 2000;  // the most objects one pool may hold
    int childCount = 0;   // pooled objects made since Start

    // An active object made from `prefab`, or nullptr when its pool is full and every object in it is active.
    kl::GameObject* GetObj(const kl::Prefab& prefab);
    // The same for a template that is a live object (copied with kl::Instantiate).
    kl::GameObject* GetObj(kl::GameObject& original);

    // The pool of a template name, in creation order (destroyed objects are dropped as they are met).
    const std::vector<kl::Handle<kl::GameObject>>* Pool(const std::string& name) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    template <class Make>
    kl::GameObject* Take(const std::string& name, Make make);

    std::map<std::string, std::vector<kl::Handle<kl::GameObject>>> pools;
};

}  // namespace kelpline
