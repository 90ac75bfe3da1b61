// The table readers of ConfigInit: one per table, each rebuilding its container from the current area's file.
#include <functional>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "src/game/ConfigInit.h"
#include "src/game/ConfigParse.h"

namespace kelpline {

namespace {

// One accepted line of a table, with its file and line number for log lines.
struct Row {
    const std::string& path;
    int line;  // 1-based, the header is line 1
    const std::vector<std::string>& cells;

    int Int(size_t i) const { return ConfigParse::StringToInt(cells[i]); }
    int Prefixed(size_t i) const { return ConfigParse::PrefixedToInt(cells[i]); }
    float Float(size_t i) const { return ConfigParse::StringToFloat(cells[i]); }
    const std::string& Text(size_t i) const { return cells[i]; }
    void Skip(std::string_view reason) const {
        kl::Log::Warning(kl::Format("{0} line {1}: {2}; line skipped", path, line, reason));
    }
};

// Calls onRow for every line after the header that is not empty, has a first cell and at least minCells cells.
void ReadRows(const ConfigInit& registry, const std::string& name, size_t minCells,
              const std::function<void(const Row&)>& onRow) {
    const std::string path = registry.TablePath(name);
    auto text = registry.LoadAssets(name);
    if (!text) {
        kl::Log::Error(kl::Format("Config table {0} not found; it stays empty", path));
        return;
    }
    auto lines = ConfigParse::SplitLines(*text);
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        auto cells = ConfigParse::SplitCells(lines[i]);
        if (cells[0].empty()) continue;
        Row row{path, static_cast<int>(i + 1), cells};
        if (cells.size() < minCells) {
            row.Skip(kl::Format("{0} cells, {1} needed", cells.size(), minCells));
            continue;
        }
        onRow(row);
    }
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
        skin.id = r.Int(0);
        skin.unlockType = r.Int(1);
        skin.condition = r.Int(2);
        skin.area = r.Int(3);
        skin.buff = r.Float(4);
        skin.conditionDescCN = r.Text(5);
        skin.conditionDesc = r.Text(6);
        Insert(table, skin.id, std::move(skin), r);
    });
}

void ReadRewards(const ConfigInit& registry, const std::string& name, std::vector<MissionRewardConfig>& list) {
    list.clear();
    ReadRows(registry, name, 2, [&](const Row& r) {
        MissionRewardConfig reward;
        reward.need = r.Int(0);
        reward.reward = r.Int(1);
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
        map.index = r.Int(0);
        map.lockType = r.Int(1);
        map.uniteMap = r.Int(2);
        map.condition = r.Int(3);
        map.name = r.Text(4);
        map.nameCN = r.Text(5);
        map.eggCount = r.Int(6);
        map.eggRatio = r.Float(7);
        Insert(mapConfigs, map.index, std::move(map), r);
    });
}

void ConfigInit::InitAquariumFishConfig() {
    aquariumFishConfigs.clear();
    ReadRows(*this, "AquariumFishConfig", 12, [&](const Row& r) {
        IAquariumFishConfig fish;
        fish.id = r.Int(0);
        fish.name = r.Text(1);
        fish.rarity = r.Int(2);
        fish.time = r.Int(3);
        fish.minGen = r.Int(4);
        fish.maxGen = r.Int(5);
        fish.egg = r.Int(6);
        fish.price = r.Int(7);
        fish.weightNormal = r.Int(8);
        fish.weightHigher = r.Int(9);
        fish.size = r.Float(10);
        fish.sizeUI = r.Float(11);
        aquariumFishConfigs.push_back(std::move(fish));
    });
}

void ConfigInit::InitFishConfig() {
    fishConfigs.clear();
    ReadRows(*this, "FishConfig", 21, [&](const Row& r) {
        IFishConfig fish;
        fish.id = r.Int(0);
        fish.type = r.Prefixed(1);
        fish.name = r.Text(2);
        fish.rarity = r.Prefixed(3);
        fish.star = r.Int(4);
        fish.hp = r.Int(5);
        fish.scaleCount = r.Int(6);
        fish.scaleDurability = r.Int(7);
        fish.size = r.Float(8);
        fish.icon = r.Text(9);
        fish.minDepth = r.Int(10);
        fish.maxDepth = r.Int(11);
        fish.maxCount = r.Int(12);
        fish.season = r.Prefixed(13);
        fish.cash = r.Int(14);
        fish.appear = r.Float(15);
        fish.linMin = r.Int(18);
        fish.linMax = r.Int(19);
        fish.linWorth = r.Int(20);
        Insert(fishConfigs, fish.id, std::move(fish), r);
    });
}

void ConfigInit::InitCustomerConfig() {
    customerConfigs.clear();
    ReadRows(*this, "CustomerConfig", 12, [&](const Row& r) {
        ICustomerConfig customer;
        customer.id = r.Int(0);
        customer.sortId = r.Int(1);
        customer.type = r.Prefixed(2);
        customer.name = r.Text(3);
        customer.degree = r.Int(4);
        customer.cash = r.Int(5);
        customer.like = r.Prefixed(6);
        customer.likeRatio = r.Float(7);
        customer.weight = r.Int(8);
        customer.endurance = r.Int(9);
        customer.lin = r.Int(10);
        customer.eggRatio = r.Float(11);
        Insert(customerConfigs, customer.sortId, std::move(customer), r);
    });
}

void ConfigInit::InitKnifeConfig() {
    knifeConfigs.clear();
    ReadRows(*this, "KnifeConfig", 5, [&](const Row& r) {
        IKnifeConfig knife;
        knife.level = r.Int(0);
        knife.id = r.Int(1);
        knife.speed = r.Int(2);
        knife.damage = r.Int(3);
        knife.price = r.Int(4);
        Insert(knifeConfigs, knife.level, std::move(knife), r);
    });
}

void ConfigInit::InitRodConfig() {
    rodConfigs.clear();
    ReadRows(*this, "RodConfig", 6, [&](const Row& r) {
        IRodConfig rod;
        rod.level = r.Int(0);
        rod.id = r.Int(1);
        rod.time = r.Int(2);
        rod.speed = r.Float(3);
        rod.length = r.Int(4);
        rod.price = r.Int(5);
        Insert(rodConfigs, rod.level, std::move(rod), r);
    });
}

void ConfigInit::InitHookConfig() {
    hookConfigs.clear();
    ReadRows(*this, "HookConfig", 4, [&](const Row& r) {
        IHookConfig hook;
        hook.level = r.Int(0);
        hook.id = r.Int(1);
        hook.damage = r.Int(2);
        hook.price = r.Int(3);
        Insert(hookConfigs, hook.level, std::move(hook), r);
    });
}

void ConfigInit::InitHookMatConfig() {
    hookMatConfigs.clear();
    ReadRows(*this, "HookMatConfig", 4, [&](const Row& r) {
        IHookMatConfig mat;
        mat.level = r.Int(0);
        mat.id = r.Int(1);
        mat.maxFishCount = r.Int(2);
        mat.price = r.Int(3);
        Insert(hookMatConfigs, mat.level, std::move(mat), r);
    });
}

void ConfigInit::InitStarRewardConfig() {
    starRewardConfigs.clear();
    ReadRows(*this, "StarRewardConfig", 2, [&](const Row& r) {
        IStarRewardConfig box;
        box.id = r.Int(0);
        box.condition = r.Int(1);
        const size_t last = r.cells.size() - 1;
        if (r.cells.size() >= 4) {
            for (size_t c = 2; c < last; c += 2) {
                if (r.Text(c).empty() || r.Text(c + 1).empty()) continue;
                int prop = r.Prefixed(c);
                if (!box.rewards.emplace(prop, r.Int(c + 1)).second)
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
        prop.id = r.Int(0);
        prop.name = r.Text(1);
        Insert(propConfigs, prop.id, std::move(prop), r);
    });
}

void ConfigInit::InitSinkerConfig() {
    sinkerConfigs.clear();
    ReadRows(*this, "SinkerConfig", 4, [&](const Row& r) {
        ISinkerConfig sinker;
        sinker.level = r.Int(0);
        sinker.id = r.Int(1);
        sinker.depth = r.Int(2);
        sinker.price = r.Int(3);
        Insert(sinkerConfigs, sinker.level, std::move(sinker), r);
    });
}

void ConfigInit::InitLightConfig() {
    lightConfigs.clear();
    ReadRows(*this, "LightConfig", 4, [&](const Row& r) {
        ILightConfig light;
        light.level = r.Int(0);
        light.id = r.Int(1);
        light.range = r.Float(2);
        light.price = r.Int(3);
        Insert(lightConfigs, light.level, std::move(light), r);
    });
}

void ConfigInit::InitRoleConfig() { ReadSkin(*this, "RoleConfig", roleConfigs); }

void ConfigInit::InitShipConfig() { ReadSkin(*this, "ShipConfig", shipConfigs); }

void ConfigInit::InitDailyMissionConfig() {
    missionConfigs.clear();
    ReadRows(*this, "MissionConfig", 3, [&](const Row& r) {
        kelpline::MissionConfig mission;
        mission.id = r.Int(0);
        mission.need = r.Int(1);
        mission.missionType = static_cast<MissionType>(mission.id);
        mission.activityPoint = r.Int(2);
        missionConfigs.push_back(mission);
    });
}

void ConfigInit::InitMissionRewardConfig() { ReadRewards(*this, "MissionRewardConfig", missionRewards); }

void ConfigInit::InitAdWatchCountRewardConfig() { ReadRewards(*this, "AdWatchCountRewardConfig", adWatchCountRewards); }

}  // namespace kelpline
