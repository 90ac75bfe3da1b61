#pragma once
// The capacity upgrade: one more place in the aquarium for diamonds (GameConfig::capacityCast, by the upgrades
// bought) or for an advertisement, ten upgrades in all. Too few diamonds: a tip and nothing changes. An upgrade is
// saved at once; the aquarium screen, when there, is refreshed and its cards closed. Enter buys with diamonds.
#include "src/view/ViewBase.h"

namespace kl {
class Text;
}

namespace kelpline {

class CapacityView : public ViewBase {
public:
    static CapacityView* Instance() { return instance_; }
    static CapacityView* Create(kl::Transform* canvas);

    kl::Text* txtNumber = nullptr;
    kl::Text* txtCast = nullptr;
    int cast = 0;

    void Show();
    void Close();
    void ClickAddCapacity(bool isAds);
    void Open() override { Show(); }
    void FillForPrewarm() override { FillTexts(); }  // the price and the sizes as it would open now

    void Awake() override;
    void OnDestroy() override;

private:
    bool FillTexts();  // false when there is no upgrade left to buy
    void AddUpgrade();
    static inline CapacityView* instance_ = nullptr;
};

}  // namespace kelpline
