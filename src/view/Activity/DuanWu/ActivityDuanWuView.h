#pragma once
// The Dragon Boat festival screen, two tabs: the exchange list, which turns the festival's rope, leaves and rice
// into coins, bait or (20 of each) the festival character skin, and the card collection, which gives the dragon
// boat once every character card has been scraped out of a festival fish. Each row may be used `limit` times;
// each skin once. A refused exchange or claim says why in a tip and changes nothing; one that pays saves the sea
// area's record (and the account record for a skin) in the same step. The time left until the festival ends
// (00:00 of the configured date, by the game's wall clock) heads the screen. Instance() is the scene's screen.
#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "src/view/Activity/DuanWu/DuiHuanChild.h"
#include "src/view/ViewBase.h"

namespace kl {
class Button;
class Text;
class Transform;
class UIImage;
}  // namespace kl

namespace kelpline {

class ActivityDuanWuView : public ViewBase {
public:
    using DuiHuanItem = DuiHuanChild::DuiHuanItem;

    static constexpr int kRoleCost = 20;  // rope, leaves and rice each, for the character skin
    static constexpr int kCharacters = 4;

    static ActivityDuanWuView* Instance() { return instance_; }
    static ActivityDuanWuView* Create(kl::Transform* canvas);
    // The rows the game ships.
    static std::vector<DuiHuanItem> DefaultRows();
    // "活动剩余时间\n{0}天{1}小时" in the player's language: whole days and the hours after them until 00:00 of
    // the day named by date ("yyyy-MM-dd"), never below 0; empty when the date does not parse.
    static std::string TimeOutText(const std::string& date, std::chrono::system_clock::time_point now);

    kl::GameObject* duihuan = nullptr;  // exchange tab
    kl::GameObject* jizi = nullptr;     // card tab
    std::array<kl::Sprite, 2> btnSprite;
    std::array<kl::UIImage*, 2> btnImage{};
    std::vector<DuiHuanItem> duihuanCfg;
    int shipID = 3;  // the dragon boat
    int roleId = 5;  // the festival outfit
    std::vector<DuiHuanChild*> duiHuanChild;
    kl::Text* tzz = nullptr;
    kl::Text* tmi = nullptr;
    kl::Text* tsz = nullptr;
    kl::Text* tRoleCount = nullptr;
    kl::Text* tTimeOut = nullptr;
    std::vector<kl::UIImage*> jiziImage;   // the card
    std::vector<kl::UIImage*> jiziImage2;  // its emblem
    std::vector<kl::Text*> jiziText;       // its character
    kl::Button* btnGetShip = nullptr;
    kl::Button* btnGetRole = nullptr;
    std::array<kl::Sprite, 2> btnGetSprite;  // 0 active, 1 inactive
    int nowIndex = -1;

    // Where tips go; empty: the shared tips overlay.
    std::function<void(const std::string&)> showTip;

    void Show();
    void Hide();
    void Open() override { Show(); }
    void FillForPrewarm() override { RefreshDuiHuan(); }  // the exchange list, the tab it opens on
    void ClickClose();
    void OnClickTable(int index);
    void ClickGetDuiHuan(int index);
    void ClickGetRole();
    void ClickGetShip();

    bool IsOpen() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void Init();
    void RefreshDuiHuan();
    void RefreshJiZi();
    void Tip(const std::string& text);
    static void SetButton(kl::Button* b, const kl::Sprite& sprite, const std::string& label, bool reacts);
    static inline ActivityDuanWuView* instance_ = nullptr;
};

}  // namespace kelpline
