#pragma once
// The advertisement milestones tab of the mission menu: one entry per milestone in a scrolling list, unclaimed
// ones first and claimed ones below, each group in milestone order. AdsCountController fills it.
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace kl {
class GameObject;
class RectTransform;
class Transform;
}  // namespace kl

namespace kelpline {
class DailyMissionEntry;
class MissionRewardConfig;

class AdsCountView : public kl::Component {
public:
    static constexpr float kGrowSeconds = 0.5f;  // every entry grows from nothing after a re-sort, real time
    static constexpr float kEntryGap = 16;

    kl::GameObject* content = nullptr;
    kl::GameObject* missionObj = nullptr;           // the entry template (hidden)
    std::vector<DailyMissionEntry*> missionEntrys;  // in milestone order
    bool HasReward = false;                         // not used by the game
    std::function<void()> OnShow;                   // the controller's RefreshUI

    static AdsCountView* Create(kl::Transform* parent);

    // The first call makes one entry per milestone; later calls do nothing.
    void InitUI(const std::vector<MissionRewardConfig>& rows);
    void Show();
    void Close();
    void RefreshEntry(int i, int progress, int requireAmount, bool isCollected, int currentActivityPoint);
    // Orders the entries unclaimed first, then claimed, and lets them all grow in.
    void ResortEntry();
    // The milestone sort indices in display order (top first).
    const std::vector<int>& displayOrder() const { return order_; }

private:
    kl::RectTransform* list_ = nullptr;
    std::vector<bool> collected_;
    std::vector<int> order_;
    bool initd_ = false;
};

}  // namespace kelpline
