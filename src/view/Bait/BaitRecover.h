#pragma once
// The bait timer of the hub: while the sea's bait is below the default (`IConfig::defBait`) and bait is not
// unlimited today, one bait comes back every 1800 s of engine time, counted down on the badge (the parent of
// `tRecover`) as "{0:00}分{1:00}秒" (the "baitcountdown" text). Real time spent away from the scene (the game closed,
// another sea) is credited when a scene starts: the countdown and the local time of the last store are kept per sea
// in the settings store ("baitNowCountKey_{area}", "baitRecoverTime_{area}"), written at every status step while
// regenerating and when the component is destroyed.
//
// Crediting counts from the stored countdown: with 100 s left and 500 s away the first bait came after 100 s and
// the next is 1400 s off; credited bait is saved at once. A clock that went back or under 3 s away keeps the
// stored countdown.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "src/event/EventArg.h"
#include "src/modules/localization/LocalInit.h"

namespace kl {
class Text;
}

namespace kelpline {

class BaitRecover : public kl::Component {
public:
    static constexpr int baitRecoverTime = 1800;  // seconds per regenerated bait
    static constexpr const char* baitNowCountKey = "baitNowCountKey";
    static constexpr const char* baitRecoverKey = "baitRecoverTime";
    static constexpr int kMinElapsed = 3;  // seconds; a quicker scene reload credits nothing

    kl::Text* tRecover = nullptr;  // the countdown; its parent is the whole badge
    bool inited = false;
    bool needRecover = false;         // bait below the default and not unlimited
    int timeCount = baitRecoverTime;  // seconds left until the next bait
    int64_t timer = 0;                // engine time (µs) of the last tick
    int area = 0;                     // sea area of the last resume

    // "baitNowCountKey_{area}" and "baitRecoverTime_{area}".
    static std::string CountKey(int area);
    static std::string TimeKey(int area);
    // The badge text for a countdown in seconds (negative shows as zero).
    static std::string CountdownText(int seconds);
    // The sea area in force: the area manager's, else the loaded tables'.
    static int CurrentArea();

    // The "refresh_money" listener (the argument is ignored) and the status step.
    void RefreshStatu(const EventArg& arg);
    void RefreshStatu();
    // Store step: the countdown and the current local time of `area`, flushed.
    void OnAppHide();
    // Resume step: credits the time since the last store.
    void OnAppShow();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowCountdown();
    LocalInit::RefreshSubscription languageChanged_;
};

}  // namespace kelpline
