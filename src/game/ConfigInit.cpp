/*
 * Steps through the table readers one per frame and serves the containers they fill through small
 * search helpers. LoadConfig sets currentArea first, because TablePath builds the area's file
 * names from it and the readers fetch their text through LoadAssets. A load counter shared by all
 * loads makes an older load stop at its next resume once a newer one has begun.
 */
#include "src/game/ConfigInit.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/game/ConfigParse.h"
#include "src/manager/ContentText.h"

namespace kelpline {

namespace {

std::optional<std::string> ReadContentCsv(const std::string& path) { return ContentText::Read(path, {".csv"}); }

// Finds the clamped key; the miss line names the key that was looked up.
template <class Rec>
const Rec* FindClamped(const std::map<int, Rec>& table, int key, std::string_view missFormat) {
    // With levels 1 to 50, key 0 becomes 1 and key 60 becomes 50. Only the ends are clamped: a gap
    // inside the table, such as 3 among 1, 2, 4, still misses. An empty table has no largest key
    // to read, so it goes straight to the miss.
    if (key <= 0) key = 1;
    if (!table.empty() && key > table.rbegin()->first) key = table.rbegin()->first;
    if (auto it = table.find(key); it != table.end()) return &it->second;
    kl::Log::Error(kl::Format(missFormat, key));
    return nullptr;
}

// Serves both ordered and unordered maps. The key is not clamped, since a neighbouring id would be
// a different record.
template <class Map>
const typename Map::mapped_type* Find(const Map& table, int key, std::string_view missFormat) {
    if (auto it = table.find(key); it != table.end()) return &it->second;
    kl::Log::Error(kl::Format(missFormat, key));
    return nullptr;
}

// Relies on std::map's ascending order. It is the largest key, not the number of entries: keys 1,
// 2, 5 give 5.
template <class Rec>
int LastKey(const std::map<int, Rec>& table) {
    return table.empty() ? 0 : table.rbegin()->first;
}

// Matches need exactly, not as a threshold: with needs 20 and 50, asking for 30 gives 0. Among
// equal needs the first entry wins.
int RewardByNeed(const std::vector<MissionRewardConfig>& list, int need) {
    auto it = std::find_if(list.begin(), list.end(), [&](const MissionRewardConfig& r) { return r.need == need; });
    return it == list.end() ? 0 : it->reward;
}

}  // namespace

// These names must match the ones the readers pass to ReadRows, because TablePath compares them
// literally. A shared table left out here would be looked for in the area's folder.
const std::vector<std::string> ConfigInit::defCfg = {"MapConfig",
                                                     "RoleConfig",
                                                     "ShipConfig",
                                                     "AquariumFishConfig",
                                                     "MissionConfig",
                                                     "MissionRewardConfig",
                                                     "AdWatchCountRewardConfig",
                                                     "ExchangeConfig"};

ConfigInit::ConfigInit() : textSource(ReadContentCsv) {}

ConfigInit& ConfigInit::Instance() {
    static ConfigInit instance;
    return instance;
}

// An empty std::function would throw when LoadAssets calls it, so textSource is kept callable by
// putting the default back.
void ConfigInit::SetTextSource(TextSource source) { textSource = source ? std::move(source) : ReadContentCsv; }

void ConfigInit::SetAreaListener(std::function<void(int area)> listener) { areaListener = std::move(listener); }

// The case numbers are the load order. LoadConfig passes 0 to kTableCount - 1, so a new table
// needs both a case here and a higher count; otherwise it is not reached.
void ConfigInit::InitTable(size_t index) {
    switch (index) {
        case 0:
            return InitConfig();
        case 1:
            return InitMapConfig();
        case 2:
            return InitAquariumFishConfig();
        case 3:
            return InitFishConfig();
        case 4:
            return InitCustomerConfig();
        case 5:
            return InitKnifeConfig();
        case 6:
            return InitRodConfig();
        case 7:
            return InitHookConfig();
        case 8:
            return InitHookMatConfig();
        case 9:
            return InitStarRewardConfig();
        case 10:
            return InitPropConfig();
        case 11:
            return InitSinkerConfig();
        case 12:
            return InitLightConfig();
        case 13:
            return InitRoleConfig();
        case 14:
            return InitShipConfig();
        case 15:
            return InitDailyMissionConfig();
        case 16:
            return InitMissionRewardConfig();
        case 17:
            return InitAdWatchCountRewardConfig();
        case 18:
            return InitExchangeConfig();
        default:
            return;
    }
}

kl::Routine ConfigInit::LoadConfig(int area, std::function<void()> onLoaded) {
    // Each load remembers its own number. If load 1 is suspended when load 2 begins, the counter
    // becomes 2, and load 1 finds 1 != 2 on waking and ends. Its callback has by then been
    // replaced by load 2's.
    const uint64_t generation = ++loadGeneration;
    kl::Log::Info("开始加载配置文件");
    currentArea = area;
    loading = true;
    // Told before any table is read, so the listener's area is already the new one when the
    // callback runs.
    if (areaListener) areaListener(area);
    callback = std::move(onLoaded);

    for (size_t i = 0; i < kTableCount; ++i) {
        if (i > 0) {
            co_await kl::NextFrame();
            // Checked straight after the resume and before InitTable, so a superseded load does
            // not write into tables the newer one is rebuilding.
            if (generation != loadGeneration) co_return;
        }
        InitTable(i);
    }
    // Real time, so that a load started while the game is paused still finishes.
    co_await kl::WaitSecondsRealtime(0.1f);
    if (generation != loadGeneration) co_return;
    loading = false;
    // Not reset when a later load begins, so IsLoaded stays true during a reload and IsLoading is
    // the one that tells whether tables are being rebuilt.
    loaded = true;
    kl::Log::Info("配置表初始化完成！");
    // Moved to a local and cleared before the call, because the callback may start another load,
    // which assigns this member while the old function is still running.
    auto done = std::move(callback);
    callback = nullptr;
    if (done) done();
}

void ConfigInit::Init(int area, std::function<void()> onLoaded) {
    // The host is made once and reused by later calls. The plain component is there because
    // StartCoroutine has to run on one.
    if (!host) {
        host = kl::GameObject::Create("ConfigInit");
        host->AddComponent<kl::Component>();
        kl::DontDestroyOnLoad(host.Get());
    }
    host->GetComponent<kl::Component>()->StartCoroutine(LoadConfig(area, std::move(onLoaded)));
}

// In area 2, "FishConfig" gives "csv/2/FishConfig_2", while "MapConfig" gives "csv/def/MapConfig"
// in every area.
std::string ConfigInit::TablePath(const std::string& name) const {
    if (std::find(defCfg.begin(), defCfg.end(), name) != defCfg.end()) return "csv/def/" + name;
    return kl::Format("csv/{0}/{1}_{0}", currentArea, name);
}

std::optional<std::string> ConfigInit::LoadAssets(const std::string& name) const { return textSource(TablePath(name)); }

int ConfigInit::StringToInt(std::string_view text) { return ConfigParse::StringToInt(text); }
float ConfigInit::StringToFloat(std::string_view text) { return ConfigParse::StringToFloat(text); }
bool ConfigInit::IsNullOrEmpty(std::string_view text) { return ConfigParse::IsNullOrEmpty(text); }

const IMapConfig* ConfigInit::GetMapConfigData(int index) const {
    return Find(mapConfigs, index, "没有找到索引为{0}的地图数据");
}

// Index 0 is a valid map, so an empty table needs -1 to differ from a table holding map 0 alone.
int ConfigInit::MapCount() const { return mapConfigs.empty() ? -1 : mapConfigs.rbegin()->first; }

// The reader keeps repeated ids, so the first line with the id wins.
const IAquariumFishConfig* ConfigInit::GetAquariumFish(int fishId) const {
    for (const auto& fish : aquariumFishConfigs)
        if (fish.id == fishId) return &fish;
    return nullptr;
}

std::vector<const IAquariumFishConfig*> ConfigInit::GetAquariumFishByEgg(int egg) const {
    std::vector<const IAquariumFishConfig*> out;
    for (const auto& fish : aquariumFishConfigs)
        if (fish.egg == egg) out.push_back(&fish);
    return out;
}

const IFishConfig* ConfigInit::GetFishConfigData(int id) const {
    return Find(fishConfigs, id, "没有找到id为{0}的鱼数据");
}

// The table is keyed by sortId, not by the customer's id, so this is the upper end of what
// GetCustomerConfigDataBySort can find.
int ConfigInit::MaxCustomerSort() const { return LastKey(customerConfigs); }

// Comes out in ascending sortId order, whatever the order of lines in the file.
std::vector<const ICustomerConfig*> ConfigInit::GetCustomerConfigDataList() const {
    std::vector<const ICustomerConfig*> out;
    for (const auto& [sortId, customer] : customerConfigs) out.push_back(&customer);
    return out;
}

const ICustomerConfig* ConfigInit::GetCustomerConfigDataBySort(int sortId) const {
    return FindClamped(customerConfigs, sortId, "没有找到sortId为{0}的顾客数据");
}

const IKnifeConfig* ConfigInit::GetKnifeConfigData(int level) const {
    return FindClamped(knifeConfigs, level, "没有找到等级为{0}的刀");
}
const IRodConfig* ConfigInit::GetRodConfigData(int level) const {
    return FindClamped(rodConfigs, level, "没有找到等级为{0}的鱼竿");
}
const IHookConfig* ConfigInit::GetHookConfigData(int level) const {
    return FindClamped(hookConfigs, level, "没有找到等级为{0}的鱼钩");
}
const IHookMatConfig* ConfigInit::GetHookMatConfigData(int level) const {
    return FindClamped(hookMatConfigs, level, "没有找到等级为{0}的鱼钩材质");
}
const ISinkerConfig* ConfigInit::GetSinkerConfigData(int level) const {
    return FindClamped(sinkerConfigs, level, "没有找到等级为{0}的鱼坠");
}
const ILightConfig* ConfigInit::GetLightConfigData(int level) const {
    return FindClamped(lightConfigs, level, "没有找到等级为{0}的照明");
}

// These maxima are the same keys that the clamped lookups fall back to, so asking for a level
// above the maximum returns the maximum's record.
int ConfigInit::MaxKnifeLevel() const { return LastKey(knifeConfigs); }
int ConfigInit::MaxRodLevel() const { return LastKey(rodConfigs); }
int ConfigInit::MaxHookLevel() const { return LastKey(hookConfigs); }
int ConfigInit::MaxHookMatLevel() const { return LastKey(hookMatConfigs); }
int ConfigInit::MaxSinkerLevel() const { return LastKey(sinkerConfigs); }
int ConfigInit::MaxLightLevel() const { return LastKey(lightConfigs); }

const IPropConfig* ConfigInit::GetPropConfigData(int id) const { return Find(propConfigs, id, "没有找到{0}的道具"); }

const IRoleConfig* ConfigInit::GetRoleConfigData(int id) const {
    return Find(roleConfigs, id, "没有找到id为{0}的角色");
}

const IShipConfig* ConfigInit::GetShipConfigData(int id) const { return Find(shipConfigs, id, "没有找到id为{0}的船"); }

// Repeated ids stay in the list, while GetMissionConfig answers with the first of them.
std::vector<int> ConfigInit::GetIds() const {
    std::vector<int> ids;
    for (const auto& mission : missionConfigs) ids.push_back(mission.id);
    return ids;
}

const kelpline::MissionConfig* ConfigInit::GetMissionConfig(int id) const {
    for (const auto& mission : missionConfigs)
        if (mission.id == id) return &mission;
    return nullptr;
}

int ConfigInit::GetMissionRewardByPoint(int activityPoint) const { return RewardByNeed(missionRewards, activityPoint); }

int ConfigInit::GetMissionRewardBySortID(int sortId) const {
    // sortId counts from 0: with 5 entries, 0 to 4 are valid. The negative test must come before
    // the cast to size_t below, where -1 would turn into a huge index.
    if (sortId < 0 || sortId >= static_cast<int>(missionRewards.size())) {
        kl::Log::Error(kl::Format("No mission chest number {0} (the table has {1})", sortId, missionRewards.size()));
        return 0;
    }
    return missionRewards[static_cast<size_t>(sortId)].reward;
}

// Same exact match as the mission points, on the advertisement list: a count between two entries
// gives 0.
int ConfigInit::GetAdWatchCountReward(int requireAmount) const {
    return RewardByNeed(adWatchCountRewards, requireAmount);
}

}  // namespace kelpline
