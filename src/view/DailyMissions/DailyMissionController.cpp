/*
 * Applies the daily mission rules to the account record and mirrors the result in the view.
 * Progress is looked up by mission id, while claimed missions and opened chests are flagged by
 * table index, so the row order of both tables matters to a saved record. Claiming a mission adds
 * activity points, the points unlock chests, and the chests pay diamonds. Both claims take the
 * same path: check the index and the record, change the record, save once, then redraw from the
 * record. Awake builds the view and checks the reset before OnEnable hooks the callbacks.
 */
#include "src/view/DailyMissions/DailyMissionController.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "src/data/GameData.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/game/ConfigInit.h"
#include "src/manager/SoundManager.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/DailyMissions/DailyMissionBox.h"
#include "src/view/DailyMissions/DailyMissionEntry.h"
#include "src/view/DailyMissions/DailyMissionsView.h"

namespace kelpline {

namespace {
const std::vector<MissionConfig>& Missions() { return ConfigInit::Instance().MissionConfig(); }
const std::vector<MissionRewardConfig>& Chests() { return ConfigInit::Instance().MissionRewards(); }

// Without a sound manager the claim goes through silently.
void Play(const char* sound) {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySound(sound);
}
}  // namespace

void DailyMissionController::Awake() {
    if (_view) _view->InitUI(Missions());
    CheckReset();
    ids.clear();
    for (const MissionConfig& m : Missions()) ids.push_back(m.id);
    isInitd = true;
}

bool DailyMissionController::CheckReset() {
    GameData& data = GameData::single();
    const kl::LocalDateTime now = kl::WallClock::Current().Local();
    // An empty list resets at any hour. Otherwise both tests must hold: with day 100 saved, day
    // 101 at 03:59 keeps the record and 04:00 resets it. A record first made at 02:00 on day 101
    // stores 101, so it lasts until 04:00 on day 102.
    const bool reset = data.dataUnion.dailyMission.taskProgressList.empty() ||
                       (data.MissionRefreshDate() < now.DayNumber() && now.hour >= RESET_HOUR);
    if (reset) Reset();
    return reset;
}

void DailyMissionController::Reset() {
    kl::Log::Info("初始化日常任务统计");
    DailyMissionProgress progress;
    // Listing each mission with zero progress also makes the list non-empty, so the next
    // CheckReset goes by the date.
    for (const MissionConfig& m : Missions()) progress.taskProgressList.push_back({m.id, 0});
    // The date is today's local day number, the same measure CheckReset compares, so a second
    // check on the same day does nothing.
    progress.refreshDate = kl::WallClock::Current().Local().DayNumber();
    GameData::single().InitDailyMission(std::move(progress));
}

void DailyMissionController::OnEnable() {
    if (_view) {
        _view->OnShow = [this] { RefreshUI(); };
        for (DailyMissionEntry* e : _view->dailyMissionEntrys) e->OnCollectClicked = [this](int i) { ClaimMission(i); };
        for (DailyMissionBox* b : _view->boxs) b->OnClick = [this](int k) { OpenBox(k); };
    }
    EventManager::Single().InvokeEvent(EventKeys::missionChange, std::string());
}

// Undoes the hooks of OnEnable, since they capture this controller. Entries and chests that find
// no callback ignore the press.
void DailyMissionController::OnDisable() {
    if (!_view) return;
    _view->OnShow = nullptr;
    for (DailyMissionEntry* e : _view->dailyMissionEntrys) e->OnCollectClicked = nullptr;
    for (DailyMissionBox* b : _view->boxs) b->OnClick = nullptr;
}

void DailyMissionController::RefreshUI() {
    if (!_view) return;
    GameData& data = GameData::single();
    const auto& missions = Missions();
    // ids is filled in Awake from the same table, so ids[i] and missions[i] are the same mission.
    // The double bound keeps both lookups in range, and before Awake the loop does nothing.
    for (size_t i = 0; i < ids.size() && i < missions.size(); ++i) {
        const int sort = static_cast<int>(i);
        _view->RefreshEntry(sort, data.GetMissionProgress(ids[i]), missions[i].need, data.IsMissionCollected(sort),
                            data.ActivityPoint());
    }
    const auto& chests = Chests();
    for (size_t k = 0; k < chests.size(); ++k) {
        const int sort = static_cast<int>(k);
        // Whether a chest is unlocked is worked out afresh from the points and not stored: 60
        // points unlock needs of 20, 40 and 60 but not 80.
        _view->RefreshBox(sort, data.ActivityPoint() >= chests[k].need, data.IsMissionBoxOpened(sort));
    }
}

// Goes through both tables to the end instead of stopping at the first hit, so the log gets a line
// for each reward waiting.
bool DailyMissionController::CheckReward() const {
    GameData& data = GameData::single();
    bool waiting = false;
    const auto& missions = Missions();
    for (size_t i = 0; i < missions.size(); ++i) {
        if (data.GetMissionProgress(missions[i].id) >= missions[i].need &&
            !data.IsMissionCollected(static_cast<int>(i))) {
            kl::Log::Info("有奖励未领取");
            waiting = true;
        }
    }
    const auto& chests = Chests();
    for (size_t k = 0; k < chests.size(); ++k) {
        if (data.ActivityPoint() >= chests[k].need && !data.IsMissionBoxOpened(static_cast<int>(k))) {
            kl::Log::Info("有宝箱奖励未领取");
            waiting = true;
        }
    }
    return waiting;
}

void DailyMissionController::ClaimMission(int i) {
    const auto& missions = Missions();
    if (i < 0 || i >= static_cast<int>(missions.size())) return;
    GameData& data = GameData::single();
    const MissionConfig& m = missions[i];
    // A second press, or a press on a mission not finished, pays nothing.
    if (data.IsMissionCollected(i) || data.GetMissionProgress(m.id) < m.need) return;
    // The claimed flag and the points are both set before the save, so they reach the disk
    // together. If the save fails, the error is logged and the claim stays in memory.
    data.SetMissionCollected(i);
    data.AddActivityPoint(m.activityPoint);
    if (!data.SaveUnion()) kl::Log::Error("领取任务奖励后保存失败");
    Play("Claim");
    // Redraws the chests as well as the missions, because the points just added may have unlocked
    // one.
    RefreshUI();
}

void DailyMissionController::OpenBox(int k) {
    const auto& chests = Chests();
    if (k < 0 || k >= static_cast<int>(chests.size())) return;
    GameData& data = GameData::single();
    // Opening a chest compares the activity points but does not spend them, so one total can open
    // several chests.
    if (data.IsMissionBoxOpened(k) || data.ActivityPoint() < chests[k].need) return;
    const int reward = chests[k].reward;
    data.SetMissionBoxOpened(k);
    data.AddDiamond(reward);
    if (!data.SaveUnion()) kl::Log::Error("打开宝箱后保存失败");
    if (Tips::single) Tips::single->ShowTip(kl::Format("+{0} <sprite index=0>", reward), 0);
    Play("ChestOpen");
    // The redraw passes the opened flag to the chest, which stops its shaking and changes its
    // picture.
    RefreshUI();
}

}  // namespace kelpline
