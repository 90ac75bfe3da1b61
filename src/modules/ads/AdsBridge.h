#pragma once
// The advertisement facade the game calls: AdsBridge::Instance().ShowReward(key, success, failed). It knows
// nothing of rewards; it forwards every operation to the current implementation `ads` (a do-nothing one until
// InitAds replaces it). Each completed rewarded advertisement is counted once in the account record (the
// milestones and the WatchAd mission), before its success callback runs, however often an implementation calls
// back. Lives on a persistent object "AdsBridge" made on first use; one per engine.
#include "engine/core/Object.h"
#include "src/modules/ads/IAdsBridge.h"

namespace kelpline {

class AdsBridge : public IAdsBridge {
public:
    static AdsBridge& Instance();

    // When set, ShowReward grants at once without an advertisement (tools and previews); off in the game.
    static inline bool editorMode = false;

    kl::Handle<IAdsBridge> ads;
    // Replaces the implementation; nullptr returns to the do-nothing one.
    void InitAds(IAdsBridge* implementation);

    void ShowAppOpen(AdKeys key) override;
    void ShowInterstitial(AdKeys key) override;
    void ShowReward(AdKeys key, Success success, Failed failed) override;
    void ShowBanner(AdKeys key) override;
    void HideBanner(AdKeys key) override;
    void HideAllBanner() override;
    void ShowCustom(AdKeys key) override;
    void HideCustom(AdKeys key) override;
    void HideAllCustom() override;

    void OnDestroy() override;

private:
    IAdsBridge* Target();
    kl::Handle<IAdsBridge> fallback_;
    static inline AdsBridge* instance_ = nullptr;
};

}  // namespace kelpline
