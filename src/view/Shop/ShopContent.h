#pragma once
// The shop's detail panel: the gear picture (popping from 1.7 to 1.5 when it changes), its name, the five pips of
// the level's place in its tier, the effect text, the price (coins, and the diamonds that cover a coin shortfall),
// the upgrade button with the advertisement mark when coins and diamonds together fall short, the max-level
// ribbon at the top level, the locked body with its padlock and depth, and the sinker switch. A level the tables
// do not have shows as unavailable: no price and no upgrade button. Sizes are reference units (1080 × 1920).
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/tween/SequenceHandle.h"
#include "src/game/GameConfig.h"

namespace kl {
class Button;
class Text;
class Transform;
class UIImage;
}  // namespace kl

namespace kelpline {

class IShopViewData;

class ShopContent : public kl::Component {
public:
    static constexpr int kPips = 5;
    static constexpr float kIconPop = 1.7f, kIconRest = 1.5f, kIconStepSeconds = 0.2f;
    static constexpr int kSpecialKnifeId = 120;  // drawn with knifeIcon_40m instead of its picture

    // Builds the panel (its widgets set) as a child of `parent`, filling it.
    static ShopContent* Create(kl::Transform* parent);

    kl::UIImage* icon = nullptr;
    std::array<kl::UIImage*, kPips> progresses{};  // their common parent is the progress bar
    std::array<kl::Sprite, 2> progressIcons;       // 0 empty pip, 1 filled pip
    kl::GameObject* maxLabel = nullptr;
    kl::Text* attLabel = nullptr;
    kl::Text* nameLabel = nullptr;
    kl::Text* priceMoney = nullptr;  // its parent is the coin half of the price panel
    kl::Text* priceDiamond = nullptr;
    kl::GameObject* pricePanel = nullptr;
    kl::Text* lockLabel = nullptr;
    kl::Button* upgradeButton = nullptr;
    kl::GameObject* adGo = nullptr;  // the advertisement mark on the upgrade button
    kl::GameObject* locked = nullptr;
    kl::GameObject* unlocked = nullptr;
    kl::GameObject* unavailable = nullptr;  // in place of price and button while the level has no record
    kl::Button* btnOn = nullptr;
    kl::Button* btnOff = nullptr;
    kl::GameObject* knifeIcon_40m = nullptr;
    kl::SequenceHandle iconAniSequence;

    kl::Signal<> OnItemUpgrade;
    // The switch buttons pressed: 1 to turn the sinker on (btnOff pressed), 0 to turn it off.
    kl::Signal<int> OnSwitchPressed;

    void InitUI();
    // data may be null: the level is shown as unavailable.
    void RefreshUI(const IShopViewData* data, GameConfig::ShopItemType tab);
    // Pips below `progress` filled, the others empty.
    void SetProgress(int progress);
    void ShowLock(bool isLocked);
    void SetlockLabel(const std::string& text);
    // 1: btnOn only; 0: btnOff only; anything else: neither.
    void ShowOnOff(int type);
    void ClickUpgdate();

    // The price panel's state, for what the player reads: coins shown, diamonds shown.
    bool coinPriceShown() const;
    bool diamondPriceShown() const;
    bool progressShown() const;

private:
    void ShowAdMark(bool show);
    kl::GameObject* progressBar_ = nullptr;
    kl::GameObject* coinHalf_ = nullptr;
    kl::GameObject* diamondHalf_ = nullptr;
};

}  // namespace kelpline
