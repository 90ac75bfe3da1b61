#pragma once
// One row of the mission menu: a daily mission (activity points when claimed) or an advertisement milestone
// (diamonds). Shows the description, a progress bar with "{0}/{1}", the reward, and one of three ends: the claim
// button (reached and unclaimed), the "not yet" mark (below the requirement) or the collected mark (claimed).
// Template() builds the row; the menu makes one copy per table row.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "src/modules/localization/LocalInit.h"

namespace kl {
class Button;
class GameObject;
class Slider;
class Text;
class UIImage;
}  // namespace kl

namespace kelpline {
class MissionConfig;
class MissionRewardConfig;

class DailyMissionEntry : public kl::Component {
public:
    static constexpr float kWidth = 880, kHeight = 180;
    static constexpr float kBarSeconds = 0.8f;  // the bar moves to a new progress, real time

    static const kl::Prefab& Template();

    kl::Button* claimBtn = nullptr;
    kl::GameObject* notCompleteObj = nullptr;
    kl::GameObject* collectedObj = nullptr;
    kl::Slider* progressSlider = nullptr;
    kl::Text* progressText = nullptr;
    kl::Text* describeText = nullptr;
    kl::Text* rewardText = nullptr;
    kl::UIImage* rewardIcon = nullptr;  // the activity star of a mission, the diamond of a milestone
    // Runs with SortId when the claim button is pressed; set by the controller while it is enabled.
    std::function<void(int)> OnCollectClicked;
    int SortId = 0;

    // A daily mission: its description with "{0}" = need, its activity points, a bar from 0 to need.
    void Init(const MissionConfig& row, int sortId);
    // A milestone: "AdsCountMission" with "{0}" = need, its diamonds, a bar from 0 to need.
    void Init(const MissionRewardConfig& row, int sortId);
    void Refresh(int progress, int requireAmount, bool isCollected);
    void ClickCollect();

    void Awake() override;

private:
    // `describe` makes the description in the language in use; it runs again at every change of language.
    void Init(std::function<std::string()> describe, int need, int reward, int sortId);
    void Describe();
    std::function<std::string()> describe_;
    LocalInit::RefreshSubscription languageChanged_;
};

}  // namespace kelpline
