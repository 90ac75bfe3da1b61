/*
 * Awake turns back a scene that has no configuration, and Start runs a coroutine that spreads the
 * building of the preload templates over several frames.
 */
#include "src/game/GameCheck.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/game/ConfigInit.h"

namespace kelpline {

void GameCheck::Awake() {
    const ConfigInit& cfg = ConfigInit::Instance();
    if (!cfg.IsLoaded() && !cfg.IsLoading()) {
        kl::Log::Warning("没有加载配置，返回启动场景");
        kl::Engine::Current().scenes().LoadScene(0);
    }
}

void GameCheck::Start() {
    if (!preloads.empty()) StartCoroutine(Preload());
}

kl::Routine GameCheck::Preload() {
    co_await kl::WaitSeconds(0.1f);
    for (const kl::Prefab* p : preloads) {
        if (!p) continue;
        // The copies are children of this object, so they share its lifetime.
        kl::GameObject* copy = kl::Instantiate(*p, &transform());
        copy->SetActive(false);
        co_await kl::WaitEndOfFrame();
    }
}

}  // namespace kelpline
