// The save loader: the account record and the area record read from the data folder at start-up. With the first
// byte even the rest is the plain JSON of both records, written encrypted as the game writes them; with it odd the
// rest is the file's bytes as they lie on disk (Base64, AES, padding). The load then repairs, saves and reloads.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/StorageDirs.h"
#include "fuzz/FuzzSupport.h"
#include "src/data/GameData.h"
#include "src/data/ServerAsk.h"
#include "src/game/ConfigInit.h"
#include "src/tools/Platform/DataCenter.h"

using namespace kelpline;

namespace {

struct Bench {
    fuzz::Scratch scratch;
    kl::Engine engine;
    std::map<std::string, std::string> tables = {
        {"csv/0/Config_0", "name,value\r\ndefBait,5\r\n"},
        {"csv/def/MapConfig",
         "index,lockType,uniteMap,condition,name,nameCN,eggCount,eggRatio\r\n0,0,0,0,Bay,Bay,1,0.5\r\n"
         "1,1,0,300,Deep,Deep,1,0.5\r\n"},
        {"csv/0/FishConfig_0",
         "id,type,name,rarity,star,hp,sc,sd,size,icon,min,max,count,season,cash,appear,x,y,lmin,lmax,lw\r\n"
         "101,1,f101,0,1,1,1,1,1,i,0,100,3,1,10,1,0,0,0,0,0\r\n102,3,f102,0,1,1,1,1,1,i,0,100,3,1,10,1,0,0,0,0,0\r\n"},
        {"csv/def/RoleConfig", "id,unlock,cond,area,buff,cn,en\r\n0,0,0,0,0.05,a,b\r\n1,2,300,0,0.1,a,b\r\n"},
        {"csv/def/ShipConfig", "id,unlock,cond,area,buff,cn,en\r\n0,0,0,0,0.02,a,b\r\n"},
    };
    Bench() {
        fuzz::QuietLog();
        unsetenv("KELPLINE_EN_KEY");
        kl::StorageDirs::SetDataDir(scratch.dir());
        ServerAsk::single().SERVER_OPEN = false;
        ServerAsk::single().OpenId = "local";
        ConfigInit::Instance().SetTextSource([this](const std::string& path) -> std::optional<std::string> {
            auto it = tables.find(path);
            if (it == tables.end()) return std::nullopt;
            return it->second;
        });
        bool done = false;
        engine.StartRoutine(nullptr, ConfigInit::Instance().LoadConfig(0, [&] { done = true; }));
        for (int i = 0; i < 200 && !done; ++i) engine.StepFixed();
        if (!done) std::abort();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Bench bench;
    if (size == 0) return 0;
    const bool raw = data[0] & 1;
    const std::string text(fuzz::AsText(data + 1, size - 1));
    GameData& game = GameData::single();
    const std::string unionName = GameData::UnionFileName("local");
    const std::string mapName = GameData::MapFileName("local", 0);

    if (raw) {
        for (const std::string& name : {unionName, mapName}) {
            FILE* f = std::fopen(bench.scratch.File(name).c_str(), "wb");
            if (!f) std::abort();
            std::fwrite(text.data(), 1, text.size(), f);
            std::fclose(f);
        }
    } else {
        DataCenter::instance().SaveFileData(unionName, text, true);
        DataCenter::instance().SaveFileData(mapName, text, true);
    }
    game.TakeDamagedFileNotice();
    game.LoadDataUnion("");
    game.LoadDataMap("");
    game.SaveUnion();
    game.SaveData();
    // What the game wrote must load again as it was written.
    game.LoadDataUnion("");
    game.LoadDataMap("");
    game.TakeDamagedFileNotice();
    bench.scratch.Clear();
    return 0;
}
