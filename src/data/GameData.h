#pragma once
// The save-data facade: owns the two live records (the account record DataUnion and the record of the current
// sea area DataMap), loads them from their encrypted files, repairs and resets them on load, offers one operation
// per game action and announces changes on the event bus. Operations change memory only; callers save with
// SaveData (area record) or SaveUnion (account record) unless an operation says otherwise. Process-wide
// (GameData::single()), main thread only.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "src/csv/MissionType.h"
#include "src/data/DataMap.h"
#include "src/data/DataUnion.h"

namespace kelpline {

// Saves. Loading never takes a damaged or missing file for a first launch, and never lets it cost the last good
// progress:
// - a file that cannot be read, decrypted or parsed, nests too deep, is not a file at all (a folder, a FIFO, a
//   link loop), or reads only with repairs (a field of the wrong type or out of range) is damaged;
// - a damaged or missing file is restored from the newest of its backups that reads cleanly; failing that, from
//   what could be read of it (or of a backup, or of a copy kept aside earlier); failing that, the record starts
//   from defaults. Only when the file, its backups and any kept copies are all absent is it a first launch;
// - a damaged file is kept aside as "<name>.damaged-<local time>" before anything replaces it, and the restored
//   record is written back at once without touching the backups, so a kill at any point loses nothing. Something
//   that cannot be moved out of the way is never overwritten (that record is then not saved this session);
// - the start-up shows what happened once (TakeDamagedFileNotice).
// A save that cannot be written is logged each time and reported once per session through Hooks::saveFailed;
// every later save tries again.

// What the start-up shows once after damaged or missing save files were handled.
struct DamagedFileNotice {
    static constexpr const char* kRestoredKey = "save_damaged_restored";  // every record came back from a backup
    static constexpr const char* kRepairedKey = "save_damaged_repaired";  // what could be read was kept
    static constexpr const char* kResetKey = "save_damaged_reset";        // at least one record started over
    static constexpr const char* kTitleKey = "save_damaged_title";
    static constexpr const char* kKeptLineKey = "save_kept_aside";   // "{0}": where a damaged file now lies
    static constexpr const char* kStuckLineKey = "save_not_moved";   // "{0}": what could not be moved out of the way
    static constexpr const char* kMovedLineKey = "save_not_a_file";  // "{0}", "{1}": no file in the way, moved
    std::string textKey;                                             // localisation key of the dialog text
    std::vector<std::string> keptPaths;                              // where the damaged files now lie
    std::vector<std::string> stuckPaths;  // damaged paths left in place: their records are not saved this session
    // Things that were not files at all (a folder, a FIFO, a link loop) in place of a save: {from, to}.
    std::vector<std::pair<std::string, std::string>> movedPaths;
};

class GameData {
public:
    static GameData& single();

    // Links to the parts of the game around the save data. Empty functions fall back to: the area of the loaded
    // configuration tables; no fishing status object (mission progress is then ignored, as while missions are
    // locked); no save hooks. Dates come from the engine's wall clock (kl::WallClock::Current()).
    struct Hooks {
        std::function<int()> currentArea;
        // The fishing status's taskLocked flag, or nothing when no fishing status object exists.
        std::function<std::optional<bool>()> taskLocked;
        // Lets the fishing status re-evaluate which features are locked after a new best depth.
        std::function<void()> checkFuncLocked;
        std::function<void(const std::string& json)> postUnion;
        std::function<void(const std::string& json)> postData;
        // The first save of the session that could not be written, with the data folder it was meant for.
        std::function<void(const std::string& folder)> saveFailed;
    };
    void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    Hooks& hooks() { return hooks_; }

    static constexpr const char* kGameId = "kelpline";

    std::string appVersion;
    std::string dataUnionPath;  // file names in use; empty until the first load
    std::string dataPath;
    DataUnion dataUnion;
    DataMap dataMap;

    // File names for the identity.
    static std::string UnionFileName(const std::string& openId);
    static std::string MapFileName(const std::string& openId, int area);

    // Loading and saving.
    void LoadDataUnion(const std::string& serverStr);
    void LoadDataMap(const std::string& serverStr);
    void Compatibility();
    void CheckDate();
    void CheckWeek();
    void CheckBagCapacity();
    void CheckBaitTime();
    void CheckUnionData();
    // False when nothing could be written (logged); the file on disk is then the previous version.
    bool SaveUnion();
    bool SaveData();
    void DeleteData();
    int64_t GetNowTimeSeconds() const;
    // The notice of damaged files found by the loads so far, once; nothing afterwards or when all was well.
    std::optional<DamagedFileNotice> TakeDamagedFileNotice();
    // Forgets this session's notices, failed saves and paths left in place (tests that play several launches).
    void ResetSession();

    // Bag and meat store.
    int FishCount() const { return static_cast<int>(dataMap.unscaledFishes.size()); }
    const std::vector<FishData>& FishDatas() const { return dataMap.unscaledFishes; }
    void AddFish(int fishId, bool needUnlockAlbums);
    void RemoveFish(const FishData& fish);  // the first equal entry
    void ClearFish();
    int FishMeatCount() const { return static_cast<int>(dataMap.scaledFishes.size()); }
    const std::vector<FishData>& FishMeats() const { return dataMap.scaledFishes; }
    void AddMeat(int fishId, int quality);
    void RemoveMeat(const FishData& meat);
    void ClearMeat();
    void UnlockSeaFoodAlbums(int fishId);
    int MaxBagCapacity() const { return dataMap.bagCapacity; }
    void AddBagCapacity();
    bool IsBagDouble() const { return isBagDouble_; }
    void SetIsBagDouble(bool value) { isBagDouble_ = value; }

    // Bait.
    int BaitAds() const { return dataMap.baitAds; }
    void SetBaitAds(int value) { dataMap.baitAds = value; }
    bool IsBaitUnlimited() const { return isBaitUnlimited_; }
    void SetIsBaitUnlimited(bool value) { isBaitUnlimited_ = value; }
    void SetBaitTime();
    int Bait() const { return dataMap.bait; }
    void SetBait(int value);
    void ReduceBait(int count);

    // Currencies.
    int Money() const { return dataMap.money; }
    void AddMoney(int count);
    int Diamond() const { return dataUnion.diamond; }
    void AddDiamond(int count);

    // Customers and tallies.
    int CustId() const { return dataMap.custId; }
    void SetCustId(int value) { dataMap.custId = value; }
    int CustHunger() const { return dataMap.custHunger; }
    void SetCustHunger(int value) { dataMap.custHunger = value; }
    int CustMax() const { return dataMap.customerMaxIndex; }
    void SetCustMax(int value) { dataMap.customerMaxIndex = value; }
    void AddScale(int count);

    // Depth and gear.
    int MaxDepth() const { return dataMap.maxDepth; }
    void SetMaxDepth(int depth);
    int KnifeLevel() const { return dataMap.knifeLevel; }
    void SetKnifeLevel(int v) { dataMap.knifeLevel = v; }
    int HookLevel() const { return dataMap.hookLevel; }
    void SetHookLevel(int v) { dataMap.hookLevel = v; }
    int RodLevel() const { return dataMap.rodLevel; }
    void SetRodLevel(int v) { dataMap.rodLevel = v; }
    int MatLevel() const { return dataMap.matLevel; }
    void SetMatLevel(int v) { dataMap.matLevel = v; }
    int SinkerLevel() const { return dataMap.sinkerLevel; }
    void SetSinkerLevel(int v) { dataMap.sinkerLevel = v; }
    int LightLevel() const { return dataMap.lightLevel; }
    void SetLightLevel(int v) { dataMap.lightLevel = v; }
    // The chosen knife level; when none is chosen yet, the knife level becomes the choice.
    int SelectKnifeLevel();
    void SetSelectKnifeLevel(int v) { dataMap.selectKnifeLevel = v; }

    // Album.
    std::vector<int>& StarsBoxs() { return dataMap.starBoxs; }
    std::vector<int>& Albums() { return dataMap.albums; }
    std::vector<int>& Prefect() { return dataMap.prefect; }

    // Sea areas (account record). The reference stays valid until the next AddMap.
    MapValue& AddMap(int id);
    MapValue* GetMap(int id);
    std::vector<MapValue>& AllMaps() { return dataUnion.maps; }

    // Skins.
    int RoleId() const { return dataUnion.roleId; }
    void SetRoleId(int v) { dataUnion.roleId = v; }
    int ShipId() const { return dataUnion.shipId; }
    void SetShipId(int v) { dataUnion.shipId = v; }
    std::vector<int>& Roles() { return dataUnion.roles; }
    std::vector<int>& Ships() { return dataUnion.ships; }
    kelpline::Buff& Buff() { return dataMap.buff; }

    // Aquarium.
    std::vector<EggValue>& Eggs() { return dataUnion.aquariumData.eggs; }
    std::vector<FishData>& AquariumFishs() { return dataUnion.aquariumData.fishs; }
    std::vector<int>& AquariumUnlockedIds() { return dataUnion.aquariumData.unlocked; }
    int AllCapacity() const { return dataUnion.aquariumData.capacity + dataUnion.aquariumData.capacityAdd; }
    int CapacityAdd() const { return dataUnion.aquariumData.capacityAdd; }
    void SetCapacityAdd(int v) { dataUnion.aquariumData.capacityAdd = v; }
    int AllGen() const { return dataUnion.aquariumData.allGen; }
    void SetAllGen(int v) { dataUnion.aquariumData.allGen = v; }
    int MaxGenTime() const { return dataUnion.aquariumData.maxGenTime; }
    void SetMaxGenTime(int v) { dataUnion.aquariumData.maxGenTime = v; }
    const std::string& LastGetTime() const { return dataUnion.aquariumData.lastGetTime; }
    void SetLastGetTime(std::string v) { dataUnion.aquariumData.lastGetTime = std::move(v); }
    void AddEgg(int rarity);  // saves the account record
    void UnlockAquariumFish(int id);
    void DeleteAquariumData();  // saves the account record

    // Activities (area record; created on first access when a load has not yet done so).
    kelpline::SpecialFish& SpecialFish() { return dataMap.special; }
    ActivityDuanWu& DuanWu();
    ActivityLongMen& LongMen();
    bool AddZiKa(int zikaId);  // true when the card was new

    // Daily missions and advertisement counts.
    int TotalMissionCount() const { return static_cast<int>(dataUnion.dailyMission.taskProgressList.size()); }
    int MissionRefreshDate() const { return dataUnion.dailyMission.refreshDate; }
    int ActivityPoint() const { return dataUnion.dailyMission.totalActivity; }
    void InitDailyMission(DailyMissionProgress progress);  // saves the account record
    void RefreshDailyMissionDate(int date) { dataUnion.dailyMission.refreshDate = date; }
    TaskData* GetDailyMissionProgress(int missionId);
    int GetMissionProgress(int missionId);
    void UpdateMissionProgress(int missionId, int progress);
    void UpdateMissionProgress(MissionType mission, int progress) {
        UpdateMissionProgress(static_cast<int>(mission), progress);
    }
    bool IsMissionCollected(int sort) const;
    void SetMissionCollected(int sort);  // only sorts 0 to 7 are recorded
    void AddActivityPoint(int point);
    bool IsMissionBoxOpened(int sortId) const;
    void SetMissionBoxOpened(int sortId);
    int GetTotalAdsCount() const { return dataUnion.totalAdsCount; }
    void UpdateTotalAdsCount(int count);
    // A completed rewarded advertisement: 1 more on the total and on the WatchAd mission (while missions are
    // unlocked); saves the account record.
    void CountWatchedAd();
    bool IsAdsCountFlagsSet(int flag) const;
    void SetAdsCountFlags(int flag);

    // Today's local date as the short text kept in dayTime and baitTime ("yyyy-MM-dd").
    std::string TodayText() const;
    // The short date text of the most recent Monday (today on a Monday).
    std::string MondayText() const;

private:
    GameData() = default;

    // The local record of a file; nothing when there is none. A damaged file is handled here (see above).
    template <class T>
    std::optional<T> ReadLocal(const std::string& name, std::string& localText);
    // Severity of an outcome for the notice: restored < repaired < reset.
    void NoteOutcome(const char* textKey);
    // Clears the name of a damaged file before a good record replaces it (a copy stays behind when replace).
    void SetDamagedAside(const std::string& name, bool replace, bool notAFile);
    bool Write(const std::string& name, const std::string& json);
    void NoteSaveFailed();
    int CurrentArea() const;
    std::chrono::system_clock::time_point Now() const;
    WeekData& Week();

    Hooks hooks_;
    bool isBagDouble_ = false;
    bool isBaitUnlimited_ = false;
    std::optional<DamagedFileNotice> notice_;
    std::set<std::string> unwritable_;  // damaged files that could not be moved aside: never overwrite them
    bool saveFailureTold_ = false;
};

}  // namespace kelpline
