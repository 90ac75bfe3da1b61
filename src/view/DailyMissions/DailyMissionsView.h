#pragma once
// The daily missions tab of the mission menu: the activity bar with its chests above it, the activity points,
// and one entry per mission. The controller (DailyMissionController) fills it; this view only shows.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace kl {
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace kl

namespace kelpline {
class DailyMissionBox;
class DailyMissionEntry;
class MissionConfig;

class DailyMissionsView : public kl::Component {
public:
    static constexpr float kGrowSeconds = 0.5f;  // each entry grows from nothing when the tab shows
    static constexpr float kGrowStagger = 0.1f;  // entry i starts i × this later
    static constexpr float kBarSeconds = 0.8f;   // the activity bar moves to the points, real time
    static constexpr float kEntryGap = 16;       // between two entries, reference units

    kl::GameObject* dailyMissionObj = nullptr;  // the entry template (hidden)
    kl::GameObject* content = nullptr;          // the tab's root, shown while the tab is chosen
    kl::Text* activityPointText = nullptr;
    std::vector<DailyMissionBox*> boxs;    // the chests, left to right
    std::array<kl::Sprite, 2> boxSprites;  // 0 closed, 1 opened
    kl::Slider* progressSlider = nullptr;  // the activity bar; its range is set by the builder
    std::vector<DailyMissionEntry*> dailyMissionEntrys;
    std::function<void()> OnShow;  // the controller's RefreshUI

    // Builds the tab under `parent` (a rect of the menu's board) with `chests` chests placed along the bar by
    // their need out of `maxNeed`.
    static DailyMissionsView* Create(kl::Transform* parent, const std::vector<int>& chestNeeds);

    // The first call makes one entry per mission; later calls do nothing.
    void InitUI(const std::vector<MissionConfig>& missions);
    void Show();
    void Close();
    void RefreshEntry(int i, int progress, int requireAmount, bool isCollected, int currentActivityPoint);
    void RefreshBox(int i, bool isUnlock, bool isOpened);

    void Update() override;

private:
    bool initd_ = false;
};

}  // namespace kelpline
