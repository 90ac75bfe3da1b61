/*
 * Checks the game's CSV tables, first as raw text on disk and then through the values ConfigInit
 * holds after a load. The AreaTables tests run once per area: the fixture loads that area into the
 * ConfigInit singleton before each test, and the test bodies read the singleton, so they depend on
 * that load. The last test loads area 0 and checks the tables that are not tied to one area, above
 * all where a row refers to another table or must add up with other rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/content/ContentFixture.h"

namespace {

using content::ContentDir;

// Base names only: the file name repeats the area, so "Config" in area 2 is csv/2/Config_2.csv.
// The count of eleven is also written out in the first test and must change with this list.
const std::vector<std::string> kAreaTables = {"Config",     "FishConfig",   "CustomerConfig", "KnifeConfig",
                                              "RodConfig",  "HookConfig",   "HookMatConfig",  "StarRewardConfig",
                                              "PropConfig", "SinkerConfig", "LightConfig"};
constexpr int kAreas = 4;

TEST(ContentTables, EveryTableIsCrLfTextWithAHeader) {
    std::vector<std::filesystem::path> files;
    for (const auto& name : ConfigInit::defCfg) files.push_back(ContentDir() / "csv" / "def" / (name + ".csv"));
    for (int area = 0; area < kAreas; ++area)
        for (const auto& name : kAreaTables)
            files.push_back(ContentDir() / "csv" / std::to_string(area) / (name + "_" + std::to_string(area) + ".csv"));
    // Eight shared tables plus eleven for each of the four areas make 52. A name dropped from
    // either list fails here instead of quietly shrinking the check.
    ASSERT_EQ(files.size(), 8u + 11u * kAreas);
    for (const auto& file : files) {
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        std::string text = content::ReadFile(file);
        size_t bareLf = 0;
        // A line feed is bare when no carriage return stands before it. The i == 0 test comes
        // first so that text[i - 1] is never read before the start of the string.
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) ++bareLf;
        EXPECT_EQ(bareLf, 0u) << file << " has bare LF line ends";
        EXPECT_EQ(text.find(",\r\n"), std::string::npos) << file << " has a line ending in an empty cell";
        size_t firstLineEnd = text.find("\r\n");
        ASSERT_NE(firstLineEnd, std::string::npos) << file;
        // Searching from firstLineEnd + 2 steps over the header's own line end, so a second line
        // end must follow: a header alone fails.
        EXPECT_NE(text.find("\r\n", firstLineEnd + 2), std::string::npos) << file << " has no rows";
    }
}

// Reloads the singleton for each test, so none relies on the area a previous test left behind.
// SetUp only stores the complaints; LoadWithoutAComplaint is the test that fails on them.
class AreaTables : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { problems = content::LoadArea(GetParam()); }
    std::vector<content::LoggedLine> problems;
};

TEST_P(AreaTables, LoadWithoutAComplaint) {
    EXPECT_TRUE(problems.empty()) << content::Describe(problems);
    EXPECT_EQ(ConfigInit::Instance().CurrentArea(), GetParam());
}

// Gear levels run 1..max without gaps in tiers of five (the shop's pips), effects never get worse and only the top
// level may be free.
TEST_P(AreaTables, GearLevelsHaveNoGapsAndGrowTierByTier) {
    auto& cfg = ConfigInit::Instance();
    // Brings six record types into one shape so that the loop below can apply the same rules to
    // each. The row functions read through the looked-up pointer directly, so they may be called
    // only with levels the table has.
    struct Gear {
        const char* kind;
        int max;
        std::function<std::tuple<int, int, float, int>(int)> row;  // id, level, effect, price
    };
    const Gear gears[] = {
        {"knife", cfg.MaxKnifeLevel(),
         [&](int l) {
             auto* r = cfg.GetKnifeConfigData(l);
             return std::make_tuple(r->id, r->level, float(r->damage), r->price);
         }},
        {"rod", cfg.MaxRodLevel(),
         [&](int l) {
             auto* r = cfg.GetRodConfigData(l);
             return std::make_tuple(r->id, r->level, float(r->length), r->price);
         }},
        {"hook", cfg.MaxHookLevel(),
         [&](int l) {
             auto* r = cfg.GetHookConfigData(l);
             return std::make_tuple(r->id, r->level, float(r->damage), r->price);
         }},
        {"hookMat", cfg.MaxHookMatLevel(),
         [&](int l) {
             auto* r = cfg.GetHookMatConfigData(l);
             return std::make_tuple(r->id, r->level, float(r->maxFishCount), r->price);
         }},
        {"sinker", cfg.MaxSinkerLevel(),
         [&](int l) {
             auto* r = cfg.GetSinkerConfigData(l);
             return std::make_tuple(r->id, r->level, float(r->depth), r->price);
         }},
        {"light", cfg.MaxLightLevel(),
         [&](int l) {
             auto* r = cfg.GetLightConfigData(l);
             return std::make_tuple(r->id, r->level, r->range, r->price);
         }},
    };
    for (const auto& gear : gears) {
        SCOPED_TRACE(gear.kind);
        EXPECT_GE(gear.max, 30);
        EXPECT_LE(gear.max, 50);
        EXPECT_EQ(gear.max % 5, 0) << "the last tier is not full";
        float lastEffect = -1;
        for (int level = 1; level <= gear.max; ++level) {
            auto [id, got, effect, price] = gear.row(level);
            ASSERT_EQ(got, level) << "gap below level " << level;
            // Integer division gives the tier: levels 1 to 5 give 1, level 6 gives 10 / 5 = 2 and
            // level 30 gives 34 / 5 = 6. The five levels of a tier therefore share one id.
            EXPECT_EQ(id, (level + 4) / 5) << "level " << level;
            EXPECT_GE(effect, lastEffect) << "level " << level;
            if (level < gear.max) {
                EXPECT_GT(price, 0) << "level " << level;
            }
            lastEffect = effect;
        }
        // The loop accepts equal neighbours, so an effect that stays the same at all levels would
        // pass it. This asks for a real gain between level 1 and the top.
        EXPECT_GT(lastEffect, std::get<2>(gear.row(1)));
    }
    // The first upgrade is affordable after the first trip or two of the bay.
    if (GetParam() == 0) {
        EXPECT_LE(cfg.GetRodConfigData(1)->price, 100);
    }
}

TEST_P(AreaTables, CustomersQueueWithoutGapsAndIncludeHelpCustomers) {
    auto& cfg = ConfigInit::Instance();
    auto list = cfg.GetCustomerConfigDataList();
    ASSERT_FALSE(list.empty());
    // Together with the sortId check below this proves the list complete and in order. Sort
    // numbers 1, 2, 4 would fail, as the size is 3 and the maximum 4.
    ASSERT_EQ(static_cast<int>(list.size()), cfg.MaxCustomerSort());
    int help = 0;
    std::set<int> models;
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->sortId, static_cast<int>(i) + 1);
        EXPECT_GT(list[i]->weight, 0);
        EXPECT_GT(list[i]->degree, 0);
        EXPECT_GT(list[i]->cash, 0);
        EXPECT_TRUE(models.insert(list[i]->id).second) << "model id " << list[i]->id << " used twice";
        EXPECT_GE(list[i]->eggRatio, 0.0f);
        EXPECT_LE(list[i]->eggRatio, 1.0f);
        if (list[i]->type == 2) {
            ++help;
            EXPECT_GT(list[i]->endurance, 0) << "a help customer with barnacles that cannot be scraped";
        }
        // Compares two truth values, so it works both ways: in area 1 every customer must have a
        // positive lin, and elsewhere none may.
        EXPECT_EQ(list[i]->lin > 0, GetParam() == 1) << "dragon scales are paid only in the dragon sea";
    }
    EXPECT_GE(help, 1);
}

TEST_P(AreaTables, CreaturesFitTheirSeaAndTheGatekeeperChain) {
    const int area = GetParam();
    auto& cfg = ConfigInit::Instance();
    const int reach =
        cfg.GetRodConfigData(cfg.MaxRodLevel())->length + cfg.GetSinkerConfigData(cfg.MaxSinkerLevel())->depth;
    std::vector<int> gatekeepers;
    int dragons = 0, chests = 0;
    std::map<int, int> perType;
    for (const auto& [id, fish] : cfg.FishConfigs()) {
        SCOPED_TRACE("fish " + std::to_string(id));
        ++perType[fish.type];
        // The digits of an id hold two facts. For 21003, 21003 / 10000 = 2 means area 1, and 21003
        // / 1000 % 10 = 21 % 10 = 1 means type 1.
        EXPECT_EQ(id / 10000, area + 1) << "fish ids carry their area";
        EXPECT_EQ(id / 1000 % 10, fish.type) << "fish ids carry their kind";
        EXPECT_GE(fish.type, 1);
        EXPECT_LE(fish.type, 5);
        EXPECT_GE(fish.rarity, 0);
        EXPECT_LE(fish.rarity, 4);
        EXPECT_LT(fish.minDepth, fish.maxDepth);
        EXPECT_LE(fish.maxDepth, reach) << "lives below the reach of the best gear";
        EXPECT_GE(fish.maxCount, 1);
        EXPECT_GT(fish.appear, 0.0f);
        EXPECT_LE(fish.appear, 1.0f);
        EXPECT_GT(fish.hp, 0);
        EXPECT_FALSE(fish.icon.empty());
        if (fish.type == 1 || fish.type == 2) {
            EXPECT_GT(fish.scaleCount, 0);
            EXPECT_GT(fish.scaleDurability, 0);
        }
        if (fish.type == 4) {
            EXPECT_TRUE(fish.cash >= 1 && fish.cash <= 3) << "names no festival material";
        }
        if (fish.type == 3) {
            EXPECT_GT(fish.cash, 0);
        }
        if (fish.rarity == 1) gatekeepers.push_back(id);
        if (area == 1 && fish.rarity == 2) ++dragons;
        if (fish.type == 5) {
            ++chests;
            EXPECT_EQ(fish.icon, "DragonScaleChest");
            EXPECT_GT(fish.linMin * fish.linWorth, 0);
        }
        EXPECT_LE(fish.linMin, fish.linMax);
    }
    EXPECT_GE(cfg.FishConfigs().size(), 20u);
    EXPECT_LE(cfg.FishConfigs().size(), 30u);
    EXPECT_GT(perType[1], 0);
    EXPECT_GT(perType[3], 0);
    // Area 0 needs at least one creature of type 2 or 4 and the other areas must have none.
    // Reading perType with [] gives 0 for a type that did not occur.
    EXPECT_EQ(perType[2] > 0 || perType[4] > 0, area == 0) << "festival kinds live in the bay";
    EXPECT_EQ(chests > 0, area == 1);
    if (area == 1) {
        ASSERT_GE(gatekeepers.size(), 2u);
        // Once sorted, each id must be the first plus its position: 21001, 21002, 21003 passes,
        // while 21001, 21003 fails at the second, where 21002 is expected.
        std::sort(gatekeepers.begin(), gatekeepers.end());
        for (size_t i = 1; i < gatekeepers.size(); ++i) EXPECT_EQ(gatekeepers[i], gatekeepers[0] + int(i));
        for (int id : gatekeepers) EXPECT_EQ(cfg.GetFishConfigData(id)->appear, 1.0f) << "the chain needs all";
        EXPECT_EQ(dragons, 1);
        EXPECT_TRUE(cfg.GameConfig().activityLongLin);
    } else {
        EXPECT_TRUE(gatekeepers.empty()) << "a rarity-1 creature would start a gatekeeper chain here";
        EXPECT_FALSE(cfg.GameConfig().activityLongLin);
    }
}

TEST_P(AreaTables, GeneralSettingsAndStarBoxesAreReachable) {
    auto& cfg = ConfigInit::Instance();
    const IConfig& g = cfg.GameConfig();
    const int reach =
        cfg.GetRodConfigData(cfg.MaxRodLevel())->length + cfg.GetSinkerConfigData(cfg.MaxSinkerLevel())->depth;
    EXPECT_GT(g.defBait, 0);
    EXPECT_LT(g.minLight, g.maxLight);
    EXPECT_GT(g.lightMeter, 0.0f);
    EXPECT_LT(g.lightUnlock, reach);
    EXPECT_LT(g.sinkerUnlock, reach);
    // The sinker's own depth cannot help to reach the place that unlocks it, so being within the
    // combined reach, as checked above, is not enough.
    EXPECT_LE(g.sinkerUnlock, cfg.GetRodConfigData(cfg.MaxRodLevel())->length)
        << "the sinker must unlock with the rod alone";
    using namespace std::chrono;
    EXPECT_FALSE(g.IsDuanWuEndAt(sys_days{2024y / 1 / 1})) << "festival date does not parse: " << g.activityDuanWuDate;

    // Adds up the stars the album can hold. A creature can count twice: one of type 1 with scales
    // and star 3 meets both conditions and adds 6. Type 3 without scales counts once, and types 2
    // and 4 add nothing.
    int stars = 0;
    for (const auto& [id, fish] : cfg.FishConfigs()) {
        if (fish.type == 1 || fish.type == 3) stars += fish.star;
        if (fish.scaleCount > 0 && fish.type != 2 && fish.type != 4) stars += fish.star;
    }
    const auto& boxes = cfg.StarRewardConfig();
    ASSERT_GE(boxes.size(), 3u);
    // Starting at 0 forces the first condition to be positive, and the strict comparison keeps the
    // boxes rising: 10, 20, 20 fails at the third. After the loop, last holds the final box's
    // condition.
    int last = 0;
    for (const auto& box : boxes) {
        EXPECT_GT(box.condition, last);
        last = box.condition;
        EXPECT_FALSE(box.rewards.empty());
        for (const auto& [prop, count] : box.rewards) {
            EXPECT_NE(cfg.GetPropConfigData(prop), nullptr) << "box " << box.id << " pays prop " << prop;
            EXPECT_GT(count, 0);
        }
    }
    EXPECT_LE(last, stars) << "the last star box needs more stars than the album holds";
}

INSTANTIATE_TEST_SUITE_P(Seas, AreaTables, ::testing::Range(0, kAreas));

TEST(SharedTables, MapsSkinsMissionsAndAquariumHangTogether) {
    ASSERT_TRUE(content::LoadArea(0).empty());
    auto& cfg = ConfigInit::Instance();
    // MapCount is expected to equal the highest map index, not the number of maps: 3, while the
    // loop below finds maps 0 to 3.
    ASSERT_EQ(cfg.MapCount(), kAreas - 1);
    for (int index = 0; index < kAreas; ++index) {
        const IMapConfig* map = cfg.GetMapConfigData(index);
        ASSERT_NE(map, nullptr) << index;
        EXPECT_FALSE(map->name.empty());
        EXPECT_FALSE(map->nameCN.empty());
        EXPECT_EQ(map->lockType == 0, index == 0) << "only the bay is open from the start";
        if (index > 0) {
            // A sea may depend only on an earlier one, which rules out circles: map 2 may name 0
            // or 1, but not itself or 3.
            EXPECT_LT(map->uniteMap, index) << "unlocked by a sea not yet reachable";
            EXPECT_GT(map->condition, 0);
        }
    }

    for (const auto* skins : {&cfg.RoleConfigs()}) {
        ASSERT_TRUE(skins->contains(0));
        EXPECT_TRUE(skins->contains(9)) << "the unlisted role";
    }
    ASSERT_TRUE(cfg.ShipConfigs().contains(0));
    std::set<int> roleUnlocks;
    for (const auto& [id, role] : cfg.RoleConfigs()) {
        roleUnlocks.insert(role.unlockType);
        if (role.unlockType == 2) {
            EXPECT_NE(cfg.GetMapConfigData(role.area), nullptr) << "role " << id;
            EXPECT_NE(role.conditionDesc.find("{0}"), std::string::npos) << "role " << id;
            EXPECT_NE(role.conditionDescCN.find("{0}"), std::string::npos) << "role " << id;
        }
        EXPECT_GE(role.buff, 0.0f);
        EXPECT_LE(role.buff, 0.2f);
    }
    for (int type : {2, 3, 4}) EXPECT_TRUE(roleUnlocks.contains(type)) << "no role unlocked by type " << type;

    EXPECT_EQ(cfg.GetIds(), (std::vector<int>{0, 1, 2, 3, 4}));
    for (int id : cfg.GetIds()) EXPECT_GT(cfg.GetMissionConfig(id)->need, 0);
    for (const auto* list : {&cfg.MissionRewards(), &cfg.AdWatchCountRewards()}) {
        int last = 0;
        ASSERT_FALSE(list->empty());
        // Each row takes one bit, so 32 rows fill a 32-bit int and a 33rd would have no place.
        EXPECT_LE(list->size(), 32u) << "claims are kept as bits of one int";
        for (const auto& row : *list) {
            EXPECT_GT(row.need, last);
            EXPECT_GT(row.reward, 0);
            last = row.need;
        }
    }
    int points = 0;
    for (const auto& m : cfg.MissionConfig()) points += m.activityPoint;
    // The needs rise strictly, so the last row has the largest, and the points of all missions
    // together must cover it. back() relies on the list having been asserted non-empty above.
    EXPECT_GE(points, cfg.MissionRewards().back().need) << "the last chest cannot be opened in a day";

    // Declared outside the egg loop, so an id must be unique across all eggs and not just within
    // one.
    std::set<int> ids;
    for (int egg = 0; egg < kAreas; ++egg) {
        auto species = cfg.GetAquariumFishByEgg(egg);
        EXPECT_GE(species.size(), 3u) << "egg " << egg;
        int normal = 0, higher = 0;
        for (const auto* s : species) {
            EXPECT_TRUE(ids.insert(s->id).second) << "aquarium id " << s->id << " twice";
            EXPECT_LE(s->minGen, s->maxGen);
            EXPECT_GT(s->time, 0);
            EXPECT_GT(s->price, 0);
            normal += s->weightNormal;
            higher += s->weightHigher;
        }
        EXPECT_GT(normal, 0);
        EXPECT_GT(higher, 0);
    }
}

}  // namespace
