#pragma once
// The registry of configuration tables: loads the tables of one sea area, one table per frame, and answers
// lookups by id, level or index. One registry per process (ConfigInit::Instance()). The registry owns every
// record; pointers it hands out stay valid until the next load begins rebuilding that table.
//
// Loading runs inside the engine's frame loop. Either start it on a component of your own:
//
//   StartCoroutine(ConfigInit::Instance().LoadConfig(area, [this] { OnTablesLoaded(); }));
//
// or call Init(area, callback), which runs it on the registry's own object that survives scene loads (so hiding
// or destroying the screen that asked cannot cut the load short).
//
// The first table is read at once, each further table one frame later; after the last one the routine waits
// 0.1 s of real time and calls the callback. A missing table, a short line, a duplicate key or a bad "Config" line
// is logged with the file and line and skipped; the load always reaches the callback. Starting a new load while
// one runs supersedes the older one, which then ends without calling its callback. Killing the routine (its
// component destroyed) leaves the tables half rebuilt until the next load.
//
// Tables are outside data (content bundles are downloaded): a number outside its column's range is logged and
// taken as the nearer bound, a key or id outside its range skips its line, and a table stops after 1000 rows. The
// ranges stand beside the columns in ConfigInitTables.cpp and in docs/content.md.
//
// Tables are text resources: "csv/def/<name>" for the shared tables, "csv/<area>/<name>_<area>" for the others.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/csv/IAquariumFishConfig.h"
#include "src/csv/IConfig.h"
#include "src/csv/ICustomerConfig.h"
#include "src/csv/IExchangeConfig.h"
#include "src/csv/IFishConfig.h"
#include "src/csv/IHookConfig.h"
#include "src/csv/IHookMatConfig.h"
#include "src/csv/IKnifeConfig.h"
#include "src/csv/ILightConfig.h"
#include "src/csv/IMapConfig.h"
#include "src/csv/IPropConfig.h"
#include "src/csv/IRodConfig.h"
#include "src/csv/IRoleConfig.h"
#include "src/csv/IShipConfig.h"
#include "src/csv/ISinkerConfig.h"
#include "src/csv/IStarRewardConfig.h"
#include "src/csv/MissionConfig.h"
#include "src/csv/MissionRewardConfig.h"

namespace kl {
class GameObject;
}

namespace kelpline {

class ConfigInit {
public:
    // Returns the whole text of a table by resource path ("csv/def/MapConfig"), or nothing when it is missing.
    using TextSource = std::function<std::optional<std::string>(const std::string& path)>;

    static ConfigInit& Instance();

    // The tables that exist once for all areas.
    static const std::vector<std::string> defCfg;

    // Replaces where table texts come from; nullptr restores the default, "<content dir>/<path>.csv".
    void SetTextSource(TextSource source);
    // Called with the area when a load begins (the area manager keeps its current area in step).
    void SetAreaListener(std::function<void(int area)> listener);

    // Loads every table for the area, one per frame, then calls callback (if set). Run it with StartCoroutine.
    kl::Routine LoadConfig(int area, std::function<void()> callback);
    // Logs "开始加载配置文件" and runs LoadConfig on a persistent object of the current engine.
    void Init(int area, std::function<void()> callback);
    // The text of one table for the current area, following the path rule above.
    std::optional<std::string> LoadAssets(const std::string& name) const;
    std::string TablePath(const std::string& name) const;

    // The area whose tables are (being) loaded; 0 before any load.
    int CurrentArea() const { return currentArea; }
    bool IsLoading() const { return loading; }
    // True once a load has reached its callback.
    bool IsLoaded() const { return loaded; }

    static int StringToInt(std::string_view text);
    static float StringToFloat(std::string_view text);
    static bool IsNullOrEmpty(std::string_view text);

    // Lookups. "Clamped": a level or sort id ≤ 0 is taken as 1, one above the largest key as the largest key.
    // A miss logs one error line and returns nullptr.
    IConfig& GameConfig() { return gameConfig; }
    const IConfig& GameConfig() const { return gameConfig; }

    const IMapConfig* GetMapConfigData(int index) const;
    int MapCount() const;  // the largest map index (not the number of maps); -1 when there is none
    const std::map<int, IMapConfig>& MapConfigs() const { return mapConfigs; }

    const IAquariumFishConfig* GetAquariumFish(int fishId) const;  // no log on a miss
    std::vector<const IAquariumFishConfig*> GetAquariumFishByEgg(int egg) const;
    const std::vector<IAquariumFishConfig>& AquariumFishConfigs() const { return aquariumFishConfigs; }

    const IFishConfig* GetFishConfigData(int id) const;
    const std::unordered_map<int, IFishConfig>& FishConfigs() const { return fishConfigs; }

    int MaxCustomerSort() const;
    std::vector<const ICustomerConfig*> GetCustomerConfigDataList() const;
    const ICustomerConfig* GetCustomerConfigDataBySort(int sortId) const;  // clamped

    const IKnifeConfig* GetKnifeConfigData(int level) const;      // clamped
    const IRodConfig* GetRodConfigData(int level) const;          // clamped
    const IHookConfig* GetHookConfigData(int level) const;        // clamped
    const IHookMatConfig* GetHookMatConfigData(int level) const;  // clamped
    const ISinkerConfig* GetSinkerConfigData(int level) const;    // clamped
    const ILightConfig* GetLightConfigData(int level) const;      // clamped
    // The level of the largest entry of each gear table; 0 when the table is empty.
    int MaxKnifeLevel() const;
    int MaxRodLevel() const;
    int MaxHookLevel() const;
    int MaxHookMatLevel() const;
    int MaxSinkerLevel() const;
    int MaxLightLevel() const;
    const std::map<int, IKnifeConfig>& KnifeConfigs() const { return knifeConfigs; }
    const std::map<int, IHookConfig>& HookConfigs() const { return hookConfigs; }

    const std::vector<IStarRewardConfig>& StarRewardConfig() const { return starRewardConfigs; }

    const IPropConfig* GetPropConfigData(int id) const;

    const IRoleConfig* GetRoleConfigData(int id) const;
    const std::unordered_map<int, IRoleConfig>& RoleConfigs() const { return roleConfigs; }
    const IShipConfig* GetShipConfigData(int id) const;
    const std::unordered_map<int, IShipConfig>& ShipConfigs() const { return shipConfigs; }

    std::vector<int> GetIds() const;                                // mission ids in file order
    const kelpline::MissionConfig* GetMissionConfig(int id) const;  // first with that id; no log on a miss
    const std::vector<kelpline::MissionConfig>& MissionConfig() const { return missionConfigs; }

    const std::vector<MissionRewardConfig>& MissionRewards() const { return missionRewards; }
    // reward of the first entry whose need equals the points; 0 when none.
    int GetMissionRewardByPoint(int activityPoint) const;
    // reward of list entry number sortId; 0 (and an error line) when it is outside the list.
    int GetMissionRewardBySortID(int sortId) const;
    const std::vector<MissionRewardConfig>& AdWatchCountRewards() const { return adWatchCountRewards; }
    int GetAdWatchCountReward(int requireAmount) const;  // 0 when none
    // The reward exchange's codes in table order.
    const std::vector<IExchangeConfig>& ExchangeConfigs() const { return exchangeConfigs; }

private:
    ConfigInit();
    static constexpr size_t kTableCount = 19;
    // Rebuilds table number index of the load order.
    void InitTable(size_t index);

    void InitConfig();
    void InitMapConfig();
    void InitAquariumFishConfig();
    void InitFishConfig();
    void InitCustomerConfig();
    void InitKnifeConfig();
    void InitRodConfig();
    void InitHookConfig();
    void InitHookMatConfig();
    void InitStarRewardConfig();
    void InitPropConfig();
    void InitSinkerConfig();
    void InitLightConfig();
    void InitRoleConfig();
    void InitShipConfig();
    void InitDailyMissionConfig();
    void InitMissionRewardConfig();
    void InitAdWatchCountRewardConfig();
    void InitExchangeConfig();

    kl::Handle<kl::GameObject> host;
    TextSource textSource;
    std::function<void(int)> areaListener;
    int currentArea = 0;
    bool loading = false;
    bool loaded = false;
    uint64_t loadGeneration = 0;

    std::function<void()> callback;
    IConfig gameConfig;
    std::unordered_map<int, IFishConfig> fishConfigs;
    std::unordered_map<int, IPropConfig> propConfigs;
    std::unordered_map<int, IRoleConfig> roleConfigs;
    std::unordered_map<int, IShipConfig> shipConfigs;
    std::map<int, IMapConfig> mapConfigs;
    std::map<int, ICustomerConfig> customerConfigs;
    std::map<int, IKnifeConfig> knifeConfigs;
    std::map<int, IRodConfig> rodConfigs;
    std::map<int, IHookConfig> hookConfigs;
    std::map<int, IHookMatConfig> hookMatConfigs;
    std::map<int, ISinkerConfig> sinkerConfigs;
    std::map<int, ILightConfig> lightConfigs;
    std::vector<IStarRewardConfig> starRewardConfigs;
    std::vector<IAquariumFishConfig> aquariumFishConfigs;
    std::vector<kelpline::MissionConfig> missionConfigs;
    std::vector<MissionRewardConfig> missionRewards;
    std::vector<MissionRewardConfig> adWatchCountRewards;
    std::vector<IExchangeConfig> exchangeConfigs;
};

}  // namespace kelpline
