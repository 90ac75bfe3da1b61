#pragma once
// The advertisement milestones' rules: each milestone on the total of advertisements watched pays its diamonds
// once, for good (nothing here resets). A claim is saved in the same write as the diamonds it pays.
#include "engine/core/Component.h"

namespace kelpline {
class AdsCountView;

class AdsCountController : public kl::Component {
public:
    AdsCountView* _view = nullptr;  // set before the controller wakes

    // Whether a reached milestone is unclaimed.
    bool CheckReward() const;
    // Claims milestone k (only when reached and unclaimed).
    void CollectedAdsCountReward(int sortId);
    void RefreshUI();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kelpline
