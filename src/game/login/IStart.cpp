#include "src/game/login/IStart.h"

#include "src/data/GameData.h"
#include "src/data/ServerAsk.h"
#include "src/game/AreaManager.h"
#include "src/tools/Platform/DataCenter.h"
#include "src/tools/Tips/SaveNotices.h"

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
    // Tell the player once what happened and where the damaged files were kept; the log keeps it too.
    if (auto notice = data.TakeDamagedFileNotice()) SaveNotices::ShowDamaged(*notice);
    AreaManager::single().GoinGame();
}

}  // namespace kelpline
