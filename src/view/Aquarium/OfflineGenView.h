#pragma once
// The income collected on return: what the aquarium earned while the player was away (AllGen × the whole
// minutes since LastGetTime, at most MaxGenTime), taken plain (Enter, Escape) or doubled by an advertisement.
// Either way the diamonds and the new period start are one save, and a payment is taken once. The hub opens it
// once a launch (CheckOffline).
#include "src/modules/localization/LocalInit.h"
#include "src/view/ViewBase.h"

namespace kl {
class Text;
}

namespace kelpline {

class OfflineGenView : public ViewBase {
public:
    static constexpr float kAwayMinutes = 10;  // the popup opens only after more than this (fractional minutes)
    static constexpr int kMinGen = 2;          // an aquarium earning less a minute restarts its period instead

    static OfflineGenView* Instance() { return instance_; }
    static OfflineGenView* Create(kl::Transform* canvas);
    // The hub's check, once a process (GameConfig::offlineChecked): an empty or broken period, or an aquarium
    // earning under kMinGen a minute, restarts the period (saved); otherwise the popup opens when more than
    // kAwayMinutes have passed since LastGetTime. True when it opened.
    static bool CheckOffline();

    kl::Text* txtTime = nullptr;
    kl::Text* txtCount = nullptr;
    kl::Text* txtDouble = nullptr;
    kl::Text* txtTimeMax = nullptr;
    int count = 0;

    void Show();
    void Hide();
    void RefreshUI();
    void ClickGet();
    void ClickGetDouble();
    void Open() override { Show(); }
    // The texts as the popup would open now (it opens as the game starts, on the figures of the loading): their
    // words are made with the screen's other pictures.
    void FillForPrewarm() override { FillTexts(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void FillTexts();
    void Pay(int factor);
    bool pending_ = false;
    LocalInit::RefreshSubscription languageChanged_;
    static inline OfflineGenView* instance_ = nullptr;
};

}  // namespace kelpline
