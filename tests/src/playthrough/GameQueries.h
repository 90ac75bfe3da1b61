#pragma once
// Lookups in the launched game that the playthroughs share: objects by name, depth first, and the easiest fish of
// the loaded sea to catch.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/game/ConfigInit.h"
#include "src/game/GameConfig.h"

namespace kelpline::test {

// The first object named `name` below parent (parent itself not included), depth first; nullptr when none is.
inline kl::Transform* FindDeep(kl::Transform& parent, const std::string& name) {
    for (int i = 0; i < parent.childCount(); ++i) {
        kl::Transform* child = parent.GetChild(i);
        if (child->gameObject()->name == name) return child;
        if (kl::Transform* found = FindDeep(*child, name)) return found;
    }
    return nullptr;
}

// The first object named `name` in the active scene, a root or below one, depth first; nullptr when none is.
inline kl::GameObject* FindInScene(kl::Engine& engine, const std::string& name) {
    for (kl::GameObject* root : engine.scenes().GetActiveScene()->GetRootGameObjects()) {
        if (root->name == name) return root;
        if (kl::Transform* found = FindDeep(root->transform(), name)) return found->gameObject();
    }
    return nullptr;
}

// A common type-1 fish of the loaded sea with the fewest hit points (the lowest id among equals).
inline const IFishConfig* WeakFish() {
    const IFishConfig* best = nullptr;
    for (const auto& [id, record] : ConfigInit::Instance().FishConfigs())
        if (record.type == static_cast<int>(GameConfig::FishType::Fish) && record.rarity == 0 &&
            (!best || record.hp < best->hp || (record.hp == best->hp && record.id < best->id)))
            best = &record;
    return best;
}

}  // namespace kelpline::test
