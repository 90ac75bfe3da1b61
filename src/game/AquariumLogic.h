#pragma once
// The living aquarium: turns the saved eggs and aquarium fish into scene objects under `fishParent`, draws the
// species an egg hatches into, hatches incubated eggs into fish and removes sold ones, keeping AllGen in step.
// One per aquarium scene, published as Instance() from Awake to OnDestroy. The screens listen to `signals`
// (the aquarium's own code never names a screen).
//
// The objects point into the saved lists (GameData::Eggs, GameData::AquariumFishs): eggs[i] stands for the i-th
// saved egg and fishs[i] for the i-th saved fish, and every change of those lists while the aquarium exists goes
// through here, which re-points the items after each change.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace kl {
class Camera;
class GameObject;
class Transform;
}  // namespace kl

namespace kelpline {

struct EggValue;
struct FishData;
class IAquariumFishConfig;
class AquariumItem;

class AquariumLogic : public kl::Component {
public:
    struct EggItem {
        EggValue* eggCfg = nullptr;                    // the saved egg itself
        const IAquariumFishConfig* fishCfg = nullptr;  // the species drawn, or none while waiting
        kl::GameObject* obj = nullptr;
    };
    struct FishItem {
        FishData* fishData = nullptr;  // the saved fish itself
        const IAquariumFishConfig* fishCfg = nullptr;
        kl::GameObject* obj = nullptr;
    };
    struct Signals {
        kl::Signal<> started;                  // the objects are made: the aquarium screen shows
        kl::Signal<AquariumItem*> showCard;    // an egg or fish was tapped
        kl::Signal<AquariumItem*> eggHatched;  // the new fish of a hatch, after the save
        kl::Signal<> refreshUI;                // counts or income changed
    };

    static AquariumLogic* Instance() { return instance_; }

    kl::Transform* fishParent = nullptr;
    kl::Camera* worldCamera = nullptr;  // orthographic; its half-height bounds the swimming
    std::vector<std::shared_ptr<EggItem>> eggs;
    std::vector<std::shared_ptr<FishItem>> fishs;
    Signals signals;

    // Makes objects for saved eggs that have none yet (at start and after an egg is added).
    void CreateEgg();
    AquariumItem* CreateFish(FishData& fishData);
    // Turns an egg (incubated, or given a species by an advertisement) into a fish: saved at once.
    void HatchFinish(AquariumItem& egg);
    // Removes a fish (after a sale): saved at once.
    void DeleteFish(AquariumItem& fish);
    // The species for an egg kind, drawn by the normal or the advertisement weights; 0 when none can be.
    static int GetFishId(int eggId, bool withAd);
    // Destroys every egg and fish object; the save is untouched.
    void Clear();
    // Eggs plus fish in the aquarium.
    int Count() const { return static_cast<int>(eggs.size() + fishs.size()); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RebindEggs();
    void RebindFishs();
    static inline AquariumLogic* instance_ = nullptr;
};

}  // namespace kelpline
