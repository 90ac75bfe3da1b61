/*
 * Hands each advertisement call to the current implementation, chosen anew by Target every time.
 * Only ShowReward adds work of its own: it wraps the success callback so that the watched
 * advertisement is counted first.
 */
#include "src/modules/ads/AdsBridge.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "src/data/GameData.h"

namespace kelpline {

AdsBridge& AdsBridge::Instance() {
    if (!instance_) {
        auto* go = kl::GameObject::Create("AdsBridge");
        kl::DontDestroyOnLoad(go);
        instance_ = go->AddComponent<AdsBridge>();
        // The plain base component serves as the do-nothing implementation and lives on the same
        // object.
        instance_->fallback_ = go->AddComponent<IAdsBridge>();
        instance_->ads = instance_->fallback_;
    }
    return *instance_;
}

void AdsBridge::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void AdsBridge::InitAds(IAdsBridge* implementation) { ads = implementation ? implementation : fallback_.Get(); }

IAdsBridge* AdsBridge::Target() {
    // The bridge is itself an IAdsBridge; forwarding to itself would recurse without end. An empty
    // handle also ends at the fallback.
    if (IAdsBridge* a = ads.Get(); a && a != this) return a;
    return fallback_.Get();  // nothing only while the object is being torn down
}

void AdsBridge::ShowAppOpen(AdKeys key) {
    if (auto* t = Target()) t->ShowAppOpen(key);
}
void AdsBridge::ShowInterstitial(AdKeys key) {
    if (auto* t = Target()) t->ShowInterstitial(key);
}
void AdsBridge::ShowReward(AdKeys key, Success success, Failed failed) {
    // This path does not count a watched advertisement.
    if (editorMode) {
        if (success) success();
        return;
    }
    // Shared, because std::function copies its target: with a plain bool each copy could count
    // once. Only the counting is limited; `success` is passed on at every call.
    auto counted = std::make_shared<bool>(false);
    Success counting = [counted, success = std::move(success)] {
        if (!*counted) {
            *counted = true;
            GameData::single().CountWatchedAd();
        }
        if (success) success();
    };
    if (auto* t = Target()) t->ShowReward(key, std::move(counting), std::move(failed));
}
void AdsBridge::ShowBanner(AdKeys key) {
    if (auto* t = Target()) t->ShowBanner(key);
}
void AdsBridge::HideBanner(AdKeys key) {
    if (auto* t = Target()) t->HideBanner(key);
}
void AdsBridge::HideAllBanner() {
    if (auto* t = Target()) t->HideAllBanner();
}
void AdsBridge::ShowCustom(AdKeys key) {
    if (auto* t = Target()) t->ShowCustom(key);
}
void AdsBridge::HideCustom(AdKeys key) {
    if (auto* t = Target()) t->HideCustom(key);
}
void AdsBridge::HideAllCustom() {
    if (auto* t = Target()) t->HideAllCustom();
}

}  // namespace kelpline
