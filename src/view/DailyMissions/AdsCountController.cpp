/*
 * Pays the advertisement milestones out of the account record and keeps the tab showing that
 * record. A milestone is known by its row index in the config table: the same number picks the
 * claimed flag, the entry in the view and the argument of the claim callback. A press on a claim
 * button comes back here from the entry, the claim changes the record, and RefreshUI then pushes
 * the record to the view. Awake has to build the entries before OnEnable can hook their callbacks.
 */
#include "src/view/DailyMissions/AdsCountController.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "src/data/GameData.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/game/ConfigInit.h"
#include "src/manager/SoundManager.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/DailyMissions/AdsCountView.h"
#include "src/view/DailyMissions/DailyMissionEntry.h"

namespace kelpline {

namespace {
const std::vector<MissionRewardConfig>& Milestones() { return ConfigInit::Instance().AdWatchCountRewards(); }
}  // namespace

void AdsCountController::Awake() {
    if (_view) _view->InitUI(Milestones());
}

void AdsCountController::OnEnable() {
    if (_view) {
        _view->OnShow = [this] { RefreshUI(); };
        for (DailyMissionEntry* e : _view->missionEntrys)
            e->OnCollectClicked = [this](int k) { CollectedAdsCountReward(k); };
    }
    EventManager::Single().InvokeEvent(EventKeys::missionChange, std::string());
}

// The callbacks capture this controller, so they are taken back while it is disabled. The view and
// the entries test them before calling, so a press or a Show in that time does nothing.
void AdsCountController::OnDisable() {
    if (!_view) return;
    _view->OnShow = nullptr;
    for (DailyMissionEntry* e : _view->missionEntrys) e->OnCollectClicked = nullptr;
}

void AdsCountController::RefreshUI() {
    if (!_view) return;
    GameData& data = GameData::single();
    const auto& rows = Milestones();
    // With needs of 5, 10 and 20 and a total of 12, rows 0 and 1 count as reached and row 2 shows
    // 12/20.
    for (size_t k = 0; k < rows.size(); ++k) {
        const int sort = static_cast<int>(k);
        _view->RefreshEntry(sort, data.GetTotalAdsCount(), rows[k].need, data.IsAdsCountFlagsSet(sort),
                            data.ActivityPoint());
    }
    // Sorting waits until every row has passed on its claimed flag, because ResortEntry groups the
    // entries by those flags.
    _view->ResortEntry();
}

// Reads the record and not the view, so it answers correctly before the tab has been shown. The
// first match ends the search.
bool AdsCountController::CheckReward() const {
    GameData& data = GameData::single();
    const auto& rows = Milestones();
    for (size_t k = 0; k < rows.size(); ++k)
        if (data.GetTotalAdsCount() >= rows[k].need && !data.IsAdsCountFlagsSet(static_cast<int>(k))) return true;
    return false;
}

void AdsCountController::CollectedAdsCountReward(int sortId) {
    const auto& rows = Milestones();
    if (sortId < 0 || sortId >= static_cast<int>(rows.size())) return;
    GameData& data = GameData::single();
    // The record decides, not the button: a repeated press finds the flag set, and a total of 9
    // against a need of 10 is turned away.
    if (data.IsAdsCountFlagsSet(sortId) || data.GetTotalAdsCount() < rows[sortId].need) return;
    kl::Log::Info(kl::Format("领取奖励:{0}", sortId));
    const int reward = rows[sortId].reward;
    // Flag and diamonds both go into the record before the one SaveUnion, so a save cannot hold
    // one without the other. A failed save is logged and the claim stays in memory.
    data.SetAdsCountFlags(sortId);
    data.AddDiamond(reward);
    if (!data.SaveUnion()) kl::Log::Error("领取广告奖励后保存失败");
    RefreshUI();
    if (Tips::single) Tips::single->ShowTip(kl::Format("+{0} <sprite index=0>", reward), 0);
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySound("ChestOpen");
}

}  // namespace kelpline
