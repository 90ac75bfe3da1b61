#pragma once
// The feature-unlocked popup: when the current sea's best depth passes the light's, the sinker's or (in the bay)
// the sea map's threshold of the sea's Config table, or 600 m (aquarium) or 400 m (missions), the icons of those
// features pop up one after the other, every 2 s, hold in the middle of the screen and fly to their buttons on the
// hub. Unlocking the light also switches the sinker on ("keySinkerOnOff" 1).
//
// CheckUnlock runs when the popup starts (the hub's start) and whenever a trip's result closes. The first check
// only remembers the depth; a later one announces every threshold crossed since the check before it, all in one
// popup. The remembered depths live with the scene, so every sea compares against its own best depth.
//
// Timing (real time): 0.5 s after the popup shows, the first icon grows to 2× in 0.3 s, settles to 1× while rising
// to y = 200 in 0.5 s, holds 1.6 s and flies to its button in 1 s, shrinking to 0.6×; each next icon starts 2 s
// after the one before; the dim backdrop goes 1.5 s after the last icon started. The icons fly on above the hub
// until they reach their buttons (they are not part of the backdrop), and the sea-map icon's landing rechecks the
// bay's map button. Instance() is the scene's popup.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "src/view/ViewBase.h"

namespace kl {
class Text;
class Transform;
}  // namespace kl

namespace kelpline {

class Area0;

class UnlockView : public ViewBase {
public:
    enum Item { Light = 0, Sinker = 1, SeaMap = 2, FishTank = 3, Mission = 4 };
    static constexpr int kItemCount = 5;
    static constexpr float kFirstDelay = 0.5f, kGrowSeconds = 0.3f, kSettleSeconds = 0.2f, kRiseSeconds = 0.5f;
    static constexpr float kHoldSeconds = 1.6f, kFlySeconds = 1.0f, kStagger = 2.0f, kCloseAfterLast = 1.5f;
    static constexpr float kGrowScale = 2.0f, kRiseY = 200.0f, kLandScale = 0.6f;

    struct UnlockItem {
        std::string name;                      // the feature's label (the caption under the icon)
        kl::GameObject* item = nullptr;        // the icon that flies; "map" for the sea map
        kl::Transform* target = nullptr;       // the button it flies to; empty: found on the hub by name
        std::vector<std::string> targetNames;  // the hub buttons it may fly to, the first shown one wins
    };

    static UnlockView* Instance() { return instance_; }
    static UnlockView* Create(kl::Transform* canvas);

    std::array<UnlockItem, kItemCount> unlocks;
    Area0* area0 = nullptr;  // the bay's hub part; empty: taken from the hub
    std::vector<int> ids;    // the items announced this time, in order
    int cacheLight = -1, cacheSniker = -1, cacheMap = -1, cacheFishTank = -1, cacheMission = -1;

    void CheckUnlock();
    void Show();
    // For the screen benchmark: announces the light.
    void Open() override;

    // True while icons are still on their way (after the backdrop went, too).
    bool playing() const { return flying_ > 0 || (content && content->activeSelf()); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    kl::Routine Play(std::vector<int> items);
    void Fly(int id);
    void Landed(int id);
    kl::Transform* TargetOf(int id);
    kl::GameObject* flyers_ = nullptr;  // the icons' parent, beside the content
    int flying_ = 0;
    kl::RoutineId routine_ = 0;
    static inline UnlockView* instance_ = nullptr;
};

}  // namespace kelpline
