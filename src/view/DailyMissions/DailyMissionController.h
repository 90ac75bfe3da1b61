#pragma once
// The daily missions' rules over the account record: the reset at 04:00 local time (read from the game's wall
// clock), claiming a mission for its activity points, opening a chest for its diamonds, and whether anything is
// waiting to be claimed. Made with the mission menu, that is with each area's interface; the reset is checked
// when it wakes.
//
// Reset: with no saved missions at once; otherwise when the saved date number is before today's and the local
// hour is RESET_HOUR or later (a start at 02:00 on a new day keeps yesterday's missions). A clock moved back to
// an earlier day resets nothing. A claim and a chest are saved in the same write as what they pay, and each pays
// once: a claimed mission or an opened chest is refused.
#include <vector>

#include "engine/core/Component.h"

namespace kelpline {
class DailyMissionsView;

class DailyMissionController : public kl::Component {
public:
    static constexpr int RESET_HOUR = 4;

    DailyMissionsView* _view = nullptr;  // set before the controller wakes
    bool isInitd = false;
    std::vector<int> ids;  // mission ids in table order

    // Whether a finished mission is unclaimed or an unlocked chest unopened.
    bool CheckReward() const;
    void RefreshUI();
    // Claims the mission at sort index i (only when finished and unclaimed).
    void ClaimMission(int i);
    // Opens chest k (only when unlocked and unopened).
    void OpenBox(int k);
    // Resets the record when the day has turned at RESET_HOUR (or nothing is saved); true when it did.
    bool CheckReset();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Reset();
};

}  // namespace kelpline
