/*
 * Fills the sea from the fish table and keeps it filled between trips. InitFishs starts a
 * coroutine that sorts the records by id, rolls which kinds appear and creates them through
 * CreateFish, setting chest records aside for CheckDragonChest. CheckFishs later works on the
 * lists that build left, healing or replacing creatures. The gatekeeper chain ties the two
 * together: GSLIDS gives its order, the saved shgs count the place reached, and OnCreatureCaught
 * moves that count when FishBase reports a catch.
 */
#include "src/game/FishManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "src/data/GameData.h"
#include "src/game/ConfigInit.h"
#include "src/game/FishBase.h"
#include "src/game/GameConfig.h"
#include "src/game/GameStatus.h"
#include "src/game/SeaContext.h"
#include "src/manager/ResourceManager.h"
#include "src/tools/Platform/DataCenter.h"

namespace kelpline {

using namespace kl;

namespace {
constexpr float kMetre = GameStatus::depthometer;
constexpr float kLimit = GameStatus::horizontalLimit;

// The most creatures one sea holds, whatever its table asks for (the shipped seas hold 370 to 740); kinds past it
// get fewer or none, with a log line. Keeps a downloaded table from stalling the frame or running out of memory.
constexpr int kMaxCreatures = 3000;

RandomStream& Rng() { return Random::Stream("fish"); }

// A creature in its capture tween still has a valid handle but no longer counts as alive, so
// callers can tell it from an empty slot.
bool Alive(const Handle<FishBase>& h) {
    FishBase* f = h.Get();
    return f && !f->captured() && !f->gameObject()->isDestroying();
}

// The saved count of gatekeepers caught indexes the chain; a damaged save may hold a negative one, which starts
// the chain again instead of reading before its first link.
int ChainStep(SpecialFish& special) {
    if (special.shgs < 0) {
        Log::Warning(Format("Saved gatekeeper count {0} is negative; the chain starts again", special.shgs));
        special.shgs = 0;
    }
    return special.shgs;
}
}  // namespace

FishManager::FishManager() {
    if (!Instance) Instance = this;
}

FishManager::~FishManager() {
    if (Instance == this) Instance = nullptr;
}

void FishManager::InitFishs() {
    dragonChest.clear();
    fishLists.clear();
    // Two builds running at once would both append to fishLists and GSLIDS, so the earlier one is
    // stopped.
    if (build_) StopCoroutine(build_);
    build_ = StartCoroutine(DoInitFishs());
}

Routine FishManager::DoInitFishs() {
    building = true;
    GSLIDS.clear();
    bool festivalOver = ConfigInit::Instance().GameConfig().IsDuanWuEnd();
    // The fish table is keyed by id; its rows are written in id order, which is the order the chain relies on.
    std::vector<IFishConfig> records;
    // The records are copied, so lowering maxCount further down leaves the loaded table unchanged.
    for (auto& [id, record] : ConfigInit::Instance().FishConfigs()) records.push_back(record);
    std::sort(records.begin(), records.end(), [](auto& a, auto& b) { return a.id < b.id; });
    SpecialFish& special = GameData::single().SpecialFish();
    int placed = 0;
    for (IFishConfig& record : records) {
        auto type = static_cast<GameConfig::FishType>(record.type);
        if (festivalOver && (type == GameConfig::FishType::ActivityFish || type == GameConfig::FishType::ActivityItem))
            continue;
        if (type == GameConfig::FishType::DragonScaleChest) {
            dragonChest.push_back(record);
            continue;
        }
        bool spawns = record.maxCount >= 1 && record.appear > 0 && Rng().Value() <= record.appear;
        if (spawns && record.rarity == 1) {
            GSLIDS.push_back(record.id);
            // Only the gatekeeper whose turn it is gets created. With ids 101, 102 and 103 and a
            // count of 1, 102 - 101 equals 1, so 102 appears. Ids must be consecutive for this to
            // agree with CheckFishs, which uses the count as an index into GSLIDS.
            if (record.id - GSLIDS.front() != ChainStep(special)) continue;  // ids are bounded; a saved count is not
            GSLConfig = record;
            gsl = CreateFish(record);
        } else if (spawns) {
            // With 2990 placed, a kind asking for 20 is cut to 10, and the kinds after it get
            // none. Gatekeepers, chests and eggs are not counted here.
            if (placed + record.maxCount > kMaxCreatures) {
                Log::Warning(Format("The sea is full at {0} creatures: {1} gets {2} of its {3}", kMaxCreatures,
                                    record.id, std::max(0, kMaxCreatures - placed), record.maxCount));
                record.maxCount = std::max(0, kMaxCreatures - placed);
                if (record.maxCount == 0) continue;
            }
            placed += record.maxCount;
            FishList list;
            list.fishId = record.id;
            list.fishConfig = record;
            list.fishCount = record.maxCount;
            list.fishName = Format("{0} ({1})", record.name, record.maxCount);
            // A failed CreateFish still takes a slot, an empty one, which CheckFishs tries to fill
            // again.
            for (int i = 0; i < record.maxCount; ++i) list.fishs.emplace_back(CreateFish(record));
            fishLists.push_back(std::move(list));
        }
        co_await WaitEndOfFrame();
    }
    ShowLongdong();
    building = false;
}

void FishManager::ShowLongdong() {
    if (longdong) longdong->SetActive(!GameData::single().SpecialFish().dragon);
}

// Returns null when the template is missing or has no FishBase; in the second case the new object
// is destroyed again. The height lies 5 units below the rolled depth, so depth 0 gives -5.
FishBase* FishManager::CreateFish(const IFishConfig& record) {
    int area = ConfigInit::Instance().CurrentArea();
    auto prefab = ResourceManager::Single().LoadObject(Format("prefab/fishswim/{0}/{1}", area, record.id));
    if (!prefab) return nullptr;
    GameObject* go = Instantiate(*prefab, fishParent);
    auto* fish = go->GetComponent<FishBase>();
    if (!fish) {
        Log::Error(Format("鱼模板没有FishBase：{0}", record.id));
        Destroy(go);
        return nullptr;
    }
    fish->SetConfig(record);
    int depth = Rng().Range(record.minDepth, record.maxDepth);
    float x = Rng().Range(-kLimit, kLimit);
    go->transform().SetLocalPosition({x, -kMetre * static_cast<float>(depth) - 5.0f, 0});
    fish->InitData();
    return fish;
}

// Living creatures are healed and empty slots get a new creature. One still in its capture tween
// is neither, so its slot is left for a later call.
void FishManager::CheckFishs() {
    for (FishList& list : fishLists) {
        for (auto& slot : list.fishs) {
            if (Alive(slot))
                slot->ResetHealth();
            else if (!slot.Get())
                slot = CreateFish(list.fishConfig);
        }
    }
    SpecialFish& special = GameData::single().SpecialFish();
    Log::Info(Format("当前守门{0} 龙 {1}", special.shgs, special.dragon));
    if (GSLIDS.empty()) return;
    if (!gsl.Get()) {
        ShowLongdong();
        // After the first gatekeeper is caught the count is 1, which selects the second id. Once
        // the count reaches the size of GSLIDS no gatekeeper is created until the chain is reset.
        if (int step = ChainStep(special); step < static_cast<int>(GSLIDS.size())) {
            if (const IFishConfig* record =
                    ConfigInit::Instance().GetFishConfigData(GSLIDS[static_cast<size_t>(step)])) {
                GSLConfig = *record;
                gsl = CreateFish(*record);
            }
        }
    } else {
        gsl->ResetHealth();
    }
}

void FishManager::CheckDragonChest() {
    if (ConfigInit::Instance().CurrentArea() != 1) return;
    // Chests left from the previous roll are removed first, so they do not pile up from call to
    // call.
    for (auto& h : dragonChestObjs)
        if (FishBase* f = h.Get()) Destroy(f->gameObject());
    dragonChestObjs.clear();
    for (const IFishConfig& record : dragonChest) {
        if (record.maxCount < 1 || record.appear <= 0) continue;
        if (Rng().Value() > record.appear) continue;
        for (int i = 0; i < record.maxCount; ++i)
            if (FishBase* f = CreateFish(record)) dragonChestObjs.emplace_back(f);
    }
}

void FishManager::CheckEgg() {
    // While the aquarium is locked, eggs already in the sea stay as they are.
    if (SeaContext::Current().AquariumLocked()) return;
    eggOwned = DataCenter::instance().GetBool("eggOwned");
    for (auto& h : Eggs)
        if (FishBase* f = h.Get()) Destroy(f->gameObject());
    Eggs.clear();
    int area = ConfigInit::Instance().CurrentArea();
    if (!eggOwned) {
        // Until the first egg is owned, one egg is placed at a fixed 400 metres down, with no
        // roll.
        if (FishBase* egg = CreateEgg(area, -400)) Eggs.emplace_back(egg);
        return;
    }
    const IMapConfig* map = ConfigInit::Instance().GetMapConfigData(area);
    if (!map) return;
    // The ratio becomes a bound in ten-thousandths: 0.25 gives 2500, so a draw of 2500 places an
    // egg and 2501 does not. Each of the eggCount eggs is rolled separately.
    int threshold = static_cast<int>(map->eggRatio * 10000.0f);
    for (int i = 0; i < map->eggCount; ++i)
        if (Rng().Range(0, 10000) <= threshold)
            if (FishBase* egg = CreateEgg(area, 0)) Eggs.emplace_back(egg);
}

void FishManager::SetEggOwend() {
    eggOwned = true;
    DataCenter::instance().SetBool("eggOwned", true);
    // Saved at once, because CheckEgg reads the flag back from DataCenter rather than relying on
    // the field.
    DataCenter::instance().PlayerPrefsSave();
}

FishBase* FishManager::CreateEgg(int eggId, float y) {
    auto prefab = ResourceManager::Single().LoadObject("prefab/fishswim/def/eggfish");
    if (!prefab) return nullptr;
    GameObject* go = Instantiate(*prefab, fishParent);
    auto* egg = go->GetComponent<FishBase>();
    if (!egg) {
        Destroy(go);
        return nullptr;
    }
    float x = Rng().Range(-kLimit, kLimit);
    float height;
    // A nonzero y is a signed height in metres, so depths are negative; zero asks for a random
    // depth. Outside area 1 the band follows the player's best depth: a best of 700 gives 500 to
    // 1000, and 1000 or more gives 1000 to 1500.
    if (y != 0) {
        height = kMetre * y;
    } else {
        int lo = 1000, hi = 1500;
        int best = GameData::single().MaxDepth();
        if (ConfigInit::Instance().CurrentArea() == 1) {
            lo = 50;
            hi = 450;
        } else if (best < 500) {
            lo = 50;
            hi = 500;
        } else if (best < 1000) {
            lo = 500;
            hi = 1000;
        }
        float depth = Rng().Range(static_cast<float>(lo), static_cast<float>(hi));
        height = -kMetre * depth - 5.0f;
    }
    go->transform().SetLocalPosition({x, height, 0});
    // Eggs get a record built here instead of one from the fish table; its id is the area number,
    // which also picks the sprite.
    IFishConfig record;
    record.size = 1;
    record.hp = 1;
    record.id = eggId;
    record.type = static_cast<int>(GameConfig::FishType::Aquarium);
    egg->SetConfig(record);
    egg->InitData();
    if (egg->spriteRenderer) egg->spriteRenderer->sprite = Sprite(Format("Image/prop/egg_{0}", eggId));
    return egg;
}

// With three ids in GSLIDS, the third gatekeeper caught raises the count to 3 and sets dragon.
// Catching a creature of rarity 2 clears both and restarts the chain. Nothing is spawned here; the
// next gatekeeper comes from CheckFishs.
void FishManager::OnCreatureCaught(const IFishConfig& record) {
    if (GSLIDS.empty()) return;
    SpecialFish& special = GameData::single().SpecialFish();
    if (std::find(GSLIDS.begin(), GSLIDS.end(), record.id) != GSLIDS.end()) {
        special.shgs += 1;
        Log::Info(Format("深海怪兽{0}", special.shgs));
        if (special.shgs >= static_cast<int>(GSLIDS.size())) special.dragon = true;
    } else if (record.rarity == 2) {
        special.shgs = 0;
        special.dragon = false;
    }
}

}  // namespace kelpline
