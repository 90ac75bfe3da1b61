/*
 * Runs the start-up as a chain in which each step starts the next. Start prepares the texts, and
 * their completion callback starts the AppLoading coroutine. When its wait ends, LoadConfig loads
 * the tables, and the callback of that load calls StartGame, which hands over to the login
 * strategy. The stage field and the two start times record how far the chain has come.
 */
#include "src/game/StartLoading.h"

#include <algorithm>

#include "engine/core/Bind.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/game/AreaManager.h"
#include "src/game/ConfigInit.h"
#include "src/game/login/StartPortalSDK.h"
#include "src/modules/ads/AdmobSplash.h"
#include "src/modules/localization/LocalInit.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Platform/DataCenter.h"

namespace kelpline {

void StartLoading::SetProgress(float value, float duration) {
    kl::Slider* s = progressSlider.Get();
    if (!s) return;
    // A tween still running would keep writing its own values over the new one, so it is stopped
    // even when the value is set at once.
    kl::Tweens::KillTweensOf(s);
    if (duration <= 0) {
        s->SetValue(value);
        return;
    }
    // SetTarget ties the tween to the slider, which is how KillTweensOf finds it on the next call.
    kl::Tweens::To(kl::Bind(s, &kl::Slider::value), kl::Bind(s, [](kl::Slider& bar, float v) { bar.SetValue(v); }),
                   value, duration)
        .SetTarget(s);
}

void StartLoading::SetStatus(const std::string& text) {
    if (auto* t = progressTxt.Get()) t->SetText(text);
}

int StartLoading::SettingsFrameRate() {
    DataCenter& settings = DataCenter::instance();
    if (!settings.HasKey(kFrameRateCapKey)) return kFrameRate;
    int cap = settings.GetInt(kFrameRateCapKey, kFrameRate);
    // Only the two known rates pass: a stored 45 is logged and gives 60, while a missing key gives
    // 60 with no log line.
    if (cap == kFrameRate || cap == kBatterySaverFrameRate) return cap;
    kl::Log::Warning(std::string("Settings: ") + kFrameRateCapKey + " is " + std::to_string(cap) + ", not " +
                     std::to_string(kFrameRate) + " or " + std::to_string(kBatterySaverFrameRate) + "; using " +
                     std::to_string(kFrameRate));
    return kFrameRate;
}

void StartLoading::Start() {
    SetProgress(0, 0);
    SetStatus("Loading...");
    kl::Engine::Current().SetTargetFrameRate(SettingsFrameRate());
    AreaManager::single();  // links the save data and the table loader to the area keeper
    LocalInit* texts = LocalInit::Instance();
    if (!texts) {
        auto* go = kl::GameObject::Create("LocalInit");
        texts = go->AddComponent<LocalInit>();
    }
    // The sequence starts only from this callback, so the texts are initialised before LoadConfig
    // asks TextOf for one.
    texts->Init(kl::Bind(this, [](StartLoading& me) { me.StartCoroutine(me.AppLoading()); }));
}

kl::Routine StartLoading::AppLoading() {
    stage = Stage::Waiting;
    appLoadingStartedAt = kl::Time::time();
    co_await kl::WaitSeconds(0.5f);
    float t = waitTime;
    // The deadline moves on by a fixed 20000 µs per step instead of being counted from now, so a
    // late frame is caught up by the following steps and the delay does not add up.
    int64_t stepAtUs = kl::Time::timeUs();
    while (t > 0) {
        t = std::max(0.0f, t - 0.02f);
        // The wait fills the first half of the bar: with waitTime 8 and t down to 6, the value is
        // (1 - 0.75) * 0.5 = 0.125. A waitTime of 0 never enters the loop, so nothing is divided
        // by it.
        SetProgress((1.0f - t / waitTime) * 0.5f, 0);
        stepAtUs += 20000;
        // Several steps can fall in one frame; wait only when the next one lies ahead on the clock.
        if (kl::Time::timeUs() < stepAtUs)
            co_await kl::WaitSeconds(static_cast<float>(stepAtUs - kl::Time::timeUs()) * 1e-6f);
        AdmobSplash* ads = AdmobSplash::Single();
        // The test t > 0.1f lets the remaining time only shrink; without it t would be put back to
        // 0.1 on every step and the loop would not end.
        if (ads && ads->isAppOpenAd && t > 0.1f) t = 0.1f;
    }
    LoadConfig();
}

void StartLoading::HotFix() {
    // Without a hot-update downloader this build behaves as the editor does: straight on to the tables.
    if (!hotFixManager) {
        kl::Log::Info("热更新未启用，直接加载配置");
        LoadConfig();
        return;
    }
    LoadConfig();
}

void StartLoading::LoadConfig() {
    stage = Stage::LoadingConfig;
    configStartedAt = kl::Time::time();
    SetProgress(0.5f, 0.2f);
    SetStatus(TextOf("loadingconfiguration", "Loading..."));
    int area = kelpline::DataCenter::instance().GetInt(AreaManager::kAreaIndexKey, 0);
    ConfigInit::Instance().Init(area, [startGame = kl::Bind(this, &StartLoading::StartGame), area] {
        // A stored area without map data falls back to area 0, and the change is saved so that the
        // next launch starts from 0 as well.
        if (!ConfigInit::Instance().GetMapConfigData(area)) {
            kelpline::DataCenter::instance().SetInt(AreaManager::kAreaIndexKey, 0);
            kelpline::DataCenter::instance().PlayerPrefsSave();
            AreaManager::single().SetArea(0);
        }
        startGame();  // nothing once the loader is gone
    });
}

void StartLoading::StartGame() {
    stage = Stage::StartingGame;
    SetProgress(0.6f, 0.2f);
    SetStatus("...");
    auto* strategy = gameObject()->AddComponent<StartPortalSDK>();
    // The strategy gets the bar and the text before StartLogin, which runs within this call.
    strategy->progressSlider = progressSlider;
    strategy->progressTxt = progressTxt;
    strategy_ = strategy;
    strategy->StartLogin(*this);
}

}  // namespace kelpline
