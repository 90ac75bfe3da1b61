#pragma once
// The equipment shop popup: a tab bar of the six gear kinds over the detail panel (ShopContent). The light and
// sinker tabs carry a padlock until the sea area's best depth reaches their depths. Opening it clears
// ShopController::updated; closing it saves the area record when an upgrade happened since (each upgrade is also
// saved as it is paid). Enter presses the upgrade button (or the focused button), Escape closes, the arrows move
// between the tabs and the buttons. Its ShopController is a component beside it. Instance() is the scene's shop.
#include <array>

#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "src/game/GameConfig.h"
#include "src/view/ViewBase.h"

namespace kl {
class Button;
class UIImage;
}  // namespace kl

namespace kelpline {

class IShopViewData;
class ShopContent;
class ShopController;

class ShopView : public ViewBase {
public:
    static constexpr int kTabs = 6;
    static constexpr float kBoardWidth = 1000, kBoardHeight = 1520;
    static constexpr float kTabWidth = 150, kTabHeight = 160, kTabPitch = 156;

    static ShopView* Instance() { return instance_; }
    // Builds the popup (hidden) and its controller under a UI canvas.
    static ShopView* Create(kl::Transform* canvas);

    std::array<kl::Button*, kTabs> tabButtons{};  // in ShopItemType order
    std::array<kl::UIImage*, kTabs> tabIcons{};   // the tabs' faces
    std::array<kl::GameObject*, kTabs> tabLocks{};
    std::array<kl::Sprite, 2> tabSprites;  // 0 normal, 1 selected
    ShopContent* shopContent = nullptr;
    ShopController* controller = nullptr;

    kl::Signal<GameConfig::ShopItemType> OnTabSwitched;
    kl::Signal<> OnShow;

    void InitUI();
    void Show();
    void Hide();
    void SwitchTab(GameConfig::ShopItemType kind);
    void RefreshUI(const IShopViewData* data, GameConfig::ShopItemType tab);
    void ShowTabLock(GameConfig::ShopItemType kind, bool isLocked);

    void Open() override { Show(); }
    void Awake() override;
    void OnDestroy() override;

private:
    static inline ShopView* instance_ = nullptr;
};

}  // namespace kelpline
