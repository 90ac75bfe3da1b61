// The table readers of ConfigInit: one per table, each rebuilding its container from the current area's file.
#include <functional>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "src/game/ConfigInit.h"
#include "src/game/ConfigParse.h"

namespace kelpline {

namespace {

// Tables are outside data (bundles are downloaded later): every numeric column has a sane range, derived from the
// shipped tables with wide headroom. A value outside its range is logged and taken as the nearest bound; a key or
// id outside its range skips the line, since a clamped key would stand for a different record. The ranges are
// written beside the columns below and listed in docs/content.md.
constexpr int kMaxId = 9'999'999;    // ids of creatures, customers, props, skins
constexpr int kMaxLevel = 1000;      // gear levels (shipped: up to 50)
constexpr int kMaxPictureId = 1000;  // gear picture and name numbers (shipped: up to 10)
constexpr int kMaxArea = 99;         // area indices (shipped: 0..3)
constexpr int kMaxDepth = 20'000;    // metres (shipped: fish to 2000, rods to 1200, sinkers to 900)
constexpr int kMaxPrice = 100'000'000;
constexpr int kMaxKind = 99;  // small enumerations (types, unlock kinds, seasons)
// A table longer than this is cut with a log line (shipped: 50 rows at most).
constexpr size_t kMaxRows = 1000;

// One accepted line of a table, with its file and line number for log lines.
struct Row {
    const std::string& path;
    int line;  // 1-based, the header is line 1
    const std::vector<std::string>& cells;

    int Int(size_t i, std::string_view column, int lo, int hi) const {
        return Clamped(i, column, ConfigParse::StringToInt(cells[i]), lo, hi);
    }
    int Prefixed(size_t i, std::string_view column, int lo, int hi) const {
        return Clamped(i, column, ConfigParse::PrefixedToInt(cells[i]), lo, hi);
    }
    float Float(size_t i, std::string_view column, float lo, float hi) const {
        return Clamped(i, column, ConfigParse::StringToFloat(cells[i]), lo, hi);
    }
    // A key or id column: false, with the line skipped and logged, when its value is outside lo..hi.
    bool Key(size_t i, std::string_view column, int lo, int hi, int& out) const {
        out = ConfigParse::StringToInt(cells[i]);
        if (out >= lo && out <= hi) return true;
        Skip(kl::Format("{0} \"{1}\" is outside {2}..{3}", column, cells[i], lo, hi));
        return false;
    }
    const std::string& Text(size_t i) const { return cells[i]; }
    void Skip(std::string_view reason) const {
        kl::Log::Warning(kl::Format("{0} line {1}: {2}; line skipped", path, line, reason));
    }

private:
    template <class T>
    T Clamped(size_t i, std::string_view column, T value, T lo, T hi) const {
        if (value >= lo && value <= hi) return value;
        T taken = value < lo ? lo : hi;
        kl::Log::Warning(kl::Format("{0} line {1}: {2} \"{3}\" is outside {4}..{5}; taken as {6}", path, line, column,
                                    cells[i], lo, hi, taken));
        return taken;
    }
};

// Calls onRow for every line after the header that is not empty, has a first cell and at least minCells cells.
// A table whose file holds no such line says so: an empty table is never what the content meant.
void ReadRows(const ConfigInit& registry, const std::string& name, size_t minCells,
              const std::function<void(const Row&)>& onRow) {
    const std::string path = registry.TablePath(name);
    auto text = registry.LoadAssets(name);
    if (!text) {
        kl::Log::Error(kl::Format("Config table {0} not found; it stays empty", path));
        return;
    }
    auto lines = ConfigParse::SplitLines(*text);
    size_t rows = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        auto cells = ConfigParse::SplitCells(lines[i]);
        if (cells[0].empty()) continue;
        Row row{path, static_cast<int>(i + 1), cells};
        if (cells.size() < minCells) {
            row.Skip(kl::Format("{0} cells, {1} needed", cells.size(), minCells));
            continue;
        }
        if (++rows > kMaxRows) {
            kl::Log::Error(
                kl::Format("{0} has more than {1} rows; line {2} and the rest are ignored", path, kMaxRows, i + 1));
            return;
        }
        onRow(row);
    }
    if (rows == 0) kl::Log::Warning(kl::Format("Config table {0} has no rows; it stays empty", path));
}

// Keys occur once per file; a repeated key keeps the first line.
template <class Map, class Rec>
void Insert(Map& table, int key, Rec&& record, const Row& row) {
    if (!table.emplace(key, std::forward<Rec>(record)).second) row.Skip(kl::Format("duplicate key {0}", key));
}

template <class Rec>
void ReadSkin(const ConfigInit& registry, const std::string& name, std::unordered_map<int, Rec>& table) {
    table.clear();
    ReadRows(registry, name, 7, [&](const Row& r) {
        Rec skin;
        if (!r.Key(0, "id", 0, kMaxId, skin.id)) return;
        skin.unlockType = r.Int(1, "unlockType", 0, kMaxKind);
        skin.condition = r.Int(2, "condition", 0, kMaxDepth);  // metres (shipped: up to 1800)
        skin.area = r.Int(3, "area", 0, kMaxArea);
        skin.buff = r.Float(4, "buff", 0.0f, 1.0f);  // income bonus fraction (shipped: up to 0.1)
        skin.conditionDescCN = r.Text(5);
        skin.conditionDesc = r.Text(6);
        Insert(table, skin.id, std::move(skin), r);
    });
}

void ReadRewards(const ConfigInit& registry, const std::string& name, std::vector<MissionRewardConfig>& list) {
    list.clear();
    ReadRows(registry, name, 2, [&](const Row& r) {
        MissionRewardConfig reward;
        reward.need = r.Int(0, "need", 0, 1'000'000);      // points or advertisements (shipped: up to 150)
        reward.reward = r.Int(1, "reward", 0, kMaxPrice);  // diamonds (shipped: up to 8000)
        list.push_back(reward);
    });
}

}  // namespace

void ConfigInit::InitConfig() {
    // The settings object is kept: lines overwrite the fields they name, the rest stay as the last area left them.
    ReadRows(*this, "Config", 2, [&](const Row& r) {
        if (r.Text(1).empty()) return;
        switch (gameConfig.SetField(r.Text(0), r.Text(1))) {
            case IConfig::SetResult::Set:
                break;
            case IConfig::SetResult::Clamped: {
                IConfig::Range range = *IConfig::RangeOf(r.Text(0));
                kl::Log::Warning(kl::Format("{0} line {1}: {2} \"{3}\" is outside {4}..{5}; taken as {6}", r.path,
                                            r.line, r.Text(0), r.Text(1), range.lo, range.hi,
                                            gameConfig.NumberOf(r.Text(0))));
                break;
            }
            case IConfig::SetResult::UnknownField:
                r.Skip(kl::Format("no setting named \"{0}\"", r.Text(0)));
                break;
            case IConfig::SetResult::BadValue:
                r.Skip(kl::Format("\"{0}\" is not a value for {1}", r.Text(1), r.Text(0)));
                break;
        }
    });
}

void ConfigInit::InitMapConfig() {
    mapConfigs.clear();
    ReadRows(*this, "MapConfig", 8, [&](const Row& r) {
        IMapConfig map;
        if (!r.Key(0, "index", 0, kMaxArea, map.index)) return;  // shipped: 0..3
        map.lockType = r.Int(1, "lockType", 0, kMaxKind);
        map.uniteMap = r.Int(2, "uniteMap", 0, kMaxArea);
        map.condition = r.Int(3, "condition", 0, kMaxDepth);  // metres (shipped: up to 1000)
        map.name = r.Text(4);
        map.nameCN = r.Text(5);
        map.eggCount = r.Int(6, "eggCount", 0, 20);         // eggs placed in the sea (shipped: 2..3)
        map.eggRatio = r.Float(7, "eggRatio", 0.0f, 1.0f);  // a chance
        Insert(mapConfigs, map.index, std::move(map), r);
    });
}

void ConfigInit::InitAquariumFishConfig() {
    aquariumFishConfigs.clear();
    ReadRows(*this, "AquariumFishConfig", 12, [&](const Row& r) {
        IAquariumFishConfig fish;
        if (!r.Key(0, "id", 0, kMaxId, fish.id)) return;
        fish.name = r.Text(1);
        fish.rarity = r.Int(2, "rarity", 0, 4);                   // index into the rarity colours
        fish.time = r.Int(3, "time", 0, 7 * 24 * 3600);           // seconds to hatch (shipped: up to 7200)
        fish.minGen = r.Int(4, "minGen", 0, 1'000'000);           // income a minute (shipped: up to 120)
        fish.maxGen = r.Int(5, "maxGen", 0, 1'000'000);           // (shipped: up to 180)
        fish.egg = r.Int(6, "egg", 0, kMaxArea);                  // egg kind = the sea it was found in
        fish.price = r.Int(7, "price", 0, kMaxPrice);             // (shipped: up to 32000)
        fish.weightNormal = r.Int(8, "weightNormal", 0, 10'000);  // choice weights (shipped: 1..40)
        fish.weightHigher = r.Int(9, "weightHigher", 0, 10'000);
        fish.size = r.Float(10, "size", 0.05f, 10.0f);      // world scale (shipped: 0.7..1.2)
        fish.sizeUI = r.Float(11, "sizeUI", 0.05f, 10.0f);  // (shipped: 0.84..1.44)
        aquariumFishConfigs.push_back(std::move(fish));
    });
}

void ConfigInit::InitFishConfig() {
    fishConfigs.clear();
    ReadRows(*this, "FishConfig", 21, [&](const Row& r) {
        IFishConfig fish;
        if (!r.Key(0, "id", 1, kMaxId, fish.id)) return;  // shipped: 11001..43005
        fish.type = r.Prefixed(1, "type", 0, kMaxKind);   // a GameConfig::FishType (1..6)
        fish.name = r.Text(2);
        fish.rarity = r.Prefixed(3, "rarity", 0, 4);                     // index into the rarity colours
        fish.star = r.Int(4, "star", 0, 100);                            // album stars (shipped: up to 5)
        fish.hp = r.Int(5, "hp", 0, 1'000'000);                          // (shipped: 1..671)
        fish.scaleCount = r.Int(6, "scaleCount", 0, kMaxPrice);          // scale value (shipped: up to 130000)
        fish.scaleDurability = r.Int(7, "scaleDurability", 0, 100'000);  // (shipped: up to 39)
        fish.size = r.Float(8, "size", 0.05f, 10.0f);                    // world scale (shipped: 0.5..3)
        fish.icon = r.Text(9);
        fish.minDepth = r.Int(10, "minDepth", 0, kMaxDepth);  // metres (shipped: up to 1780)
        fish.maxDepth = r.Int(11, "maxDepth", 0, kMaxDepth);  // (shipped: up to 2000)
        fish.maxCount = r.Int(12, "maxCount", 0, 200);        // placed in the sea (shipped: up to 58)
        fish.season = r.Prefixed(13, "season", 0, kMaxKind);
        fish.cash = r.Int(14, "cash", 0, kMaxPrice);        // (shipped: up to 130000)
        fish.appear = r.Float(15, "appear", 0.0f, 1.0f);    // a chance
        fish.linMin = r.Int(18, "linMin", 0, 1000);         // dragon scales dropped (shipped: up to 100)
        fish.linMax = r.Int(19, "linMax", 0, 1000);         // (shipped: up to 150)
        fish.linWorth = r.Int(20, "linWorth", 0, 100'000);  // (shipped: up to 5)
        Insert(fishConfigs, fish.id, std::move(fish), r);
    });
}

void ConfigInit::InitCustomerConfig() {
    customerConfigs.clear();
    ReadRows(*this, "CustomerConfig", 12, [&](const Row& r) {
        ICustomerConfig customer;
        if (!r.Key(0, "id", 0, kMaxId, customer.id)) return;
        if (!r.Key(1, "sortId", 1, kMaxLevel, customer.sortId)) return;  // shipped: 1..12
        customer.type = r.Prefixed(2, "type", 0, kMaxKind);
        customer.name = r.Text(3);
        customer.degree = r.Int(4, "degree", 1, kMaxPrice);  // hunger; divides progress (shipped: up to 38000)
        customer.cash = r.Int(5, "cash", 0, kMaxPrice);      // (shipped: up to 59000)
        customer.like = r.Prefixed(6, "like", 0, kMaxId);
        customer.likeRatio = r.Float(7, "likeRatio", 0.0f, 100.0f);  // (shipped: 1)
        customer.weight = r.Int(8, "weight", 0, 10'000);             // choice weight (shipped: 12..34)
        customer.endurance = r.Int(9, "endurance", 0, 100'000);      // barnacle durability (shipped: up to 13)
        customer.lin = r.Int(10, "lin", 0, 1'000'000);               // dragon scales paid (shipped: up to 41)
        customer.eggRatio = r.Float(11, "eggRatio", 0.0f, 1.0f);     // a chance
        Insert(customerConfigs, customer.sortId, std::move(customer), r);
    });
}

void ConfigInit::InitKnifeConfig() {
    knifeConfigs.clear();
    ReadRows(*this, "KnifeConfig", 5, [&](const Row& r) {
        IKnifeConfig knife;
        if (!r.Key(0, "level", 1, kMaxLevel, knife.level)) return;
        knife.id = r.Int(1, "id", 0, kMaxPictureId);
        knife.speed = r.Int(2, "speed", 0, 1'000'000);    // safe knife speed, px/s (shipped: 2500..12000)
        knife.damage = r.Int(3, "damage", 0, 1'000'000);  // (shipped: up to 36)
        knife.price = r.Int(4, "price", 0, kMaxPrice);
        Insert(knifeConfigs, knife.level, std::move(knife), r);
    });
}

void ConfigInit::InitRodConfig() {
    rodConfigs.clear();
    ReadRows(*this, "RodConfig", 6, [&](const Row& r) {
        IRodConfig rod;
        if (!r.Key(0, "level", 1, kMaxLevel, rod.level)) return;
        rod.id = r.Int(1, "id", 0, kMaxPictureId);
        rod.time = r.Int(2, "time", 0, 3600);           // (shipped: 22..120)
        rod.speed = r.Float(3, "speed", 0.1f, 100.0f);  // hook sinking speed (shipped: 2.5..8)
        rod.length = r.Int(4, "length", 1, kMaxDepth);  // line, metres (shipped: 30..1200)
        rod.price = r.Int(5, "price", 0, kMaxPrice);
        Insert(rodConfigs, rod.level, std::move(rod), r);
    });
}

void ConfigInit::InitHookConfig() {
    hookConfigs.clear();
    ReadRows(*this, "HookConfig", 4, [&](const Row& r) {
        IHookConfig hook;
        if (!r.Key(0, "level", 1, kMaxLevel, hook.level)) return;
        hook.id = r.Int(1, "id", 0, kMaxPictureId);
        hook.damage = r.Int(2, "damage", 0, 1'000'000);  // (shipped: up to 160)
        hook.price = r.Int(3, "price", 0, kMaxPrice);
        Insert(hookConfigs, hook.level, std::move(hook), r);
    });
}

void ConfigInit::InitHookMatConfig() {
    hookMatConfigs.clear();
    ReadRows(*this, "HookMatConfig", 4, [&](const Row& r) {
        IHookMatConfig mat;
        if (!r.Key(0, "level", 1, kMaxLevel, mat.level)) return;
        mat.id = r.Int(1, "id", 0, kMaxPictureId);
        mat.maxFishCount = r.Int(2, "maxFishCount", 1, 1000);  // catch limit of one trip (shipped: 3..18)
        mat.price = r.Int(3, "price", 0, kMaxPrice);
        Insert(hookMatConfigs, mat.level, std::move(mat), r);
    });
}

void ConfigInit::InitStarRewardConfig() {
    starRewardConfigs.clear();
    ReadRows(*this, "StarRewardConfig", 2, [&](const Row& r) {
        IStarRewardConfig box;
        if (!r.Key(0, "id", 0, kMaxId, box.id)) return;
        box.condition = r.Int(1, "condition", 0, 100'000);  // album stars (shipped: up to 76)
        const size_t last = r.cells.size() - 1;
        if (r.cells.size() >= 4) {
            for (size_t c = 2; c < last; c += 2) {
                if (r.Text(c).empty() || r.Text(c + 1).empty()) continue;
                int prop = r.Prefixed(c, "prop", 0, kMaxId);
                if (!box.rewards.emplace(prop, r.Int(c + 1, "count", 0, kMaxPrice)).second)
                    r.Skip(kl::Format("prop {0} given twice in one box; the second pair", prop));
            }
        }
        starRewardConfigs.push_back(std::move(box));
    });
}

void ConfigInit::InitPropConfig() {
    propConfigs.clear();
    ReadRows(*this, "PropConfig", 2, [&](const Row& r) {
        IPropConfig prop;
        if (!r.Key(0, "id", 0, kMaxId, prop.id)) return;
        prop.name = r.Text(1);
        Insert(propConfigs, prop.id, std::move(prop), r);
    });
}

void ConfigInit::InitSinkerConfig() {
    sinkerConfigs.clear();
    ReadRows(*this, "SinkerConfig", 4, [&](const Row& r) {
        ISinkerConfig sinker;
        if (!r.Key(0, "level", 1, kMaxLevel, sinker.level)) return;
        sinker.id = r.Int(1, "id", 0, kMaxPictureId);
        sinker.depth = r.Int(2, "depth", 0, kMaxDepth);  // metres (shipped: 20..900)
        sinker.price = r.Int(3, "price", 0, kMaxPrice);
        Insert(sinkerConfigs, sinker.level, std::move(sinker), r);
    });
}

void ConfigInit::InitLightConfig() {
    lightConfigs.clear();
    ReadRows(*this, "LightConfig", 4, [&](const Row& r) {
        ILightConfig light;
        if (!r.Key(0, "level", 1, kMaxLevel, light.level)) return;
        light.id = r.Int(1, "id", 0, kMaxPictureId);
        light.range = r.Float(2, "range", 0.0f, 1000.0f);  // lamp reach, metres (shipped: 6..26)
        light.price = r.Int(3, "price", 0, kMaxPrice);
        Insert(lightConfigs, light.level, std::move(light), r);
    });
}

void ConfigInit::InitRoleConfig() { ReadSkin(*this, "RoleConfig", roleConfigs); }

void ConfigInit::InitShipConfig() { ReadSkin(*this, "ShipConfig", shipConfigs); }

void ConfigInit::InitDailyMissionConfig() {
    missionConfigs.clear();
    ReadRows(*this, "MissionConfig", 3, [&](const Row& r) {
        kelpline::MissionConfig mission;
        if (!r.Key(0, "id", 0, kMaxKind, mission.id)) return;  // the mission's kind (shipped: 0..4)
        mission.need = r.Int(1, "need", 1, 1'000'000);         // (shipped: 3..40)
        mission.missionType = static_cast<MissionType>(mission.id);
        mission.activityPoint = r.Int(2, "activityPoint", 0, 100'000);  // (shipped: 20)
        missionConfigs.push_back(mission);
    });
}

void ConfigInit::InitMissionRewardConfig() { ReadRewards(*this, "MissionRewardConfig", missionRewards); }

void ConfigInit::InitAdWatchCountRewardConfig() { ReadRewards(*this, "AdWatchCountRewardConfig", adWatchCountRewards); }

void ConfigInit::InitExchangeConfig() {
    exchangeConfigs.clear();
    ReadRows(*this, "ExchangeConfig", 4, [&](const Row& r) {
        IExchangeConfig reward;
        reward.code = r.Text(0);
        // Typed codes lose their spaces, so a code holding one could never be redeemed.
        if (reward.code.size() > 64 || reward.code.find_first_of(" \t") != std::string::npos) {
            r.Skip(kl::Format("code \"{0}\" is longer than 64 characters or holds a space", reward.code));
            return;
        }
        int type = 0;
        if (!r.Key(1, "rewardType", 0, 2, type)) return;  // money, role or ship
        reward.rewardType = static_cast<IExchangeConfig::RewardType>(type);
        reward.rewardId = r.Int(2, "rewardId", 0, kMaxId);
        reward.amount = r.Int(3, "amount", 0, kMaxPrice);  // coins (shipped: up to 5000)
        if (r.cells.size() > 4) reward.name = r.Text(4);
        for (const IExchangeConfig& e : exchangeConfigs)
            if (e.code == reward.code) {
                r.Skip(kl::Format("duplicate code {0}", reward.code));
                return;
            }
        exchangeConfigs.push_back(std::move(reward));
    });
}

}  // namespace kelpline
