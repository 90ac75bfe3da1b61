#pragma once
// The advertisement implementation over the advertising SDK (on the desktop our DesktopAds stand-in on the same
// object). The first instance becomes Single and survives scene loads; later ones destroy themselves. When started
// it registers itself with AdsBridge and initialises the SDK; the first time the app is in the foreground after
// that, the start-up advertisement step is over (isAppOpenAd).
//
// ShowReward pauses the game (time scale 0) behind a wait overlay with a turning spinner for as long as the
// advertisement is up, then restores the time scale and calls exactly one callback. One showing at a time: a
// request while one is showing is ignored without a callback; a key without a slot is only logged.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "src/modules/ads/DesktopAds.h"
#include "src/modules/ads/IAdsBridge.h"

namespace kl {
class GameObject;
class Text;
class Transform;
}  // namespace kl

namespace kelpline {

class AdmobSplash : public IAdsBridge {
public:
    struct ISlot {
        std::string desc;
        AdKeys key = AdKeys::key1;
        std::string android;  // unit id on Android
        std::string ios;      // unit id everywhere else
    };
    struct IReward : ISlot {
        bool preload = false;
        std::shared_ptr<DesktopAds::RewardedAd> rewardedAd;
    };
    using IAppOpen = ISlot;
    using IBanner = ISlot;
    using IInterstitial = ISlot;

    static AdmobSplash* Single() { return single_; }

    std::vector<IAppOpen> opens;
    std::vector<IBanner> banners;
    std::vector<IReward> rewards;
    std::vector<IInterstitial> inserts;

    kl::Handle<kl::GameObject> adWait;  // the wait overlay, made on first use
    kl::Handle<kl::GameObject> icon;    // its spinner
    std::string adText;                 // status text on the overlay
    kl::Handle<kl::Text> adLabel;

    bool adInited = false;
    bool isAppOpenAd = false;
    bool isWaiting = false;
    bool isSuccess = false;
    Success successAction;
    Failed failedAction;
    float timeSacle = 1.0f;
    float adsDelay = 0;

    // The SDK: the DesktopAds component on this object.
    DesktopAds* sdk() const { return sdk_.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init();
    void ShowAppOpen(AdKeys key) override;
    void ShowReward(AdKeys key, Success success, Failed failed) override;
    void LoadRewardedAd(size_t slot, bool show);
    void PlayReward(size_t slot);

private:
    kl::Routine InitLater();
    kl::Routine ShowWait();
    void EnsureOverlay();
    void ShowOverlay(bool on);

    kl::Handle<DesktopAds> sdk_;
    kl::Handle<kl::GameObject> canvas_;
    static inline AdmobSplash* single_ = nullptr;
};

}  // namespace kelpline
