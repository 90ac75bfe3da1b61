#include "src/view/Bait/BaitRecover.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Text.h"
#include "src/data/GameData.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/game/AreaManager.h"
#include "src/game/ConfigInit.h"
#include "src/game/GameConfig.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Platform/DataCenter.h"

namespace kelpline {

namespace {
int DefBait() { return ConfigInit::Instance().GameConfig().defBait; }

std::string TwoDigits(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }
}  // namespace

std::string BaitRecover::CountKey(int area) { return kl::Format("{0}_{1}", baitNowCountKey, area); }

std::string BaitRecover::TimeKey(int area) { return kl::Format("{0}_{1}", baitRecoverKey, area); }

int BaitRecover::CurrentArea() {
    return AreaManager::exists() ? AreaManager::single().CurrentArea : ConfigInit::Instance().CurrentArea();
}

std::string BaitRecover::CountdownText(int seconds) {
    seconds = std::max(seconds, 0);
    // The texts write the two-digit fields as "{0:00}"; our formatter pads nothing, so the digits come padded.
    std::string format = TextOf("baitcountdown", "{0:00}:{1:00}");
    for (const char* field : {"{0:00}", "{1:00}"})
        for (size_t at = format.find(field); at != std::string::npos; at = format.find(field))
            format.replace(at, 6, std::string("{") + field[1] + "}");
    return kl::Format(format, TwoDigits(seconds / 60), TwoDigits(seconds % 60));
}

void BaitRecover::Start() {
    timeCount = baitRecoverTime;
    timer = kl::Time::timeUs();
    inited = true;
    OnAppShow();
    RefreshStatu();
    EventManager::Single().AddListener(EventKeys::refresh_money, this,
                                       static_cast<void (BaitRecover::*)(const EventArg&)>(&BaitRecover::RefreshStatu));
    if (LocalInit* texts = LocalInit::Instance()) languageChanged_ = texts->AddRefresh([this] { ShowCountdown(); });
}

void BaitRecover::OnDestroy() {
    EventManager::Single().RemoveListener(
        EventKeys::refresh_money, this,
        static_cast<void (BaitRecover::*)(const EventArg&)>(&BaitRecover::RefreshStatu));
    languageChanged_.Reset();
    OnAppHide();
}

void BaitRecover::RefreshStatu(const EventArg&) { RefreshStatu(); }

void BaitRecover::RefreshStatu() {
    GameData& data = GameData::single();
    const bool was = needRecover;
    needRecover = !data.IsBaitUnlimited() && data.Bait() < DefBait();
    if (needRecover && !was) timer = kl::Time::timeUs();  // a full second before the first tick
    if (tRecover) {
        if (kl::Transform* badge = tRecover->transform().parent()) badge->gameObject()->SetActive(needRecover);
    }
    ShowCountdown();
    if (needRecover) OnAppHide();
}

void BaitRecover::OnAppHide() {
    if (!inited) return;
    DataCenter& store = DataCenter::instance();
    store.SetInt(CountKey(area), timeCount);
    store.SetString(TimeKey(area), GameConfig::TimeToString(kl::WallClock::Current().Now()));
    store.PlayerPrefsSave();
}

void BaitRecover::OnAppShow() {
    if (!inited) return;
    area = CurrentArea();
    GameData& data = GameData::single();
    const int def = DefBait();
    if (data.Bait() >= def) return;
    DataCenter& store = DataCenter::instance();
    GameConfig::Time then;
    if (!GameConfig::TryParseTime(store.GetString(TimeKey(area)), then)) return;
    const int stored = std::clamp(store.GetInt(CountKey(area), baitRecoverTime), 0, baitRecoverTime);
    const auto elapsed64 =
        std::chrono::duration_cast<std::chrono::seconds>(kl::WallClock::Current().Now() - then).count();
    // A clock set back credits nothing and takes nothing: the countdown goes on from where it was stored.
    const int elapsed = static_cast<int>(std::clamp<int64_t>(elapsed64, 0, int64_t{1} << 30));
    if (elapsed < kMinElapsed) {
        timeCount = std::max(stored, 1);
        return;
    }
    kl::Log::Info(kl::Format("时间差:{0}", elapsed));
    if (elapsed < stored) {
        timeCount = stored - elapsed;
        return;
    }
    // The first bait came when the stored countdown ran out, then one every 1800 s.
    const int past = elapsed - stored;
    const int grants = 1 + past / baitRecoverTime;
    if (data.Bait() + grants >= def) {
        data.SetBait(def);
        timeCount = baitRecoverTime;
    } else {
        timeCount = baitRecoverTime - past % baitRecoverTime;
        data.SetBait(data.Bait() + grants);
    }
    if (!data.SaveData()) kl::Log::Error("补充鱼饵后保存失败");
}

void BaitRecover::ShowCountdown() {
    if (tRecover) LocalTxt::SetLabel(tRecover, LocalTxt::TextType::RichUiText, CountdownText(timeCount));
}

void BaitRecover::Update() {
    if (!needRecover) return;
    constexpr int64_t kSecondUs = 1'000'000;
    const int64_t now = kl::Time::timeUs();
    if (now - timer < kSecondUs) return;
    // Whole seconds from the last tick, so the countdown keeps pace with the clock frame after frame.
    timer = now - timer < 2 * kSecondUs ? timer + kSecondUs : now;
    --timeCount;
    ShowCountdown();
    if (timeCount > 0) return;
    GameData& data = GameData::single();
    // The countdown restarts before the bait arrives, so the store step that the new bait sets off keeps 1800 s
    // and a kill right after cannot credit the same bait twice.
    timeCount = baitRecoverTime;
    data.SetBait(data.Bait() + 1);
    if (data.Bait() >= DefBait()) needRecover = false;
    ShowCountdown();
    if (!data.SaveData()) kl::Log::Error("补充鱼饵后保存失败");
}

}  // namespace kelpline
