#include "src/game/login/IStart.h"

#include "engine/core/Log.h"
#include "src/data/GameData.h"
#include "src/data/ServerAsk.h"
#include "src/game/AreaManager.h"
#include "src/modules/localization/LocalInit.h"
#include "src/tools/Platform/DataCenter.h"
#include "src/tools/Tips/Tips.h"

namespace kelpline {

void IStart::StartLogin(StartLoading&) {}

void IStart::LoadLocalAndEnter() {
    ServerAsk& server = ServerAsk::single();
    server.SERVER_OPEN = false;
    server.OpenId = "local";
    GameData& data = GameData::single();
    data.LoadDataUnion("");
    data.LoadDataMap("");
    // A first launch creates both files now rather than at the first change.
    kelpline::DataCenter& store = kelpline::DataCenter::instance();
    if (!data.dataUnionPath.empty() && !store.IsFileExist(data.dataUnionPath)) data.SaveUnion();
    if (!data.dataPath.empty() && !store.IsFileExist(data.dataPath)) data.SaveData();
    if (auto notice = data.TakeDamagedFileNotice()) {
        // Tell the player once what happened and where the damaged file was kept; the log keeps it too.
        LocalInit* texts = LocalInit::Instance();
        auto text = [texts](const std::string& key) { return texts ? texts->Get(key) : key; };
        std::string line = text(notice->textKey);
        for (const auto& p : notice->keptPaths) line += "\n" + p;
        kl::Log::Warning(line);
        if (Tips* tips = Tips::single ? Tips::single : Tips::Create())
            tips->ShowDialog(line, nullptr, nullptr, text("save_damaged_title"), text("ok"), "", false);
    }
    AreaManager::single().GoinGame();
}

}  // namespace kelpline
