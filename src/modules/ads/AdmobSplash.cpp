/*
 * Runs a rewarded advertisement from request to callback while the game stands still. ShowReward
 * stores the callbacks, stops time and starts the ShowWait coroutine, then plays a loaded
 * advertisement or loads one first. The SDK callbacks do not call the game themselves; they only
 * set isWaiting, isSuccess and adText, which ShowWait polls. Once isWaiting drops, ShowWait
 * restores time, hides the overlay and calls back. Start registers the object with AdsBridge, and
 * Init follows half a second later.
 */
#include "src/modules/ads/AdmobSplash.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UIBuild.h"
#include "src/modules/ads/AdsBridge.h"

namespace kelpline {

namespace {
// For " ab " the first and last kept positions are 1 and 2, giving a length of 2. Blank text has
// to return early, because substr would throw on npos.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}
// Makes LoadRewardedAd take the `ios` unit id in this build.
constexpr bool kAndroid = false;
}  // namespace

void AdmobSplash::Awake() {
    // A duplicate leaves before it touches single_ or adds an SDK component.
    if (single_ && single_ != this) {
        kl::Destroy(gameObject());
        return;
    }
    single_ = this;
    isAppOpenAd = false;
    if (!transform().parent()) kl::DontDestroyOnLoad(gameObject());
    sdk_ = GetComponent<DesktopAds>();
    if (!sdk_) sdk_ = gameObject()->AddComponent<DesktopAds>();
}

void AdmobSplash::OnDestroy() {
    // A duplicate being destroyed must not clear the real instance or change the time scale.
    if (single_ != this) return;
    single_ = nullptr;
    if (isWaiting) kl::Time::SetTimeScale(timeSacle);  // never leave the game paused behind a dead overlay
    // The canvas is a separate persistent root, so it does not go away with this object.
    if (auto* c = canvas_.Get()) kl::Destroy(c);
}

void AdmobSplash::Start() {
    // Keeps a duplicate from replacing the real instance in AdsBridge.
    if (single_ != this) return;
    AdsBridge::Instance().InitAds(this);
    StartCoroutine(InitLater());
}

kl::Routine AdmobSplash::InitLater() {
    co_await kl::WaitSeconds(0.5f);
    Init();
}

void AdmobSplash::Init() {
    ShowOverlay(false);
    adText.clear();
    kl::Log::Info("初始化AD...");
    DesktopAds* s = sdk();
    if (!s) return;
    // DesktopAds runs this from its Update, ahead of its foreground and load steps, so the
    // subscription and the preloads made here are served in that same Update.
    s->Initialize([this] {
        kl::Log::Info("AD初始化完成 ★★★");
        adInited = true;
        if (DesktopAds* d = sdk()) d->SubscribeForeground([this] { ShowAppOpen(AdKeys::key1); });
        for (size_t i = 0; i < rewards.size(); ++i)
            if (rewards[i].preload) LoadRewardedAd(i, false);
    });
}

void AdmobSplash::ShowAppOpen(AdKeys) { isAppOpenAd = true; }

void AdmobSplash::ShowReward(AdKeys key, Success success, Failed failed) {
    if (isWaiting) return;
    // The list size stands for "not found"; with duplicate keys the first slot wins. The search
    // comes before any state changes, so an unknown key leaves time running.
    size_t slot = rewards.size();
    for (size_t i = 0; i < rewards.size(); ++i)
        if (rewards[i].key == key) {
            slot = i;
            break;
        }
    if (slot == rewards.size()) {
        kl::Log::Warning(kl::Format("没有找到激励：{0}", KeyName(key)));
        return;
    }
    successAction = std::move(success);
    failedAction = std::move(failed);
    // Must be set before ShowWait starts, or its loop would end at once.
    isWaiting = true;
    isSuccess = false;
    // Read before time is stopped; the other way round 0 would be saved and restored, and the game
    // would stay frozen.
    timeSacle = kl::Time::timeScale();
    kl::Time::SetTimeScale(0);
    // Started before the advertisement, because ShowWait makes the canvas on which DesktopAds
    // draws its panel.
    StartCoroutine(ShowWait());
    if (rewards[slot].rewardedAd && rewards[slot].rewardedAd->CanShow())
        PlayReward(slot);
    else
        LoadRewardedAd(slot, true);
}

void AdmobSplash::LoadRewardedAd(size_t slot, bool show) {
    DesktopAds* s = sdk();
    if (!s || slot >= rewards.size()) return;
    rewards[slot].rewardedAd.reset();
    std::string unit = Trim(kAndroid ? rewards[slot].android : rewards[slot].ios);
    // The answer comes in a later step, when this object may be gone, so the callbacks hold a
    // handle instead of `this`.
    kl::Handle<AdmobSplash> self = this;
    s->LoadRewarded(unit, [self, slot, show](std::shared_ptr<DesktopAds::RewardedAd> ad, const std::string& error) {
        AdmobSplash* me = self.Get();
        if (!me || slot >= me->rewards.size()) return;
        if (!ad) {
            me->adText = "No Ads";
            me->isWaiting = false;
            me->isSuccess = false;
            kl::Log::Warning(kl::Format("Rewarded ad failed to load an ad with error : {0}", error));
            return;
        }
        kl::Log::Info(kl::Format("Rewarded ad loaded with response : {0}", ad->ResponseInfo()));
        // Runs with or without a reward. The earned callback comes first, so isSuccess is already
        // set when isWaiting releases ShowWait. The lambda does not capture `ad`, since an
        // advertisement owning itself through its own callback would never be freed.
        ad->onClosed = [self, slot] {
            if (AdmobSplash* m = self.Get()) {
                m->isWaiting = false;
                m->LoadRewardedAd(slot, false);
            }
        };
        // DesktopAds calls this instead of onClosed. The failed advertisement counts as shown, so
        // a fresh one is loaded for next time.
        ad->onFailedToShow = [self, slot](const std::string& err) {
            if (AdmobSplash* m = self.Get()) {
                m->adText = "No Ads";
                m->isWaiting = false;
                m->isSuccess = false;
                kl::Log::Warning(kl::Format("Rewarded ad failed to open full screen content with error : {0}", err));
                m->LoadRewardedAd(slot, false);
            }
        };
        me->rewards[slot].rewardedAd = ad;
        if (show) me->PlayReward(slot);
    });
}

void AdmobSplash::PlayReward(size_t slot) {
    DesktopAds* s = sdk();
    // This copy keeps the advertisement alive during Show: onFailedToShow may run inside it and
    // reload the slot, which drops the slot's own pointer.
    auto ad = slot < rewards.size() ? rewards[slot].rewardedAd : nullptr;
    if (!s || !ad || !ad->CanShow()) {
        adText = "Rewarded ad is not ready yet.";
        isWaiting = false;
        isSuccess = false;
        return;
    }
    kl::Handle<AdmobSplash> self = this;
    s->Show(ad, [self] {
        if (AdmobSplash* m = self.Get()) m->isSuccess = true;
    });
}

void AdmobSplash::EnsureOverlay() {
    if (adWait) return;
    auto* canvas = kl::CreateUIRoot("AdsCanvas", 900);
    kl::DontDestroyOnLoad(canvas);
    canvas_ = canvas;
    auto* wait = kl::CreateStretched("AdWait", &canvas->transform());
    kl::AddImage(wait, kl::Sprite(), kl::Color(0.04f, 0.08f, 0.14f, 0.7f));
    auto* spinner = kl::CreateUIObject("Icon", &wait->transform(), {0.5f, 0.5f}, {0, 80}, {200, 200});
    kl::AddImage(spinner, kl::Sprite("ui/icons/spinner"));
    auto* label = kl::CreateUIObject("AdText", &wait->transform(), {0.5f, 0.5f}, {0, -120}, {900, 120});
    adLabel = kl::AddText(label, "", 52);
    icon = spinner;
    adWait = wait;
    wait->SetActive(false);
    // The canvas and not AdWait, so hiding the wait overlay does not hide the advertisement.
    if (DesktopAds* s = sdk()) s->overlayParent = canvas;
}

void AdmobSplash::ShowOverlay(bool on) {
    if (on) EnsureOverlay();
    if (auto* w = adWait.Get()) w->SetActive(on);
}

kl::Routine AdmobSplash::ShowWait() {
    ShowOverlay(true);
    kl::Log::Info("*** Show Wait UI ***");
    adText.clear();
    while (isWaiting) {
        // Ten degrees every 0.1 s is a full turn in 3.6 s. The waits use real time because the
        // time scale is 0.
        if (auto* t = icon.Get()) t->transform().RotateZ(-10.0f);
        if (auto* l = adLabel.Get()) l->SetText(adText);
        co_await kl::WaitSecondsRealtime(0.1f);
    }
    // A failure sets the text and ends the wait together, so the loop may not have shown it yet.
    if (auto* l = adLabel.Get()) l->SetText(adText);
    if (!adText.empty()) co_await kl::WaitSecondsRealtime(1.0f);  // let the player read the error
    // Back to the time scale from before the showing (a paused popup stays paused).
    kl::Time::SetTimeScale(timeSacle);
    co_await kl::WaitEndOfFrame();
    adsDelay = kl::Time::time() + 5.0f;
    ShowOverlay(false);
    kl::Log::Info("*** Close Wait UI ***");
    adText.clear();
    if (isSuccess) {
        // Both fields are emptied before the call, because the callback may start another
        // ShowReward that stores new ones; clearing afterwards would wipe those.
        auto cb = std::move(successAction);
        successAction = nullptr;
        failedAction = nullptr;
        if (cb) cb();
    } else {
        auto cb = std::move(failedAction);
        failedAction = nullptr;
        successAction = nullptr;
        // The reason is not passed on; it appears only in the log and on the overlay.
        if (cb) cb("");
    }
}

}  // namespace kelpline
