// The configuration tables as a downloaded bundle could deliver them: the input is given to every table reader
// of one load, then the registry answers the lookups the game makes and the account load walks the maps. The
// load must reach its callback, and nothing may crash, hang or allocate without bound.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StorageDirs.h"
#include "fuzz/FuzzSupport.h"
#include "src/data/GameData.h"
#include "src/data/ServerAsk.h"
#include "src/game/ConfigInit.h"

using namespace kelpline;

namespace {

struct Bench {
    fuzz::Scratch scratch;
    kl::Engine engine;
    kl::Component* host = kl::GameObject::Create("loader")->AddComponent<kl::Component>();
    Bench() {
        fuzz::QuietLog();
        kl::StorageDirs::SetDataDir(scratch.dir());
        ServerAsk::single().OpenId = "local";
    }
};

void AskEverything(const ConfigInit& t) {
    for (int key : {-1, 0, 1, 2, 7, 1000, 2147483647}) {
        t.GetMapConfigData(key);
        t.GetFishConfigData(key);
        t.GetCustomerConfigDataBySort(key);
        t.GetKnifeConfigData(key);
        t.GetRodConfigData(key);
        t.GetHookConfigData(key);
        t.GetHookMatConfigData(key);
        t.GetSinkerConfigData(key);
        t.GetLightConfigData(key);
        t.GetPropConfigData(key);
        t.GetRoleConfigData(key);
        t.GetShipConfigData(key);
        t.GetAquariumFish(key);
        t.GetAquariumFishByEgg(key);
        t.GetMissionConfig(key);
        t.GetMissionRewardByPoint(key);
        t.GetMissionRewardBySortID(key);
        t.GetAdWatchCountReward(key);
    }
    t.MapCount();
    t.MaxCustomerSort();
    t.GetCustomerConfigDataList();
    t.GetIds();
    t.GameConfig().IsDuanWuEnd();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Bench bench;
    const std::string text(fuzz::AsText(data, size));
    ConfigInit& tables = ConfigInit::Instance();
    tables.SetTextSource([&text](const std::string&) { return text; });
    bool loaded = false;
    bench.host->StartCoroutine(tables.LoadConfig(static_cast<int>(size % 4), [&loaded] { loaded = true; }));
    for (int frame = 0; frame < 60 && !loaded; ++frame) bench.engine.StepFixed();
    if (!loaded) std::abort();  // a load that never calls back leaves start-up waiting for ever

    AskEverything(tables);
    GameData& game = GameData::single();
    game.LoadDataUnion("");
    game.LoadDataMap("");
    bench.scratch.Clear();
    return 0;
}
