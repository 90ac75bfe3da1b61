#pragma once
// The login bridge to the host activity that supplies a platform account id. The first instance becomes
// single() and survives scene loads. On the desktop there is no host activity: Login() logs that and the game
// goes on with its local identity. A host (a test, or a future platform layer) can be plugged in as portalActivity.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace kelpline {

class PortalSDK : public kl::Component {
public:
    // What the bridge needs from the host activity.
    struct HostActivity {
        virtual ~HostActivity() = default;
        virtual void printLog(const std::string& line) = 0;
        virtual void login() = 0;
    };
    static constexpr const char* kNoActivityError = "PortalActivity.mGameMainActivity 为空，无法调用安卓登录接口";

    static PortalSDK* single() { return single_; }
    // The host activity of this process, if any; read when the bridge starts.
    static inline std::function<std::shared_ptr<HostActivity>()> findActivity;

    kl::Handle<kl::GameObject> waitingObj;
    std::shared_ptr<HostActivity> portalActivity;
    std::function<void()> callbackAction;
    std::string _sdkOpenId;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Login();
    // Entry points the host calls by name.
    void OnLoginSuccess(const std::string& openId);
    void FromJava(const std::string& msg);

private:
    static inline PortalSDK* single_ = nullptr;
};

}  // namespace kelpline
