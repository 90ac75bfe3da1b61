#pragma once
// The sea population of the area: builds it one fish kind per frame when the scene starts, refreshes it at the
// start of every trip (caught creatures come back at a new place in their band, the others heal), keeps the
// gatekeeper chain and the dragon, re-rolls the dragon-scale chests (area 1 only) and places the eggs.
// Creatures come from the templates "prefab/fishswim/<area>/<id>" and "prefab/fishswim/def/eggfish".
// One per scene, published as Instance while it lives.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/csv/IFishConfig.h"
#include "src/game/FishList.h"

namespace kelpline {

class FishBase;

class FishManager : public kl::Component {
public:
    static inline FishManager* Instance = nullptr;

    kl::Transform* fishParent = nullptr;
    kl::GameObject* longdong = nullptr;  // the dragon's den, shown while the dragon is still to come

    std::vector<FishList> fishLists;
    std::vector<IFishConfig> dragonChest;
    std::vector<kl::Handle<FishBase>> dragonChestObjs;
    std::vector<kl::Handle<FishBase>> Eggs;
    std::vector<int> GSLIDS;  // gatekeeper ids in table order
    IFishConfig GSLConfig;
    kl::Handle<FishBase> gsl;  // the living gatekeeper
    bool eggOwned = false;
    bool building = false;  // the stepwise build runs

    FishManager();
    ~FishManager() override;

    void InitFishs();
    void CheckFishs();
    void CheckDragonChest();
    void CheckEgg();
    void SetEggOwend();
    FishBase* CreateFish(const IFishConfig& record);
    FishBase* CreateEgg(int eggId, float y);

    // A creature finished its hits: advances or resets the gatekeeper chain.
    void OnCreatureCaught(const IFishConfig& record);

private:
    kl::Routine DoInitFishs();
    void ShowLongdong();
    kl::RoutineId build_ = 0;
};

}  // namespace kelpline
