#include "src/game/login/IStart.h"

#include "engine/core/Log.h"
#include "src/data/GameData.h"
#include "src/data/ServerAsk.h"
#include "src/game/AreaManager.h"
#include "src/modules/localization/LocalInit.h"
#include "src/tools/Platform/DataCenter.h"

void IStart::StartLogin(StartLoading&) {}

void IStart::LoadLocalAndEnter() {
    ServerAsk& server = ServerAsk::single();
    server.SERVER_OPEN = false;
    server.OpenId = "local";
    GameData& data = GameData::single();
    data.LoadDataUnion("");
    data.LoadDataMap("");
    // A first launch creates both files now rather than at the first change.
    kl::DataCenter& store = kl::DataCenter::instance();
    if (!data.dataUnionPath.empty() && !store.IsFileExist(data.dataUnionPath)) data.SaveUnion();
    if (!data.dataPath.empty() && !store.IsFileExist(data.dataPath)) data.SaveData();
    if (auto notice = data.TakeDamagedFileNotice()) {
        // TODO: show this in the one-button dialog once Tips is in; the log keeps it visible until then.
        LocalInit* texts = LocalInit::Instance();
        std::string line = texts ? texts->Get(notice->textKey) : notice->textKey;
        for (const auto& p : notice->keptPaths) line += " [" + p + "]";
        kl::Log::Warning(line);
    }
    AreaManager::single().GoinGame();
}
