/*
 * Switches between sea areas and the aquarium by reloading one scene and instantiating a template
 * into it. Each entry is a coroutine on a persistent singleton that sets inAquarium, pauses, then
 * gives LoadGameScene a template path. The area number comes from the config registry's listener,
 * and the save data reads it back through hooks, so CurrentArea must hold the target area before
 * GoinGame is called.
 */
#include "src/game/AreaManager.h"

#include "engine/core/Bind.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "src/data/GameData.h"
#include "src/data/ServerAsk.h"
#include "src/game/ConfigInit.h"
#include "src/game/GameScene.h"
#include "src/tools/Platform/DataCenter.h"
#include "src/tools/Tips/SaveNotices.h"

namespace kelpline {

AreaManager& AreaManager::single() {
    if (!single_) {
        auto* go = kl::GameObject::Create("AreaManager");
        kl::DontDestroyOnLoad(go);
        single_ = go->AddComponent<AreaManager>();
        single_->LinkHooks();
    }
    return *single_;
}

// The identity check keeps another instance's destruction from clearing the live pointer. After a
// reset, single() builds a new object and links the hooks again.
void AreaManager::OnDestroy() {
    if (single_ == this) single_ = nullptr;
}

// The lambdas read single_ when called instead of capturing this, so hooks outliving the object
// skip their work, and currentArea falls back to the registry's area.
void AreaManager::LinkHooks() {
    ConfigInit::Instance().SetAreaListener([](int area) {
        if (single_) single_->SetArea(area);
    });
    GameData::Hooks& hooks = GameData::single().hooks();
    hooks.currentArea = [] { return single_ ? single_->CurrentArea : ConfigInit::Instance().CurrentArea(); };
    hooks.postUnion = [](const std::string& json) {
        if (single_) single_->PostUnion(json);
    };
    hooks.postData = [](const std::string& json) {
        if (single_) single_->PostData(json);
    };
    hooks.saveFailed = [](const std::string& folder) { SaveNotices::ShowSaveFailed(folder); };
    // taskLocked and checkFuncLocked belong to the fishing status object, which links them itself.
}

void AreaManager::GoinGame() { StartCoroutine(WaitGoinGame()); }

kl::Routine AreaManager::WaitGoinGame() {
    kl::Log::Info(kl::Format("☆☆☆进入海域:{0}☆☆☆", CurrentArea));
    // Written before the first co_await, so the index is handed over even if the transition is cut
    // short.
    kelpline::DataCenter::instance().SetInt(kAreaIndexKey, CurrentArea);
    kelpline::DataCenter::instance().PlayerPrefsSave();
    inAquarium = false;
    co_await kl::WaitSeconds(0.3f);
    co_await LoadGameScene(kl::Format("areas/Scene_{0}", CurrentArea));
}

void AreaManager::GoAquarium() {
    kl::Log::Info("☆☆☆获取水族馆数据☆☆☆");
    // The routine starts from the reply callback, after LoadDataUnion has taken the text.
    ServerAsk::single().GetData(
        CurrentArea,
        [enter = kl::Bind(this, [](AreaManager& me) { me.StartCoroutine(me.WaitGoinAquarium()); })](
            const std::string& text) {
            GameData::single().LoadDataUnion(text);
            enter();
        },
        true);
}

kl::Routine AreaManager::WaitGoinAquarium() {
    kl::Log::Info("☆☆☆进入水族馆☆☆☆");
    inAquarium = true;
    co_await kl::WaitSeconds(0.3f);
    co_await LoadGameScene("areas/Scene_aquarium");
}

// Taken by value, so the coroutine frame owns the path across its suspensions.
kl::Routine AreaManager::LoadGameScene(std::string templatePath) {
    auto op = kl::Engine::Current().scenes().LoadSceneAsync(kGameScene);
    while (op && !op->isDone) co_await kl::NextFrame();
    if (const kl::Prefab* area = GameScene::LoadObject(templatePath)) {
        kl::GameObject* go = kl::Instantiate(*area);
        go->transform().SetLocalPosition({0, 0, 0});
        go->transform().SetLocalScale({1, 1, 1});
    }
    ++entries;
}

void AreaManager::GetGameData(const std::string&) {
    kl::Log::Info(kl::Format("☆☆☆获取海域数据:{0}☆☆☆", CurrentArea));
    ServerAsk::single().OpenId = "local";
    GameData::single().LoadDataMap("");
    GoinGame();
}

void AreaManager::PostUnion(const std::string&) {}
void AreaManager::PostData(const std::string&) {}

}  // namespace kelpline
