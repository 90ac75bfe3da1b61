/*
 * Holds the player's account record and the record of the current sea area, loads and repairs
 * both, and changes them for the rest of the game. LoadDataUnion has to run before LoadDataMap,
 * because the area load folds old skin data into the account record and may save it under the path
 * set there. Both loads go through ReadLocal, which falls back to backups and kept copies, and
 * then Merge, which prefers the server text. Most setters change memory and raise an event; the
 * change reaches disk only when SaveUnion or SaveData runs, and both write through Write.
 */
#include "src/data/GameData.h"

#include <algorithm>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/storage/AtomicFile.h"
#include "src/data/JsonRecord.h"
#include "src/data/ServerAsk.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/game/ConfigInit.h"
#include "src/tools/Platform/DataCenter.h"

namespace kelpline {

using kelpline::DataCenter;
using kelpline::EventKeys;
using kelpline::SaveFileRead;
using kelpline::SaveFileStatus;
using kl::Log;

namespace {
// Signals changes of the bag, the meat store and the bait as well as of the currencies.
void RaiseRefreshMoney() { kelpline::EventManager::Single().InvokeEvent(EventKeys::refresh_money); }
void RaiseMissionChange() { kelpline::EventManager::Single().InvokeEvent(EventKeys::missionChange, std::string()); }

bool Contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// Amounts kept in the records are ints; a sum past the largest one stops there instead of wrapping round to a
// negative amount (and saving it).
int ClampedSum(int a, int b, int64_t floor) {
    // The sum is made in 64 bits, so it can't overflow before it is clamped. With floor 0, 30 +
    // -50 gives 0, and 2147483000 + 1000 gives 2147483647.
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, floor, std::numeric_limits<int>::max()));
}

// The mask keeps the shift within 0-31, since shifting a 32-bit value by more is undefined; 33
// therefore lands on bit 1.
unsigned Bit(int n) { return 1u << (static_cast<unsigned>(n) & 31u); }

// Pads to two digits (7 becomes "07"), so that the same day always gives the same text; the date
// checks compare these texts for equality.
std::string Two(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

std::string DateText(const kl::LocalDateTime& d) { return kl::Format("{0}-{1}-{2}", d.year, Two(d.month), Two(d.day)); }

// The server copy wins whenever there is one. A server text that does not parse falls back to the local record
// rather than to defaults: the next save would otherwise write the defaults over a good local file.
template <class T>
T Merge(const std::string& serverStr, std::optional<T> local) {
    if (!serverStr.empty()) {
        if (auto server = FromJsonText<T>(serverStr)) return std::move(*server);
        Log::Error("服务器数据无法解析，使用本地数据");
    }
    return local ? std::move(*local) : T{};
}
}  // namespace

GameData& GameData::single() {
    static GameData instance;
    return instance;
}

std::string GameData::UnionFileName(const std::string& openId) { return "uniondata_" + openId + ".dt"; }

std::string GameData::MapFileName(const std::string& openId, int area) {
    return area == 0 ? "gamedata_" + openId + ".dt" : kl::Format("gamedata_{0}_{1}.dt", openId, area);
}

int GameData::CurrentArea() const {
    // The hook, when set, takes the place of the area chosen in the configuration.
    return hooks_.currentArea ? hooks_.currentArea() : ConfigInit::Instance().CurrentArea();
}

std::chrono::system_clock::time_point GameData::Now() const { return kl::WallClock::Current().Now(); }

int64_t GameData::GetNowTimeSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

std::string GameData::TodayText() const { return DateText(kl::WallClock::Current().ToLocal(Now())); }

std::string GameData::MondayText() const {
    using namespace std::chrono;
    kl::LocalDateTime today = kl::WallClock::Current().ToLocal(Now());
    sys_days day{year{today.year} / month{static_cast<unsigned>(today.month)} /
                 std::chrono::day{static_cast<unsigned>(today.day)}};
    // Days back to Monday: weekday 1 gives 0, 3 gives 2 and 0 (Sunday) gives 6. Subtracting from a
    // day count rather than from the day of the month carries correctly over month and year ends.
    year_month_day monday{day - days{(today.weekday + 6) % 7}};
    kl::LocalDateTime m;
    m.year = static_cast<int>(monday.year());
    m.month = static_cast<int>(static_cast<unsigned>(monday.month()));
    m.day = static_cast<int>(static_cast<unsigned>(monday.day()));
    return DateText(m);
}

// ---- Loading and saving ----

void GameData::NoteOutcome(const char* textKey) {
    // Both records share one notice, so the worst outcome wins whatever the load order: reset (2)
    // over repaired (1) over restored (0). If the account was restored and the area then reset,
    // the text becomes the reset one; the other way round it stays reset.
    auto rank = [](std::string_view key) {
        if (key == DamagedFileNotice::kResetKey) return 2;
        if (key == DamagedFileNotice::kRepairedKey) return 1;
        return 0;
    };
    if (!notice_) notice_ = DamagedFileNotice{textKey, {}, {}};
    if (rank(textKey) > rank(notice_->textKey)) notice_->textKey = textKey;
}

std::optional<DamagedFileNotice> GameData::TakeDamagedFileNotice() {
    auto out = std::move(notice_);
    // A moved-from optional still counts as holding a value; without the reset the next call would
    // hand out an emptied notice instead of none.
    notice_.reset();
    return out;
}

// Forgets the notice, the names barred from writing and the fact that a failed save was already
// reported. The records themselves stay as they are.
void GameData::ResetSession() {
    notice_.reset();
    unwritable_.clear();
    saveFailureTold_ = false;
}

namespace {
// What a read turned up. Clean parsed without repairs, Repaired parsed only with some, Damaged
// gave no record, and Unusable means that something other than a file occupies the place.
enum class Found { Missing, Empty, Clean, Repaired, Damaged, Unusable };

// The record and its text are filled only for Clean and Repaired; in the other cases both stay
// empty.
template <class T>
struct Examined {
    Found found = Found::Missing;
    std::optional<T> record;
    std::string text;
};

template <class T>
Examined<T> Examine(SaveFileRead read) {
    Examined<T> out;
    switch (read.status) {
        case SaveFileStatus::Missing:
            return out;
        case SaveFileStatus::Unusable:
            out.found = Found::Unusable;
            return out;
        case SaveFileStatus::Damaged:
            out.found = Found::Damaged;
            return out;
        case SaveFileStatus::Ok:
            break;
    }
    if (read.text.empty()) {
        out.found = Found::Empty;
        return out;
    }
    RecordRead<T> parsed = ParseRecord<T>(read.text);
    if (!parsed.record) {
        out.found = Found::Damaged;
        return out;
    }
    out.found = parsed.repairs == 0 ? Found::Clean : Found::Repaired;
    out.record = std::move(parsed.record);
    out.text = std::move(read.text);
    return out;
}

bool Usable(Found f) { return f == Found::Clean || f == Found::Repaired; }
}  // namespace

// Gets a damaged file out of the way of the next write and notes where it went. With replace set,
// a copy is kept and the file stays in place for the caller to overwrite; if the copy fails, the
// file is moved instead. When moving fails too, the name goes into unwritable_, which makes Write
// hold back. notice_ must already exist, as it is used here unchecked.
void GameData::SetDamagedAside(const std::string& name, bool replace, bool notAFile) {
    DataCenter& dc = DataCenter::instance();
    std::optional<std::string> kept = replace ? dc.KeepDamagedCopy(name) : std::nullopt;
    if (!kept) kept = dc.MoveDamagedAside(name);
    if (kept && notAFile) {
        Log::Error("存档位置上的不是文件，已移到：" + *kept);
        notice_->movedPaths.emplace_back(dc.FilePath(name), *kept);
    } else if (kept) {
        Log::Error("存档文件已损坏，原文件保留为：" + *kept);
        notice_->keptPaths.push_back(*kept);
    } else {
        unwritable_.insert(name);
        notice_->stuckPaths.push_back(dc.FilePath(name));
        Log::Error("损坏的存档无法移开，本次运行不会覆盖它：" + dc.FilePath(name));
    }
}

// Reads one record from disk, trying in turn the file, its clean backups, the repaired file, a
// repaired backup and, when the file is missing or empty, the kept copies. Returns nothing on a
// first launch or when no source is readable; only the second case leaves a notice. localText
// receives the text that belongs to the returned record.
template <class T>
std::optional<T> GameData::ReadLocal(const std::string& name, std::string& localText) {
    DataCenter& dc = DataCenter::instance();
    const std::string path = dc.FilePath(name);
    Examined<T> main = Examine<T>(dc.LoadFileDataChecked(name, true));
    if (main.found == Found::Clean) {
        localText = std::move(main.text);
        return std::move(main.record);
    }
    const bool absent = main.found == Found::Missing || main.found == Found::Empty;
    std::vector<std::string> asides = dc.DamagedNames(name);
    // Nothing at all of this record, anywhere: a first launch. (An empty file is no record either; we never
    // write one, though, so beside a backup or a kept copy it is a lost write.)
    if (absent && !dc.HasAnyBackup(name) && asides.empty()) return std::nullopt;

    switch (main.found) {
        case Found::Missing:
            Log::Error("存档文件不见了，尝试从备份恢复：" + path);
            break;
        case Found::Empty:
            Log::Error("存档文件为空：" + path);
            break;
        case Found::Repaired:
            Log::Error("存档内容有误，只能部分读取：" + path);
            break;
        case Found::Unusable:
            Log::Error("存档位置上不是文件：" + path);
            break;
        default:
            Log::Error("存档内容无法解析：" + path);
            break;
    }
    // Created before anything is set aside, because SetDamagedAside and the backup loop below add
    // their paths to it. A notice left by the other record is kept and extended.
    if (!notice_) notice_ = DamagedFileNotice{DamagedFileNotice::kRestoredKey, {}, {}};

    // The newest backup that reads cleanly. Damaged backups on the way are set aside, so that no later save
    // rotates them back in; the first one that could still be read with repairs is the fallback.
    std::optional<T> chosen;
    std::string chosenText;
    // Stays at reset unless one of the sources below yields a record.
    const char* outcome = DamagedFileNotice::kResetKey;
    Examined<T> repairedBackup;
    // Generation 1 is tried first, and the loop ends at the first clean backup, so older ones are
    // neither read nor moved.
    for (int g = 1; g <= kl::AtomicFile::kBackupCount && !chosen; ++g) {
        Examined<T> b = Examine<T>(dc.LoadBackupChecked(name, true, g));
        if (b.found == Found::Missing) continue;
        if (b.found == Found::Clean) {
            Log::Warning("已从备份恢复存档：" + dc.FilePath(kl::AtomicFile::BackupName(name, g)));
            chosen = std::move(b.record);
            chosenText = std::move(b.text);
            outcome = DamagedFileNotice::kRestoredKey;
            break;
        }
        // Only the first repairable backup is remembered. Its record is already in memory, so its
        // file can be moved aside like the other damaged ones.
        if (b.found == Found::Repaired && !repairedBackup.record) repairedBackup = std::move(b);
        if (auto kept = dc.MoveDamagedBackupAside(name, g)) {
            Log::Error("存档备份也已损坏，保留为：" + *kept);
            notice_->keptPaths.push_back(*kept);
        }
    }
    // No clean backup: what could be read of the file, of a backup, or (the file being gone) of a kept copy.
    auto take = [&](Examined<T>& e) {
        chosen = std::move(e.record);
        // Writes the text anew from the parsed record, so that the file put back holds the
        // repaired content and not the damaged original.
        chosenText = ToJsonText(*chosen);
        outcome = e.found == Found::Clean ? DamagedFileNotice::kRestoredKey : DamagedFileNotice::kRepairedKey;
    };
    // The main file goes before a repaired backup. Neither is tried once a clean backup has been
    // found.
    if (!chosen && main.found == Found::Repaired) take(main);
    if (!chosen && repairedBackup.record) take(repairedBackup);
    for (size_t i = 0; !chosen && absent && i < asides.size(); ++i) {
        Examined<T> a = Examine<T>(dc.LoadAsideChecked(asides[i], true));
        if (Usable(a.found)) {
            Log::Warning("已从保留的副本恢复存档：" + dc.FilePath(asides[i]));
            take(a);
        }
    }

    const bool notAFile = main.found == Found::Unusable;
    // Overwriting in place is possible only when there is a record to write and the name belongs
    // to a file; anything else has to be moved. A missing file leaves nothing to set aside.
    if (main.found != Found::Missing) SetDamagedAside(name, chosen && !notAFile, notAFile);
    // The chosen record goes back in place at once, before anything else can happen, and the backups stay as
    // they are: a restored or repaired record never pushes a clean backup out.
    if (chosen && !unwritable_.count(name) && !dc.RestoreFileData(name, chosenText, true) &&
        main.found != Found::Missing && dc.IsOccupied(name)) {
        SetDamagedAside(name, false, false);  // the damaged file is still in place: never rotate it into the backups
    }
    if (!chosen) Log::Error("存档从默认数据重新开始：" + path);
    // Comes after all the sources have been tried, so that the notice reports the final result of
    // this record.
    NoteOutcome(outcome);
    if (chosen) localText = chosenText;
    return chosen;
}

// Reads the local file even if the server text will win, so a damaged file is still noticed and
// set aside. Areas with lockType 0 and the skins with id 0 are then added if absent, so every
// loaded account owns them.
void GameData::LoadDataUnion(const std::string& serverStr) {
    const std::string& id = ServerAsk::single().OpenId;
    dataUnion = DataUnion{};
    dataUnionPath = UnionFileName(id);
    std::string localText;
    auto local = ReadLocal<DataUnion>(dataUnionPath, localText);
    dataUnion = Merge<DataUnion>(serverStr, std::move(local));
    dataUnion.openId = id;
    dataUnion.gameId = kGameId;

    ConfigInit& cfg = ConfigInit::Instance();
    // Walk the maps the table has, below the largest index: a loop up to an index taken from the table would run
    // for as long as that number says.
    for (const auto& [index, map] : cfg.MapConfigs())
        if (index >= 0 && index < cfg.MapCount() && map.lockType == 0) AddMap(index);
    if (!Contains(dataUnion.roles, 0)) dataUnion.roles.push_back(0);
    if (!Contains(dataUnion.ships, 0)) dataUnion.ships.push_back(0);
    Log::Info("互通数据：" + ToJsonText(dataUnion));
}

// Loads the record of the current area and brings it up to date. CheckDate comes before
// CheckBaitTime because a new day clears baitTime, and CheckUnionData comes last because it may
// save: what it writes then already contains the daily and weekly resets.
void GameData::LoadDataMap(const std::string& serverStr) {
    const std::string& id = ServerAsk::single().OpenId;
    dataMap = DataMap{};
    dataPath = MapFileName(id, CurrentArea());
    std::string localText;
    auto local = ReadLocal<DataMap>(dataPath, localText);
    Log::Info("本地地图数据：" + localText);
    Log::Info("服务地图器数据：" + serverStr);
    dataMap = Merge<DataMap>(serverStr, std::move(local));
    dataMap.openId = id;
    dataMap.gameId = kGameId;

    Compatibility();
    CheckDate();
    CheckWeek();
    CheckBagCapacity();
    CheckBaitTime();
    CheckUnionData();
    Log::Info("数据处理完成！");
}

// Fills in the parts that older records lack and drops bag entries whose fish id is not in the
// table. Pieces of meat are not checked.
void GameData::Compatibility() {
    if (!dataMap.weekData) dataMap.weekData.emplace();
    const auto& fish = ConfigInit::Instance().FishConfigs();
    if (fish.empty()) {
        // Without the fish table every entry would look unknown; emptying the bag then would lose real catches.
        Log::Warning("鱼表为空，跳过鱼包检查");
    } else {
        // Removes every unknown entry in one pass, keeping the order of the rest.
        std::erase_if(dataMap.unscaledFishes, [&](const FishData& f) { return fish.find(f.id) == fish.end(); });
    }
    if (!dataMap.duanWu) dataMap.duanWu.emplace();
    while (dataMap.duanWu->counts.size() < 12) dataMap.duanWu->counts.push_back(0);
    if (!dataMap.longMen) dataMap.longMen.emplace();
}

void GameData::CheckDate() {
    std::string today = TodayText();
    // Only equality counts, so a clock set back also starts a new day.
    if (today == dataMap.dayTime) return;
    Log::Info("需要重置数据!!!");
    dataMap.dayTime = today;
    dataMap.baitTime.clear();
    dataMap.baitAds = 0;
    // Tops the bait up without taking a surplus away: with defBait 10, 3 becomes 10 and 14 stays
    // 14.
    dataMap.bait = std::max(dataMap.bait, ConfigInit::Instance().GameConfig().defBait);
}

// The week is named by the date of its Monday, so the totals last through Sunday and restart at
// the first load after that.
void GameData::CheckWeek() {
    std::string key = MondayText();
    Log::Info("上一个周一的日期:" + key);
    WeekData& week = Week();
    if (week.weekTime == key) return;
    Log::Info("周期不一致，重置本周数据");
    week.weekTime = key;
    week.weekMoney = 0;
    week.weekScale = 0;
}

void GameData::CheckBagCapacity() {
    isBagDouble_ = !dataMap.bagMaxTime.empty();
    // Doubles only the base capacity of 10. Once it is 20 the test fails, so loading again does
    // not double it a second time.
    if (isBagDouble_ && dataMap.bagCapacity == 10) dataMap.bagCapacity = 20;
}

void GameData::CheckBaitTime() {
    std::string today = TodayText();
    Log::Info("当前时间：" + today + " 鱼饵广告记录时间：" + dataMap.baitTime);
    // Unlimited bait lasts for the local day on which it was granted; the flag is worked out again
    // only when this method runs.
    isBaitUnlimited_ = today == dataMap.baitTime;
}

// Moves skins kept in an older area record into the account record, refreshes the income bonuses
// and copies the area's depth to the account. LoadDataUnion must have filled dataUnion by then.
void GameData::CheckUnionData() {
    bool changed = false;
    DataUnion& a = dataUnion;
    DataMap& m = dataMap;
    // -1 marks an id that has already been folded in. A new area record starts with 0, so for an
    // account using skin 2 the larger id keeps 2 and the area gets -1; an old area with 3 raises
    // the account to 3.
    if (m.roleId != -1 && m.roleId != a.roleId) {
        a.roleId = std::max(a.roleId, m.roleId);
        m.roleId = -1;
        changed = true;
    }
    // The longer list replaces the account's list as a whole, with no merging of entries. Emptying
    // the source keeps it from winning again on the next load.
    if (m.roles.size() > a.roles.size()) {
        a.roles = m.roles;
        m.roles.clear();
        changed = true;
    }
    if (m.shipId != -1 && m.shipId != a.shipId) {
        a.shipId = std::max(a.shipId, m.shipId);
        m.shipId = -1;
        changed = true;
    }
    if (m.ships.size() > a.ships.size()) {
        a.ships = m.ships;
        m.ships.clear();
        changed = true;
    }

    ConfigInit& cfg = ConfigInit::Instance();
    const IRoleConfig* role = cfg.GetRoleConfigData(a.roleId);
    const IShipConfig* ship = cfg.GetShipConfigData(a.shipId);
    if (role && ship) {
        // Turns a fraction into a whole percentage, dropping what is left: 0.25 becomes 25. If
        // either skin is not in its table, both bonuses keep their old values.
        m.buff.roleBf = static_cast<int>(role->buff * 100.0f);
        m.buff.shipBf = static_cast<int>(ship->buff * 100.0f);
        Log::Info("角色buff:" + ToJsonText(m.buff));
    } else {
        Log::Error(kl::Format("没有找到角色或者船数据:roleid={0}、shipid={1}", a.roleId, a.shipId));
    }

    if (changed) {
        Log::Info("互通数据需要更新，兼容后互通数据：" + ToJsonText(a));
        // The account goes first. If the program stops between the two saves, the area file still
        // holds the old skins and the next load folds them in again.
        SaveUnion();
        SaveData();
    }

    int area = CurrentArea();
    MapValue* map = GetMap(area);
    if (!map) map = &AddMap(area);
    // This happens after the save above, so a changed depth reaches the account file only with a
    // later SaveUnion.
    if (map->maxDepth != m.maxDepth) map->maxDepth = m.maxDepth;
}

// Tells the player once per session, however many saves fail; ResetSession allows it again.
void GameData::NoteSaveFailed() {
    if (saveFailureTold_) return;
    saveFailureTold_ = true;
    if (hooks_.saveFailed) hooks_.saveFailed(DataCenter::instance().Folder());
}

// Writes one save file. A name in unwritable_ is written only after its place is free or the
// damaged file could be moved aside; otherwise the save is refused, so that the damaged original
// is not lost.
bool GameData::Write(const std::string& name, const std::string& json) {
    DataCenter& dc = DataCenter::instance();
    if (unwritable_.count(name)) {
        // Try again to clear the way: the folder may have become writable, or the player removed the thing.
        if (!dc.IsOccupied(name)) {
            unwritable_.erase(name);
        } else if (auto kept = dc.MoveDamagedAside(name)) {
            Log::Warning("损坏的存档已移开，保留为：" + *kept);
            unwritable_.erase(name);
        } else {
            Log::Error("未保存：损坏的存档仍在原处，不能覆盖 " + dc.FilePath(name));
            NoteSaveFailed();
            return false;
        }
    }
    if (dc.SaveFileData(name, json, true)) return true;
    NoteSaveFailed();
    return false;
}

// The result speaks only for the local file: the hook gets the text even when the write failed, so
// the other copy can still be brought up to date.
bool GameData::SaveUnion() {
    std::string json = ToJsonText(dataUnion);
    if (json.empty()) return false;
    Log::Info("保存互通数据……");
    bool ok = Write(dataUnionPath, json);
    DataCenter::instance().PlayerPrefsSave();
    if (hooks_.postUnion) hooks_.postUnion(json);
    return ok;
}

// Works like SaveUnion for the area record. Neither saves the other, so a change that touches both
// records needs both calls.
bool GameData::SaveData() {
    std::string json = ToJsonText(dataMap);
    if (json.empty()) return false;
    Log::Info("保存海域数据……");
    bool ok = Write(dataPath, json);
    DataCenter::instance().PlayerPrefsSave();
    if (hooks_.postData) hooks_.postData(json);
    return ok;
}

// Replaces both records with defaults and saves them at once under the same two names. The saves
// also pass the fresh records to the post hooks, so an old copy there does not simply come back.
void GameData::DeleteData() {
    dataUnion = DataUnion{};
    dataMap = DataMap{};
    DataCenter& dc = DataCenter::instance();
    // The player asked for a fresh start: files kept from overwriting earlier go as well.
    dc.DeleteFile(dataUnionPath);
    dc.DeleteFile(dataPath);
    unwritable_.erase(dataUnionPath);
    unwritable_.erase(dataPath);
    SaveUnion();
    SaveData();
    RaiseRefreshMoney();
}

// ---- Bag and meat ----

void GameData::AddFish(int fishId, bool needUnlockAlbums) {
    dataMap.unscaledFishes.push_back({fishId, 0});
    RaiseRefreshMoney();
    if (needUnlockAlbums) UnlockSeaFoodAlbums(fishId);
}

void GameData::RemoveFish(const FishData& fish) {
    auto& list = dataMap.unscaledFishes;
    // Id and value must both match, and only the first match goes: removing 5 from 5, 5, 7 leaves
    // 5, 7. Without a match the list stays as it is, but the event is still raised.
    if (auto it = std::find(list.begin(), list.end(), fish); it != list.end()) list.erase(it);
    RaiseRefreshMoney();
}

void GameData::ClearFish() {
    dataMap.unscaledFishes.clear();
    RaiseRefreshMoney();
}

void GameData::AddMeat(int fishId, int quality) {
    dataMap.scaledFishes.push_back({fishId, quality});
    RaiseRefreshMoney();
}

void GameData::RemoveMeat(const FishData& meat) {
    auto& list = dataMap.scaledFishes;
    // Quality is part of the match, so {4, 80} does not remove a piece stored as {4, 60}.
    if (auto it = std::find(list.begin(), list.end(), meat); it != list.end()) list.erase(it);
    RaiseRefreshMoney();
}

void GameData::ClearMeat() {
    dataMap.scaledFishes.clear();
    RaiseRefreshMoney();
}

void GameData::UnlockSeaFoodAlbums(int fishId) {
    // Each id is listed once, however often the fish is caught.
    if (!Contains(dataMap.albums, fishId)) dataMap.albums.push_back(fishId);
}

void GameData::AddBagCapacity() {
    dataMap.bagCapacity += 10;
    RaiseRefreshMoney();
}

// ---- Bait and currencies ----

void GameData::SetBaitTime() {
    dataMap.baitTime = TodayText();
    dataMap.baitAds = 0;
    dataMap.bait = ConfigInit::Instance().GameConfig().defBait;
    CheckBaitTime();
    RaiseRefreshMoney();
}

void GameData::SetBait(int value) {
    dataMap.bait = value;
    RaiseRefreshMoney();
}

void GameData::ReduceBait(int count) {
    if (count == 0) return;
    dataMap.bait -= count;
    RaiseRefreshMoney();
}

// Creates the weekly totals on first use, because a default DataMap, as after DeleteData, has
// none.
WeekData& GameData::Week() {
    if (!dataMap.weekData) dataMap.weekData.emplace();
    return *dataMap.weekData;
}

// A negative count spends money, and the balance stops at 0.
void GameData::AddMoney(int count) {
    if (count == 0) return;
    dataMap.money = ClampedSum(dataMap.money, count, 0);
    // Only income enters the weekly total: from zero, +100 and then -40 leave 60 money and a
    // weekMoney of 100.
    if (count > 0) Week().weekMoney = ClampedSum(Week().weekMoney, count, 0);
    Log::Info(kl::Format("获得{0}金币 {1}", count, Week().weekMoney));
    RaiseRefreshMoney();
}

void GameData::AddDiamond(int count) {
    if (count == 0) return;
    dataUnion.diamond = ClampedSum(dataUnion.diamond, count, 0);
    RaiseRefreshMoney();
}

void GameData::AddScale(int count) {
    // Unlike the currencies, this total may fall below zero; its floor is the smallest int. No
    // event is raised.
    Week().weekScale = ClampedSum(Week().weekScale, count, std::numeric_limits<int>::min());
}

// ---- Depth, gear, areas ----

void GameData::SetMaxDepth(int depth) {
    // The depth is a record and never goes down here; an equal or smaller value ends the call
    // without a save.
    if (dataMap.maxDepth >= depth) return;
    dataMap.maxDepth = depth;
    // Keeps the account's copy in step with the area's. Only the account is saved below, so the
    // area record still needs its own SaveData.
    if (MapValue* map = GetMap(CurrentArea())) map->maxDepth = depth;
    if (hooks_.checkFuncLocked) hooks_.checkFuncLocked();
    SaveUnion();
}

int GameData::SelectKnifeLevel() {
    // The fallback is stored, not just returned: once it has taken knifeLevel 3, a later rise to 4
    // leaves the selection at 3 until it is set anew.
    if (dataMap.selectKnifeLevel <= 0) dataMap.selectKnifeLevel = dataMap.knifeLevel;
    return dataMap.selectKnifeLevel;
}

// An area that is already unlocked is returned with its depth intact. The reference points into
// the maps vector, so adding another area may invalidate it.
MapValue& GameData::AddMap(int id) {
    if (MapValue* map = GetMap(id)) return *map;
    dataUnion.maps.push_back({id, 0});
    return dataUnion.maps.back();
}

MapValue* GameData::GetMap(int id) {
    for (MapValue& m : dataUnion.maps) {
        if (m.id == id) return &m;
    }
    return nullptr;
}

// ---- Aquarium and activities ----

void GameData::AddEgg(int rarity) {
    // Fish 0 and an empty time mark an egg that has not started hatching.
    dataUnion.aquariumData.eggs.push_back({rarity, 0, ""});
    SaveUnion();
}

void GameData::UnlockAquariumFish(int id) {
    if (!Contains(dataUnion.aquariumData.unlocked, id)) dataUnion.aquariumData.unlocked.push_back(id);
}

void GameData::DeleteAquariumData() {
    dataUnion.aquariumData = AquariumData{};
    SaveUnion();
}

ActivityDuanWu& GameData::DuanWu() {
    if (!dataMap.duanWu) dataMap.duanWu.emplace();
    return *dataMap.duanWu;
}

ActivityLongMen& GameData::LongMen() {
    if (!dataMap.longMen) dataMap.longMen.emplace();
    return *dataMap.longMen;
}

// Returns true only for a card not yet collected, so a caller can tell a new card from a
// duplicate.
bool GameData::AddZiKa(int zikaId) {
    auto& zika = DuanWu().zika;
    if (Contains(zika, zikaId)) return false;
    zika.push_back(zikaId);
    return true;
}

// ---- Missions ----

void GameData::InitDailyMission(DailyMissionProgress progress) {
    dataUnion.dailyMission = std::move(progress);
    SaveUnion();
}

// Returns null for an unknown mission. The pointer leads into the list and must not be kept across
// InitDailyMission, which replaces the list.
TaskData* GameData::GetDailyMissionProgress(int missionId) {
    for (TaskData& t : dataUnion.dailyMission.taskProgressList) {
        if (t.id == missionId) return &t;
    }
    return nullptr;
}

int GameData::GetMissionProgress(int missionId) {
    TaskData* t = GetDailyMissionProgress(missionId);
    return t ? t->p : 0;
}

void GameData::UpdateMissionProgress(int missionId, int progress) {
    std::optional<bool> locked = hooks_.taskLocked ? hooks_.taskLocked() : std::nullopt;
    // No hook and a hook without an answer both count as locked, so progress is counted only after
    // a definite "not locked".
    if (!locked || *locked) return;
    TaskData* t = GetDailyMissionProgress(missionId);
    if (!t) {
        Log::Error("找不到指定任务");
        return;
    }
    // The argument is an increment, not a new total: 2 and then 3 give 5. The sum is not capped at
    // the mission's need.
    t->p += progress;
    RaiseMissionChange();
}

bool GameData::IsMissionCollected(int sort) const { return (dataUnion.dailyMission.taskFlags & Bit(sort)) != 0; }

void GameData::SetMissionCollected(int sort) {
    // Each mission owns one bit: sort 3 sets 8, and with sort 0 also collected the flags read 9.
    // Values outside 0-7 change nothing, though the event still goes out.
    if (sort >= 0 && sort < 8) dataUnion.dailyMission.taskFlags |= static_cast<int>(Bit(sort));
    RaiseMissionChange();
}

void GameData::AddActivityPoint(int point) {
    dataUnion.dailyMission.totalActivity += point;
    RaiseMissionChange();
}

bool GameData::IsMissionBoxOpened(int sortId) const { return (dataUnion.dailyMission.boxFlags & Bit(sortId)) != 0; }

void GameData::SetMissionBoxOpened(int sortId) {
    // Setting a bit that is already set changes nothing, so a repeated call is harmless to the
    // flags.
    dataUnion.dailyMission.boxFlags |= static_cast<int>(Bit(sortId));
    RaiseMissionChange();
}

void GameData::UpdateTotalAdsCount(int count) {
    dataUnion.totalAdsCount += count;
    RaiseMissionChange();
}

// Counts one advertisement twice over, for the advertisement rewards and for the daily mission.
// The first count rises even while missions are locked, and one save covers both.
void GameData::CountWatchedAd() {
    UpdateTotalAdsCount(1);
    UpdateMissionProgress(MissionType::WatchAd, 1);
    if (!SaveUnion()) kl::Log::Error("广告次数保存失败");
}

bool GameData::IsAdsCountFlagsSet(int flag) const { return (dataUnion.adsCountFlags & Bit(flag)) != 0; }

void GameData::SetAdsCountFlags(int flag) {
    // These bits are separate from taskFlags and boxFlags, so the same index can be used in all
    // three without a clash.
    dataUnion.adsCountFlags |= static_cast<int>(Bit(flag));
    RaiseMissionChange();
}

}  // namespace kelpline
