/*
 * Loads the account record and the area record from a temporary folder under a clock the tests
 * set, then checks the values in memory and the files on disk. A load takes the server's text if
 * it can be read, then the local file, then defaults. After that it brings the record up to date:
 * it drops unknown fish, folds old area skins into the account, and starts a new day or week when
 * the date has moved on. Most tests write or save a file, load again and compare.
 */
#include <filesystem>
#include <fstream>

#include "SaveFixture.h"

using namespace kl;
using namespace kl::test;

namespace {
class GameDataLoadTest : public SaveFixture {};

// The ids keep their stored order, so the comparisons check the order as well.
std::vector<int> MapIds(const DataUnion& u) {
    std::vector<int> ids;
    for (const auto& m : u.maps) ids.push_back(m.id);
    return ids;
}
}  // namespace

TEST_F(GameDataLoadTest, FirstLaunchStartsFromDefaultsWithTheFreeMapsAndTodaysBait) {
    LoadBoth();
    GameData& g = data();
    EXPECT_EQ(g.dataUnionPath, "uniondata_local.dt");
    EXPECT_EQ(g.dataPath, "gamedata_local.dt");
    // Free maps below the largest index only: 3 is free but is the largest index.
    EXPECT_EQ(MapIds(g.dataUnion), (std::vector<int>{0, 1}));
    EXPECT_EQ(g.Roles(), std::vector<int>{0});
    EXPECT_EQ(g.Ships(), std::vector<int>{0});
    EXPECT_EQ(g.dataUnion.gameId, "kelpline");
    EXPECT_EQ(g.dataMap.openId, "local");
    EXPECT_EQ(g.MaxBagCapacity(), 10);
    for (int level : {g.KnifeLevel(), g.HookLevel(), g.RodLevel(), g.MatLevel(), g.SinkerLevel(), g.LightLevel()})
        EXPECT_EQ(level, 1);
    EXPECT_EQ(g.CustId(), 1);
    EXPECT_EQ(g.Bait(), 5);
    EXPECT_EQ(g.dataMap.dayTime, "2026-12-30");
    // The three parts may be absent, so they are checked before the lines below reach into them.
    ASSERT_TRUE(g.dataMap.weekData && g.dataMap.duanWu && g.dataMap.longMen);
    // A week is named by its Monday: 30 December 2026 is a Wednesday, so the 28th is stored.
    EXPECT_EQ(g.dataMap.weekData->weekTime, "2026-12-28");
    EXPECT_EQ(g.dataMap.duanWu->counts, std::vector<int>(12, 0));
    EXPECT_EQ(g.dataMap.buff.roleBf, 5);
    EXPECT_EQ(g.dataMap.buff.shipBf, 2);
    EXPECT_FALSE(g.IsBagDouble());
    EXPECT_FALSE(g.IsBaitUnlimited());
    EXPECT_FALSE(g.TakeDamagedFileNotice());
}

TEST_F(GameDataLoadTest, ASavedGameComesBackUnchangedIncludingChineseText) {
    LoadBoth();
    GameData& g = data();
    g.AddMoney(1234);
    g.AddDiamond(9);
    // The fish has to be one the table knows, because a load drops unknown ones from the bag.
    g.AddFish(101, true);
    g.AddMeat(102, 17);
    g.dataMap.bagMaxTime = "双倍背包：永久";
    g.SetMaxDepth(250);
    g.AddEgg(2);  // saves the account record
    g.Eggs()[0].time = "孵化开始 2026-12-30 08:00:00";
    g.DuanWu().zika = {3, 1};
    ASSERT_TRUE(g.SaveUnion());
    ASSERT_TRUE(g.SaveData());
    DataUnion savedUnion = g.dataUnion;
    DataMap savedMap = g.dataMap;

    // Both records are blanked, so the values compared below can only come from the files.
    g.dataUnion = DataUnion{};
    g.dataMap = DataMap{};
    LoadBoth();
    // Comparing the JSON text covers each field that is written to disk, without naming them one
    // by one.
    EXPECT_EQ(ToJsonText(g.dataUnion), ToJsonText(savedUnion));
    savedMap.bagCapacity = 20;  // a non-empty bagMaxTime doubles a bag of 10
    EXPECT_EQ(ToJsonText(g.dataMap), ToJsonText(savedMap));
    EXPECT_TRUE(g.IsBagDouble());

    // On disk the record is Base64 text, not readable JSON.
    std::ifstream in(dir.File("gamedata_local.dt"));
    std::string disk((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(disk.find("money"), std::string::npos);
    EXPECT_EQ(disk.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
}

// The argument of the load is the server's text, and an empty one means the server has no copy.
// Text that cannot be parsed is treated the same way, so the local 11 is used, or the default 0
// without a local file.
TEST_F(GameDataLoadTest, TheServerCopyWinsWhenThereIsOneAndALocalOneOtherwise) {
    struct Case {
        const char* name;
        std::optional<int> localMoney;  // nothing: no local file
        std::string server;
        int money;  // what the loaded area record holds
    };
    const Case cases[] = {
        {"both", 11, R"({"money":22})", 22},
        {"server only", std::nullopt, R"({"money":22})", 22},
        {"local only", 11, "", 11},
        {"neither", std::nullopt, "", 0},
        {"server text unreadable", 11, "{not json", 11},
        {"server text unreadable, no local file", std::nullopt, "{not json", 0},
    };
    for (const Case& c : cases) {
        // A file from the previous case would otherwise count as the local copy in the cases that
        // have none.
        DataCenter::instance().DeleteFile("gamedata_local.dt");
        if (c.localMoney) WriteFile("gamedata_local.dt", "{\"money\":" + std::to_string(*c.localMoney) + "}");
        data().LoadDataMap(c.server);
        EXPECT_EQ(data().Money(), c.money) << c.name;
        // The files and server texts here hold nothing but money, so both ids are filled in by the
        // load itself.
        EXPECT_EQ(data().dataMap.openId, "local") << c.name;
        EXPECT_EQ(data().dataMap.gameId, "kelpline") << c.name;
        EXPECT_EQ(data().dataMap.bagCapacity, 10) << c.name << ": absent keys keep their defaults";
    }
    // The account record follows the same rules.
    WriteFile("uniondata_local.dt", R"({"diamond":5})");
    data().LoadDataUnion(R"({"diamond":8})");
    EXPECT_EQ(data().Diamond(), 8);
    // The local 5 is still there, so loading the server's 8 did not write over the local file.
    data().LoadDataUnion("");
    EXPECT_EQ(data().Diamond(), 5);
    // Unreadable server text is not a damaged file, so it leaves no notice for the player.
    EXPECT_FALSE(data().TakeDamagedFileNotice());
}

// A round trip through the game's own code would not notice a change made to both directions at
// once. A file from another tool pins down the cipher mode, the padding of the key and the reading
// of wrapped Base64.
TEST_F(GameDataLoadTest, AnAccountFileMadeWithTheOpensslToolLoads) {
    // Made with: openssl enc -aes-128-ecb -K <hex of "Kelpline@2600000"> | base64 (wrapped at 76 columns).
    std::filesystem::copy_file(std::string(KELPLINE_SOURCE_DIR) + "/tests/src/data/fixtures/uniondata_local.dt",
                               dir.File("uniondata_local.dt"));
    data().LoadDataUnion("");
    const DataUnion& u = data().dataUnion;
    EXPECT_EQ(u.diamond, 77);
    EXPECT_EQ(u.roleId, 2);
    EXPECT_EQ(u.roles, (std::vector<int>{0, 2}));
    EXPECT_EQ(u.aquariumData.capacity, 6);
    EXPECT_EQ(u.aquariumData.maxGenTime, 180);  // absent key keeps its default
    ASSERT_EQ(u.aquariumData.eggs.size(), 1u);
    EXPECT_EQ(u.aquariumData.eggs[0].time, "孵化中的鱼蛋");
    EXPECT_EQ(u.totalAdsCount, 4);
    EXPECT_EQ(MapIds(u), (std::vector<int>{0, 1}));
    EXPECT_EQ(u.maps[0].maxDepth, 420);
    EXPECT_FALSE(data().TakeDamagedFileNotice());
}

// The bag of whole fish is checked against the fish table, so 999 goes and the others keep their
// order. Meat is not checked: its entry for 999 stays with its value of 30.
TEST_F(GameDataLoadTest, BagEntriesOfUnknownFishDisappearButMeatStays) {
    WriteFile("gamedata_local.dt",
              R"({"unscaledFishes":[{"id":101,"value":0},{"id":999,"value":0},{"id":102,"value":0}],)"
              R"("scaledFishes":[{"id":999,"value":30}]})");
    LoadBoth();
    EXPECT_EQ(data().FishDatas(), (std::vector<FishData>{{101, 0}, {102, 0}}));
    EXPECT_EQ(data().FishMeats(), (std::vector<FishData>{{999, 30}}));
}

// Skins once lived in the area record. The role worn there, 3, replaces the account's 1, and the
// owned lists are merged without duplicates: {0, 1} and {0, 1, 3} give {0, 1, 3}. A roleId of -1
// and an empty list then mark the area record as having nothing left to fold.
TEST_F(GameDataLoadTest, OldAreaSkinsFoldIntoTheAccountAndBothFilesAreRewritten) {
    WriteFile("uniondata_local.dt", R"({"roleId":1,"roles":[0,1],"maps":[{"id":0,"maxDepth":10}]})");
    WriteFile("gamedata_local.dt", R"({"roleId":3,"roles":[0,1,3],"shipId":0,"maxDepth":320})");
    LoadBoth();
    GameData& g = data();
    EXPECT_EQ(g.RoleId(), 3);
    EXPECT_EQ(g.dataMap.roleId, -1);
    EXPECT_EQ(g.Roles(), (std::vector<int>{0, 1, 3}));
    EXPECT_TRUE(g.dataMap.roles.empty());
    EXPECT_EQ(g.dataMap.shipId, 0);  // equal to the account's: left alone
    // The value differs from the 5 of a first launch, where role 0 is the only one owned.
    EXPECT_EQ(g.dataMap.buff.roleBf, 29);
    // The depth moves as well: map 0 goes from 10 to the 320 of the area record.
    EXPECT_EQ(g.GetMap(0)->maxDepth, 320);

    // No save is called in this test, so the new contents on disk were written by the load.
    auto u = ReadFile<DataUnion>("uniondata_local.dt");
    auto m = ReadFile<DataMap>("gamedata_local.dt");
    EXPECT_EQ(u.roleId, 3);
    EXPECT_EQ(u.roles, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(m.roleId, -1);
    EXPECT_TRUE(m.roles.empty());

    // A second start-up finds nothing left to fold.
    LoadBoth();
    EXPECT_EQ(g.RoleId(), 3);
}

// The week's sums go back to 0 when the second load falls in another week, while the total stays.
// Sunday 27 December still belongs to the week of Monday the 21st, so a week that began on Sunday
// would fail the first two cases.
TEST_F(GameDataLoadTest, WeeksRunFromMondayToSunday) {
    struct Case {
        std::chrono::system_clock::time_point first, second;
        bool sameWeek;
    };
    const Case cases[] = {
        {LocalDay(2026, 12, 27), LocalDay(2026, 12, 28), false},  // Sunday, then Monday
        {LocalDay(2026, 12, 26), LocalDay(2026, 12, 27), true},   // Saturday, then Sunday
        {LocalDay(2026, 12, 28), LocalDay(2027, 1, 3), true},     // Monday to Sunday across the new year
    };
    for (const Case& c : cases) {
        // The record of the previous case is removed, or its money would be added to this one's.
        std::filesystem::remove(dir.File("gamedata_local.dt"));
        SetNow(c.first);
        LoadBoth();
        // The amount is added to both the total and the week's sum, so the two can be compared
        // after the change of date.
        data().AddMoney(100);
        data().AddScale(7);
        ASSERT_TRUE(data().SaveData());
        SetNow(c.second);
        LoadBoth();
        EXPECT_EQ(data().dataMap.weekData->weekMoney, c.sameWeek ? 100 : 0);
        EXPECT_EQ(data().dataMap.weekData->weekScale, c.sameWeek ? 7 : 0);
        EXPECT_EQ(data().Money(), 100);
    }
}

// The reset happens during a load, when the stored day differs from the clock's. Bait, the
// advertisement count and the unlimited period go back together.
TEST_F(GameDataLoadTest, ANewDayRestoresBaitAndEndsUnlimitedBait) {
    LoadBoth();
    data().SetBaitTime();
    EXPECT_TRUE(data().IsBaitUnlimited());
    // The count goes down even while bait is unlimited: 5 - 4 leaves the 1 seen after the reload
    // on the same day.
    data().ReduceBait(4);
    data().SetBaitAds(2);
    ASSERT_TRUE(data().SaveData());

    LoadBoth();  // same day: nothing resets
    EXPECT_TRUE(data().IsBaitUnlimited());
    EXPECT_EQ(data().Bait(), 1);

    // Only the clock moves; the file still holds the 30th, and that difference sets off the reset.
    SetNow(LocalDay(2026, 12, 31));
    LoadBoth();
    EXPECT_FALSE(data().IsBaitUnlimited());
    EXPECT_EQ(data().Bait(), 5);
    EXPECT_EQ(data().BaitAds(), 0);
    EXPECT_EQ(data().dataMap.baitTime, "");
}

TEST_F(GameDataLoadTest, OtherAreasUseTheirOwnFile) {
    // The area has to be set before the load, which builds the file name from it. Area 2 adds
    // "_2", while the first area has no suffix.
    area = 2;
    LoadBoth();
    EXPECT_EQ(data().dataPath, "gamedata_local_2.dt");
    data().AddMoney(50);
    ASSERT_TRUE(data().SaveData());
    EXPECT_TRUE(std::filesystem::exists(dir.File("gamedata_local_2.dt")));
    // Saving one area leaves the first area's file uncreated, so progress in different areas does
    // not mix.
    EXPECT_FALSE(std::filesystem::exists(dir.File("gamedata_local.dt")));
}
