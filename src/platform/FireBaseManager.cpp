/*
 * Keeps one instance and, when it starts, runs the replaceable dependency check and sends the
 * login event through the replaceable sink. Awake settles which instance counts, and Start and
 * OnDestroy act only for that one.
 */
#include "src/platform/FireBaseManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace kelpline {

void FireBaseManager::Awake() {
    if (instance_ && instance_ != this) {
        kl::Destroy(gameObject());
        return;
    }
    instance_ = this;
    if (!transform().parent()) kl::DontDestroyOnLoad(gameObject());
}

void FireBaseManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the surviving instance.
    if (instance_ == this) instance_ = nullptr;
}

void FireBaseManager::Start() {
    if (instance_ != this) return;
    // An empty hook counts as an unavailable back end, so app stays false.
    std::string status = checkDependencies ? checkDependencies() : "UnavailableOther";
    if (status != "Available") {
        // No analytics on this platform is normal; a warning, not an error.
        kl::Log::Warning("Could not resolve all Firebase dependencies: " + status);
        return;
    }
    app = true;
    if (logEvent) logEvent("login", "platform", "Android");
    kl::Log::Info("Firebase 初始化成功");
}

}  // namespace kelpline
