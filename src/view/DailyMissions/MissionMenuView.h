#pragma once
// The mission menu: a popup with two tabs, the daily missions (DailyMissionsView and its controller) and the
// advertisement milestones (AdsCountView and its controller), one red dot per tab. While it exists it listens to
// "missionChange" and tells the hub through "has_reward" whether anything waits to be claimed. Closing it saves
// the account record. Instance() is the scene's menu; the hub's Missions button opens it.
#include <array>
#include <vector>

#include "engine/render/Sprite.h"
#include "src/event/EventArg.h"
#include "src/view/ViewBase.h"

namespace kl {
class Button;
class UIImage;
}  // namespace kl

namespace kelpline {
class AdsCountController;
class AdsCountView;
class DailyMissionController;
class DailyMissionsView;

class MissionMenuView : public ViewBase {
public:
    static MissionMenuView* Instance() { return instance_; }
    // Builds the menu (hidden) under a UI canvas; its controllers wake at once (the daily reset is checked).
    static MissionMenuView* Create(kl::Transform* canvas);

    DailyMissionsView* dailyMissionsView = nullptr;
    AdsCountView* adsCountView = nullptr;
    std::vector<kl::Button*> tabBtns;
    std::vector<kl::UIImage*> tabImages;
    std::array<kl::Sprite, 2> tabSprites;  // 0 normal, 1 selected
    int currentTab = 0;                    // 0 daily missions, 1 advertisement milestones
    AdsCountController* adsCountController = nullptr;
    DailyMissionController* dailyMissionController = nullptr;
    std::array<kl::GameObject*, 2> redPoints{};  // 0 daily missions, 1 advertisement milestones

    void Show();
    void Close();
    void SwitchTab();
    void ClickTab(int index);
    // The "missionChange" listener: the tabs' red dots, then "has_reward" with whether either has a reward.
    void CheckReward(const EventArg& arg = {});

    void Open() override { Show(); }
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static inline MissionMenuView* instance_ = nullptr;
};

}  // namespace kelpline
