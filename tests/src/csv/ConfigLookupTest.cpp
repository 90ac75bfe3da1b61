/*
 * Checks the lookups of the config registry against the fixture tables of area 2, which the
 * fixture loads anew before each test. The tests follow one lookup from the number asked, through
 * clamping or a miss, to the record returned and the line logged. They then go on to what a record
 * gives the shop and the game: looked-up texts, icon paths, loaded sprites, top-level and unlock
 * state. The text lookup, the account record and the content directory are shared beyond one test,
 * so a test that changes one of them puts it back at its end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "LogCapture.h"
#include "TableFixture.h"
#include "engine/core/ContentPath.h"
#include "src/csv/ConfigText.h"
#include "src/data/GameData.h"
#include "src/manager/ResourceManager.h"

using namespace kelpline;

namespace {

using kl::LogLevel;

class ConfigLookup : public TableFixture {
protected:
    void SetUp() override { Load(2); }
};

// Level lookups pull the asked number into the table's range instead of failing. The knife table
// ends at 5, so 6 and 999 both give level 5, while 0 and -3 give level 1. Customers are clamped by
// their sort number in the same way, which is why 0 and 40 still find a record.
TEST_F(ConfigLookup, LevelLookupsClampBelowOneAndAboveTheTopLevel) {
    struct Case {
        int asked, level;
    };
    LogCapture log;
    for (const Case& c : {Case{0, 1}, Case{-3, 1}, Case{1, 1}, Case{4, 4}, Case{5, 5}, Case{6, 5}, Case{999, 5}}) {
        const IKnifeConfig* knife = tables.GetKnifeConfigData(c.asked);
        ASSERT_NE(knife, nullptr) << c.asked;
        EXPECT_EQ(knife->level, c.level) << c.asked;
    }
    EXPECT_EQ(tables.GetRodConfigData(100)->level, 6);
    EXPECT_EQ(tables.GetSinkerConfigData(-1)->level, 1);
    EXPECT_EQ(tables.GetLightConfigData(11)->level, 10);
    EXPECT_EQ(tables.GetCustomerConfigDataBySort(0)->id, 5);
    EXPECT_EQ(tables.GetCustomerConfigDataBySort(40)->id, 7);
    EXPECT_TRUE(log.lines.empty()) << "hits log nothing";
}

TEST_F(ConfigLookup, MissesLogTheirLineAtErrorLevelAndReturnNothing) {
    // The lookups return pointers to different record types; `const void*` lets them share one
    // list, as only null or not null matters here.
    struct Case {
        std::function<const void*()> lookup;
        std::string line;
    };
    // Clamping happens before the search, so the hook material asked with 0 is reported as level
    // 1. It cannot help with hook 3, which lies inside the range up to 4 but has no row. Map
    // indices are not clamped: -1 is reported as -1.
    const std::vector<Case> cases = {
        {[&] { return tables.GetHookConfigData(3); }, "没有找到等级为3的鱼钩"},         // a gap in the levels
        {[&] { return tables.GetHookMatConfigData(0); }, "没有找到等级为1的鱼钩材质"},  // empty table
        {[&] { return tables.GetFishConfigData(999); }, "没有找到id为999的鱼数据"},
        {[&] { return tables.GetMapConfigData(7); }, "没有找到索引为7的地图数据"},
        {[&] { return tables.GetMapConfigData(-1); }, "没有找到索引为-1的地图数据"},
        {[&] { return tables.GetPropConfigData(5); }, "没有找到5的道具"},
        {[&] { return tables.GetRoleConfigData(9); }, "没有找到id为9的角色"},
        {[&] { return tables.GetShipConfigData(1); }, "没有找到id为1的船"},
    };
    for (const auto& c : cases) {
        // A new capture per case keeps the count at one line for this lookup alone.
        LogCapture log;
        EXPECT_EQ(c.lookup(), nullptr) << c.line;
        // Must stop the test on failure, since the next lines index the first entry.
        ASSERT_EQ(log.lines.size(), 1u) << c.line;
        EXPECT_EQ(log.lines[0].level, LogLevel::Error);
        EXPECT_EQ(log.lines[0].text, c.line);
    }
}

// A miss in these lookups is an ordinary answer, null for a record and 0 for a reward, so callers
// get no log line to tell them about it.
TEST_F(ConfigLookup, ListLookupsMissQuietly) {
    LogCapture log;
    EXPECT_EQ(tables.GetAquariumFish(42), nullptr);
    EXPECT_EQ(tables.GetMissionConfig(3), nullptr);
    EXPECT_EQ(tables.GetMissionRewardByPoint(30), 0);
    EXPECT_EQ(tables.GetAdWatchCountReward(99), 0);
    EXPECT_TRUE(log.lines.empty());
}

// The number is a position counted from 0, not clamped: 3 and -1 each give 0 and log one error,
// hence two in all.
TEST_F(ConfigLookup, AChestNumberOutsideTheListGivesZeroAndAnError) {
    LogCapture log;
    EXPECT_EQ(tables.GetMissionRewardBySortID(0), 10);
    EXPECT_EQ(tables.GetMissionRewardBySortID(3), 0);
    EXPECT_EQ(tables.GetMissionRewardBySortID(-1), 0);
    EXPECT_EQ(log.At(LogLevel::Error).size(), 2u);
}

TEST_F(ConfigLookup, GearRecordsShowThemselvesToTheShop) {
    ConfigText::SetLookup([](const std::string& key) { return "<" + key + ">"; });
    const IShopViewData& knife = *tables.GetKnifeConfigData(3);
    EXPECT_EQ(knife.Id(), 1);
    EXPECT_EQ(knife.Name(), "<knife_1>");
    EXPECT_EQ(knife.AttDesc(), "<knifeDesc>\n6");
    EXPECT_EQ(knife.IconPath(), "Image/knife/dao_1");
    EXPECT_EQ(knife.Price(), 300);
    EXPECT_EQ(knife.Level(), 3);

    const IShopViewData& light = *tables.GetLightConfigData(7);
    EXPECT_EQ(light.Name(), "<lights>");
    EXPECT_EQ(light.AttDesc(), "<lightDesc>\n27.5 m");
    EXPECT_EQ(light.IconPath(), "Image/light/zhaomin_2");
    EXPECT_EQ(tables.GetRodConfigData(2)->AttDesc(), "<rodDesc>\n100 m");
    EXPECT_EQ(tables.GetSinkerConfigData(1)->Name(), "<sinker>");
    EXPECT_EQ(tables.GetHookConfigData(4)->IconPath(), "Image/hook/yugou_1");

    EXPECT_EQ(tables.GetFishConfigData(102)->FishIconPath(), "Image/fish/2/3/s102");
    EXPECT_EQ(tables.GetFishConfigData(102)->FishName(), "<shrimp>");
    EXPECT_EQ(tables.GetPropConfigData(101)->PropIconPath(), "Image/prop/money");
    EXPECT_EQ(tables.GetRoleConfigData(2)->Name(), "<role_2>");
    EXPECT_EQ(tables.GetRoleConfigData(2)->HeadPath(), "Image/head/head_2");
    EXPECT_EQ(tables.GetShipConfigData(3)->Name(), "<ship_3>");
    EXPECT_EQ(tables.GetMissionConfig(4)->desc(), "<Dmission-4>");
    EXPECT_EQ(tables.MissionRewards()[0].desc(), "<AdsCountMission>");
    // With no lookup set, a text is its bare key, as the next check shows. The reset also keeps
    // the bracketing lookup from reaching later tests.
    ConfigText::SetLookup(nullptr);
    EXPECT_EQ(tables.GetShipConfigData(3)->Name(), "ship_3");
}

// The maximum belongs to the single table, not to a common number: 5 is the top for knives, while
// 9 is still below the top for lights. The gap at hook level 3 does not stop level 4 from being
// the top.
TEST_F(ConfigLookup, OnlyTheTopLevelOfEachGearTableIsTheMaximum) {
    EXPECT_TRUE(tables.GetLightConfigData(10)->IsMaxLevel());
    EXPECT_FALSE(tables.GetLightConfigData(9)->IsMaxLevel());
    EXPECT_TRUE(tables.GetKnifeConfigData(5)->IsMaxLevel());
    EXPECT_FALSE(tables.GetKnifeConfigData(4)->IsMaxLevel());
    EXPECT_TRUE(tables.GetHookConfigData(4)->IsMaxLevel());
    EXPECT_TRUE(tables.GetRodConfigData(6)->IsMaxLevel());
    EXPECT_TRUE(tables.GetSinkerConfigData(3)->IsMaxLevel());
}

TEST_F(ConfigLookup, SkinsAreUnlockedWhenTheAccountOwnsThem) {
    const IRoleConfig& role = *tables.GetRoleConfigData(1);
    EXPECT_TRUE(role.IsUnlocked({0, 1}));
    EXPECT_FALSE(role.IsUnlocked({0, 2}));
    EXPECT_FALSE(tables.GetShipConfigData(3)->IsUnlocked({}));

    // Without a list the account record decides.
    GameData& data = GameData::single();
    // Copies, not references: the account record is a singleton that outlives this test, and the
    // two lists are assigned back from these at the end.
    const std::vector<int> roles = data.Roles(), ships = data.Ships();
    data.Roles() = {0};
    data.Ships() = {0, 3};
    EXPECT_FALSE(role.IsUnlocked());
    EXPECT_TRUE(tables.GetShipConfigData(3)->IsUnlocked());
    // The same record changes its answer once the list grows, so the unlock state is read from the
    // account at the time of the call and not kept in the record.
    data.Roles().push_back(1);
    EXPECT_TRUE(role.IsUnlocked());
    data.Roles() = roles;
    data.Ships() = ships;
}

// Records hand out their pictures loaded through the resource loader; a missing picture is the empty sprite and
// the loader's miss line.
TEST_F(ConfigLookup, PicturesAreLoadedSpritesAndMissingOnesAreEmpty) {
    const std::string previousDir = kl::ContentDir();
    // The process id keeps test processes running at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("kelpline_icons_" + std::to_string(::getpid()));
    for (const char* file : {"Image/knife/dao_1.svg", "Image/head/head_2.svg", "Image/fish/2/3/s102.svg"}) {
        std::filesystem::create_directories((dir / file).parent_path());
        // The unnamed stream closes at the end of the statement, so the file is complete before a
        // sprite is loaded from it.
        std::ofstream(dir / file) << "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>";
    }
    kl::SetContentDir(dir.string());
    // Comes after the switch of directory, so that pictures held from the former one do not answer
    // for the new one; the second call below does the same for the way back.
    ResourceManager::Single().Dispose();

    LogCapture log;
    const kl::Sprite knife = tables.GetKnifeConfigData(3)->Icon();
    ASSERT_FALSE(knife.empty());
    // The record's path has no extension; the loader found the file by adding `.svg`.
    EXPECT_EQ(knife.path(), (dir / "Image/knife/dao_1.svg").string());
    EXPECT_FALSE(tables.GetRoleConfigData(2)->Head().empty());
    EXPECT_FALSE(tables.GetFishConfigData(102)->FishIcon().empty());
    EXPECT_TRUE(log.lines.empty());

    EXPECT_TRUE(tables.GetLightConfigData(7)->Icon().empty());
    EXPECT_TRUE(tables.GetPropConfigData(101)->PropIcon().empty());
    // Each missing picture logs one line, in the order asked. The check must end the test on
    // failure because both entries are indexed below.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].text, "没有找到资源：Image/light/zhaomin_2");
    EXPECT_EQ(log.lines[1].text, "没有找到资源：Image/prop/money");

    ResourceManager::Single().Dispose();
    kl::SetContentDir(previousDir);
    std::filesystem::remove_all(dir);
}

}  // namespace
