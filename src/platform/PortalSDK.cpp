/*
 * Passes login requests to a host activity and stores the id that comes back. Start must have
 * found the activity before Login can reach it; the result arrives separately through
 * OnLoginSuccess, which fills _sdkOpenId.
 */
#include "src/platform/PortalSDK.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace kelpline {

void PortalSDK::Awake() {
    if (single_ && single_ != this) {
        kl::Destroy(gameObject());
        return;
    }
    single_ = this;
    if (!transform().parent()) kl::DontDestroyOnLoad(gameObject());
}

void PortalSDK::OnDestroy() {
    if (single_ == this) single_ = nullptr;
}

void PortalSDK::Start() {
    if (single_ != this) return;
    // This overwrites whatever portalActivity held before Start, so a host set earlier must come
    // through findActivity or be assigned again afterwards.
    portalActivity = findActivity ? findActivity() : nullptr;
    if (!portalActivity) {
        kl::Log::Error(kNoActivityError);
        return;
    }
    portalActivity->printLog("Hello from Kelpline");
}

void PortalSDK::Login() {
    if (!portalActivity) {
        kl::Log::Error(kNoActivityError);
        return;
    }
    kl::Log::Info("开始调用安卓登录接口");
    portalActivity->login();
}

void PortalSDK::OnLoginSuccess(const std::string& openId) {
    kl::Log::Info("========登录成功，sdk内部openid：" + openId);
    _sdkOpenId = openId;
}

void PortalSDK::FromJava(const std::string& msg) { kl::Log::Info(msg); }

}  // namespace kelpline
