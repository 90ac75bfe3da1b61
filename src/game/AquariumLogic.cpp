/*
 * Keeps the scene items, the saved lists and AllGen matched through each addition and removal.
 * Start builds items from the save, and CreateEgg later picks up eggs appended since. A hatch
 * removes the egg from both lists, appends a fish, recomputes income, then saves and signals.
 * Because items hold raw pointers into the saved vectors, an insertion or erasure there must be
 * followed by the matching rebind.
 */
#include "src/game/AquariumLogic.h"

#include <algorithm>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "src/data/GameData.h"
#include "src/game/AquariumIncome.h"
#include "src/game/AquariumItem.h"
#include "src/game/ConfigInit.h"
#include "src/game/GameConfig.h"
#include "src/manager/ResourceManager.h"

namespace kelpline {

using namespace kl;

namespace {
// Returns null when the prefab does not load. The scale is reset here, so a fish's own size has to
// be applied afterwards, by Init.
GameObject* Make(const std::string& path, Transform* parent, const std::string& name) {
    std::shared_ptr<const Prefab> prefab = ResourceManager::Single().LoadObject(path);
    if (!prefab) return nullptr;
    GameObject* go = Instantiate(*prefab, parent);
    go->name = name;
    go->transform().SetLocalScale({1, 1, 1});
    return go;
}
}  // namespace

void AquariumLogic::Awake() {
    // The first instance keeps the slot; a later one does not replace it, and OnDestroy clears it
    // just for the owner.
    if (!instance_) instance_ = this;
    // Eggs and fish are tapped (AquariumItem::OnMouseUpAsButton): the world's pointer events are picked through the
    // aquarium's camera while it is open. Without this mapping no tap reaches them.
    kl::PhysicsWorld2D::Current().SetScreenToWorld([](kl::Vec2 px) {
        kl::Camera* camera = kl::Camera::main();
        // Without a camera the point lands far outside the tank, so a tap picks nothing there.
        if (!camera) return kl::Vec2{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        // Pointer y is flipped against the screen height: on a screen 1920 high, y 0 becomes 1920.
        kl::Vec3 world = camera->ScreenToWorldPoint({px.x, static_cast<float>(kl::Screen::height()) - px.y, 0});
        return kl::Vec2{world.x, world.y};
    });
}

void AquariumLogic::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
    // The physics world may already be gone during teardown, hence TryCurrent rather than Current.
    if (kl::PhysicsWorld2D* world = kl::PhysicsWorld2D::TryCurrent()) world->SetScreenToWorld(nullptr);
}

void AquariumLogic::Start() {
    eggs.clear();
    fishs.clear();
    CreateEgg();
    for (FishData& fish : GameData::single().AquariumFishs()) CreateFish(fish);
    RebindFishs();
    signals.started.Emit();
}

void AquariumLogic::RebindEggs() {
    std::vector<EggValue>& saved = GameData::single().Eggs();
    // Pairs by index, so both lists must keep the same order; the shorter one bounds the loop.
    for (size_t i = 0; i < eggs.size() && i < saved.size(); ++i) eggs[i]->eggCfg = &saved[i];
}

void AquariumLogic::RebindFishs() {
    std::vector<FishData>& saved = GameData::single().AquariumFishs();
    for (size_t i = 0; i < fishs.size() && i < saved.size(); ++i) fishs[i]->fishData = &saved[i];
}

void AquariumLogic::CreateEgg() {
    std::vector<EggValue>& saved = GameData::single().Eggs();
    // The saved eggs past the ones already shown are the new ones (eggs are only ever appended or hatched here).
    for (size_t i = eggs.size(); i < saved.size(); ++i) {
        EggValue& egg = saved[i];
        auto item = std::make_shared<EggItem>();
        item->eggCfg = &egg;
        if (egg.fishId > 0) item->fishCfg = ConfigInit::Instance().GetAquariumFish(egg.fishId);
        item->obj = Make(Format("prefab/aquarium/egg_{0}", egg.id), fishParent, Format("egg_{0}", egg.id));
        // Added even if the object could not be made, so that index i keeps meaning the i-th saved
        // egg.
        eggs.push_back(item);
        AquariumItem* aquariumItem = item->obj ? item->obj->GetComponent<AquariumItem>() : nullptr;
        if (!aquariumItem) continue;
        aquariumItem->eggItem = item;
        aquariumItem->Init();
        if (item->fishCfg && !egg.time.empty()) {
            // A start that does not parse counts as now: the egg starts its full incubation from here.
            GameConfig::Time t;
            if (!GameConfig::TryParseTime(egg.time, t)) {
                Log::Warning(Format("水族馆蛋的孵化时间无法解析：{0}", egg.time));
                // Changes the record in memory without saving; the new start then yields the full
                // time below.
                egg.time = GameConfig::TimeToString(WallClock::Current().Now());
            }
            aquariumItem->StartEggTimer(AquariumIncome::EggSecondsLeft(egg, *item->fishCfg));
        }
    }
    RebindEggs();
}

AquariumItem* AquariumLogic::CreateFish(FishData& fishData) {
    auto item = std::make_shared<FishItem>();
    item->fishData = &fishData;
    item->fishCfg = ConfigInit::Instance().GetAquariumFish(fishData.id);
    item->obj = Make(Format("prefab/aquarium/fish_am_{0}", fishData.id), fishParent, Format("fish_{0}", fishData.id));
    fishs.push_back(item);
    AquariumItem* aquariumItem = item->obj ? item->obj->GetComponent<AquariumItem>() : nullptr;
    if (!aquariumItem) return nullptr;
    aquariumItem->fishItem = item;
    aquariumItem->Init();
    return aquariumItem;
}

// Weighted draw by running sum: with weights 70, 20 and 10, r = 75 passes 70 but not 90, so the
// second species wins. Negative weights count as 0.
int AquariumLogic::GetFishId(int eggId, bool withAd) {
    std::vector<const IAquariumFishConfig*> candidates = ConfigInit::Instance().GetAquariumFishByEgg(eggId);
    auto weight = [withAd](const IAquariumFishConfig* c) {
        return std::max(0, withAd ? c->weightHigher : c->weightNormal);
    };
    int total = 0;
    for (const auto* c : candidates) total += weight(c);
    if (total <= 0) return 0;
    int r = Random::Stream("aquarium").Range(0, total);
    int sum = 0;
    for (const auto* c : candidates) {
        sum += weight(c);
        // Strictly greater, so a species of weight 0 cannot be chosen even when r is 0.
        if (sum > r) {
            Log::Info(Format("获得鱼：[{0}]", c->id));
            return c->id;
        }
    }
    return 0;
}

void AquariumLogic::HatchFinish(AquariumItem& egg) {
    std::shared_ptr<EggItem> item = egg.eggItem;
    auto at = std::find(eggs.begin(), eggs.end(), item);
    if (!item || at == eggs.end()) return;  // hatched already
    GameData& data = GameData::single();
    std::vector<EggValue>& saved = data.Eggs();
    const size_t index = static_cast<size_t>(at - eggs.begin());
    // Read before the erase below, since eggCfg points into the saved list.
    const int kind = item->eggCfg ? item->eggCfg->id : 0;
    if (index < saved.size()) saved.erase(saved.begin() + static_cast<std::ptrdiff_t>(index));
    eggs.erase(at);
    // Erasing shifted the later eggs down one place, so their pointers are renewed before anything
    // reads them.
    RebindEggs();
    item->eggCfg = nullptr;
    if (const IAquariumFishConfig* cfg = item->fishCfg) {
        int low = cfg->minGen, high = std::max(cfg->minGen, cfg->maxGen);
        // A maxGen below minGen is raised to it, and equal bounds skip the draw and give minGen.
        int value = high > low ? Random::Stream("aquarium").Range(low, high) : low;
        data.AquariumFishs().push_back({cfg->id, value});
        // push_back may have moved the whole list, so the older fish are re-pointed before the new
        // one is built.
        RebindFishs();
        AquariumItem* fish = CreateFish(data.AquariumFishs().back());
        RebindFishs();
        // Set before eggHatched is emitted, so listeners can already read the egg kind.
        if (fish) fish->fromEgg = kind;
        data.UnlockAquariumFish(cfg->id);
        // Must follow the list change and precede refreshUI, so listeners see the new AllGen.
        AquariumIncome::RecomputeGen();
        signals.refreshUI.Emit();
        data.SaveUnion();
        if (fish) signals.eggHatched.Emit(fish);
    }
    if (item->obj) Destroy(item->obj);
    item->obj = nullptr;
}

void AquariumLogic::DeleteFish(AquariumItem& fish) {
    std::shared_ptr<FishItem> item = fish.fishItem;
    auto at = std::find(fishs.begin(), fishs.end(), item);
    if (!item || at == fishs.end()) return;  // sold already
    GameData& data = GameData::single();
    std::vector<FishData>& saved = data.AquariumFishs();
    const size_t index = static_cast<size_t>(at - fishs.begin());
    if (index < saved.size()) saved.erase(saved.begin() + static_cast<std::ptrdiff_t>(index));
    fishs.erase(at);
    RebindFishs();
    // The fish component still shares this record until it is destroyed; null is better than a
    // pointer to an erased or shifted entry.
    item->fishData = nullptr;
    if (item->obj) Destroy(item->obj);
    item->obj = nullptr;
    AquariumIncome::RecomputeGen();
    signals.refreshUI.Emit();
    data.SaveUnion();
}

// With the lists empty, a later CreateEgg would rebuild an item for each saved egg, and a
// countdown that still fires finds no match in HatchFinish and returns.
void AquariumLogic::Clear() {
    for (auto& e : eggs)
        if (e->obj) Destroy(e->obj);
    for (auto& f : fishs)
        if (f->obj) Destroy(f->obj);
    eggs.clear();
    fishs.clear();
}

}  // namespace kelpline
