/*
 * Loads the game's tables from test data and checks the order and timing of the reads, the parsed
 * records, the logged complaints and what happens when loads overlap. LoadConfig is a coroutine
 * that reads one table per frame, waits a moment and then calls back, so the tests move it on by
 * stepping the engine. Eleven tables belong to an area and carry its number; eight more are shared
 * and come from csv/def. The fixture records each read with its path and frame.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TableFixture.h"
#include "engine/core/ContentPath.h"

namespace {

using kl::LogLevel;

class ConfigLoad : public TableFixture {};

TEST_F(ConfigLoad, ReadsOneTablePerFrameInOrderThenCallsBackAfterATenthOfASecond) {
    std::vector<int> listened;
    tables.SetAreaListener([&](int area) { listened.push_back(area); });
    StartLoad(2);
    EXPECT_EQ(tables.CurrentArea(), 2);
    // The listener hears of the new area as soon as the load starts, before any frame has passed.
    EXPECT_EQ(listened, std::vector<int>{2});
    EXPECT_TRUE(tables.IsLoading());

    const std::vector<std::string> expected = {
        "csv/2/Config_2",           "csv/def/MapConfig",           "csv/def/AquariumFishConfig",
        "csv/2/FishConfig_2",       "csv/2/CustomerConfig_2",      "csv/2/KnifeConfig_2",
        "csv/2/RodConfig_2",        "csv/2/HookConfig_2",          "csv/2/HookMatConfig_2",
        "csv/2/StarRewardConfig_2", "csv/2/PropConfig_2",          "csv/2/SinkerConfig_2",
        "csv/2/LightConfig_2",      "csv/def/RoleConfig",          "csv/def/ShipConfig",
        "csv/def/MissionConfig",    "csv/def/MissionRewardConfig", "csv/def/AdWatchCountRewardConfig",
        "csv/def/ExchangeConfig"};
    // The first table is read when the routine starts, each further one a frame later.
    ASSERT_EQ(reads.size(), 1u);
    for (size_t i = 1; i < expected.size(); ++i) {
        engine.StepFixed();
        ASSERT_EQ(reads.size(), i + 1) << "after frame " << i;
    }
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(reads[i].path, expected[i]);
        EXPECT_EQ(reads[i].frame, reads[0].frame + static_cast<int64_t>(i));
    }

    // Five frames are 0.083 s, still short of the wait; the sixth makes it 0.1 s.
    engine.StepFixed(5);
    EXPECT_EQ(callbacks, 0) << "the callback waits 0.1 s after the last table";
    engine.StepFixed(1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(tables.IsLoading());
    EXPECT_TRUE(tables.IsLoaded());
    // Further frames must not call back a second time.
    engine.StepFixed(10);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(ConfigLoad, BadLinesAndAMissingTableAreLoggedWithFileAndLineAndSkipped) {
    LogCapture log;
    Load(2);
    EXPECT_TRUE(log.Has(LogLevel::Info, "开始加载配置文件"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "配置表初始化完成！"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "csv/2/HookMatConfig_2 not found"));
    const std::vector<std::string> warnings = log.At(LogLevel::Warning);
    const std::vector<std::string> expected = {
        "csv/2/Config_2 line 8: no setting named \"noSuchSetting\"; line skipped",
        "csv/2/Config_2 line 9: \"lots\" is not a value for lightUnlock; line skipped",
        "csv/2/Config_2 line 11: 1 cells, 2 needed; line skipped",
        "csv/2/FishConfig_2 line 4: hp \"(4)\" is outside 0..1000000; taken as 0",
        "csv/2/FishConfig_2 line 4: maxDepth \"200-\" is outside 0..20000; taken as 0",
        "csv/2/FishConfig_2 line 5: 4 cells, 21 needed; line skipped",
        "csv/2/FishConfig_2 line 8: size \"0\" is outside 0.05..10; taken as 0.05",
        "csv/2/FishConfig_2 line 8: duplicate key 101; line skipped",
    };
    EXPECT_EQ(warnings, expected);

    EXPECT_EQ(tables.FishConfigs().size(), 3u);
    EXPECT_EQ(tables.GetFishConfigData(101)->name, "fish_101") << "a repeated id keeps the first line";
    // A missing table leaves no records, so lookups give null and the highest level is 0.
    EXPECT_TRUE(tables.GetHookMatConfigData(1) == nullptr);
    EXPECT_EQ(tables.MaxHookMatLevel(), 0);
}

TEST_F(ConfigLoad, RecordsTakeTheirColumnsIncludingPrefixedAndOddCells) {
    Load(2);
    const IFishConfig& f = *tables.GetFishConfigData(101);
    EXPECT_EQ(f.type, 1);
    EXPECT_EQ(f.rarity, 2);
    EXPECT_EQ(f.season, 0);
    EXPECT_EQ(f.hp, 10);
    EXPECT_EQ(f.size, 1.5f);
    EXPECT_EQ(f.icon, "f101");
    EXPECT_EQ(f.appear, 0.8f);
    EXPECT_EQ(f.linMin, 1);
    EXPECT_EQ(f.linMax, 3);
    EXPECT_EQ(f.linWorth, 10);

    // This record comes from a line with malformed cells. Such a cell falls back to a default or
    // bound by itself, and the rest of the line is still used.
    const IFishConfig& odd = *tables.GetFishConfigData(103);
    EXPECT_EQ(odd.type, 0) << "letters in an integer column";
    EXPECT_EQ(odd.rarity, 0);
    EXPECT_EQ(odd.hp, 0) << "(4) is -4, below the column's range";
    EXPECT_EQ(odd.size, 1.25f);
    EXPECT_EQ(odd.minDepth, 100);
    EXPECT_EQ(odd.maxDepth, 0) << "200- is -200, below the column's range";
    EXPECT_EQ(odd.cash, 0) << "quotes are not stripped";

    std::vector<int> sortOrder, ids;
    for (const ICustomerConfig* c : tables.GetCustomerConfigDataList()) {
        sortOrder.push_back(c->sortId);
        ids.push_back(c->id);
    }
    EXPECT_EQ(sortOrder, (std::vector<int>{1, 2, 3}));
    // The list follows sortId and not id, which is why 9 comes before 7.
    EXPECT_EQ(ids, (std::vector<int>{5, 9, 7}));
    EXPECT_EQ(tables.MaxCustomerSort(), 3);
    EXPECT_EQ(tables.GetCustomerConfigDataBySort(3)->type, 1);
    EXPECT_EQ(tables.GetCustomerConfigDataBySort(3)->like, 2);

    // Maps are keyed by index; MapCount is the largest index.
    EXPECT_EQ(tables.MapCount(), 2);
    EXPECT_EQ(tables.GetMapConfigData(2)->nameCN, "珊瑚礁");
    EXPECT_EQ(tables.GetMapConfigData(2)->uniteMap, 1);
    EXPECT_EQ(tables.GetMapConfigData(2)->eggRatio, 0.25f);

    const auto& boxes = tables.StarRewardConfig();
    ASSERT_EQ(boxes.size(), 4u);
    // Rewards are read as pairs of item and amount from the end of the line, so lines may differ
    // in length.
    EXPECT_EQ(boxes[0].rewards, (std::map<int, int>{{101, 500}, {102, 3}}));
    EXPECT_EQ(boxes[1].rewards, (std::map<int, int>{{101, 1000}})) << "a pair with empty cells is skipped";
    EXPECT_TRUE(boxes[2].rewards.empty());
    EXPECT_EQ(boxes[3].rewards, (std::map<int, int>{{102, 5}})) << "a lone last cell is no pair";
    EXPECT_EQ(boxes[3].condition, 40);

    const IRoleConfig& role = *tables.GetRoleConfigData(1);
    EXPECT_EQ(role.unlockType, 2);
    EXPECT_EQ(role.condition, 300);
    EXPECT_EQ(role.buff, 0.05f);
    EXPECT_EQ(role.conditionDescCN, "到达{0}米");
    EXPECT_EQ(role.conditionDesc, "Reach {0} m");
    EXPECT_EQ(tables.GetShipConfigData(3)->area, 1);

    // The ids aren't in numeric order, so callers must not search this list as if it were sorted.
    EXPECT_EQ(tables.GetIds(), (std::vector<int>{1, 4, 2}));
    EXPECT_EQ(tables.GetMissionConfig(4)->missionType, MissionType::TimesFished);
    EXPECT_EQ(tables.GetMissionConfig(4)->activityPoint, 30);
    EXPECT_EQ(tables.GetMissionRewardByPoint(50), 30);
    // Only an exact point value finds a reward; one without a line gives 0, not the next lower
    // reward. The watch count below works the same way.
    EXPECT_EQ(tables.GetMissionRewardByPoint(30), 0);
    EXPECT_EQ(tables.GetMissionRewardBySortID(2), 60);
    EXPECT_EQ(tables.GetAdWatchCountReward(3), 20) << "a table with bare LF line ends still reads";
    EXPECT_EQ(tables.GetAdWatchCountReward(2), 0);

    auto eggOne = tables.GetAquariumFishByEgg(1);
    ASSERT_EQ(eggOne.size(), 2u);
    EXPECT_EQ(eggOne[0]->id, 1);
    EXPECT_EQ(eggOne[1]->id, 3);
    EXPECT_TRUE(tables.GetAquariumFishByEgg(9).empty());
    EXPECT_EQ(tables.GetAquariumFish(2)->sizeUI, 0.9f);
}

TEST_F(ConfigLoad, SettingsLinesOverwriteOnlyTheFieldsTheyName) {
    // A reference to the live settings, so the checks after the load see what it wrote without
    // fetching them again.
    IConfig& cfg = tables.GameConfig();
    cfg = IConfig{};
    // Marker values for fields that the table leaves empty, fills with bad text or doesn't name.
    // They have to survive the load.
    cfg.mapUnlock = 77;
    cfg.lightUnlock = 66;
    cfg.lightMeter = 4.5f;
    Load(2);
    EXPECT_EQ(cfg.defBait, 12);
    EXPECT_EQ(cfg.minLight, 35.5f);
    EXPECT_EQ(cfg.maxLight, 300.0f);
    EXPECT_TRUE(cfg.activityLongLin);
    EXPECT_EQ(cfg.activityDuanWuDate, "2020-06-25");
    EXPECT_EQ(cfg.sinkerUnlock, 150);
    EXPECT_EQ(cfg.mapUnlock, 77) << "an empty value leaves the field";
    EXPECT_EQ(cfg.lightUnlock, 66) << "an unconvertible value leaves the field";
    EXPECT_EQ(cfg.lightMeter, 4.5f);
}

TEST_F(ConfigLoad, AnAreaWithoutTablesEmptiesTheAreaTablesKeepsTheSettingsAndStillFinishes) {
    Load(2);
    // Created after the first load, because area 2 logs a missing table of its own, which would
    // make the count below 12.
    LogCapture log;
    Load(5);
    EXPECT_TRUE(tables.FishConfigs().empty());
    EXPECT_EQ(tables.MaxKnifeLevel(), 0);
    EXPECT_TRUE(tables.StarRewardConfig().empty());
    EXPECT_EQ(tables.MapCount(), 2) << "the shared tables still come from csv/def";
    EXPECT_EQ(tables.GameConfig().defBait, 12) << "settings stay as the last area left them";
    EXPECT_EQ(log.At(LogLevel::Error).size(), 11u) << "one line per missing area table";
    EXPECT_TRUE(log.Has(LogLevel::Error, "csv/5/FishConfig_5 not found"));
    EXPECT_EQ(tables.GetKnifeConfigData(3), nullptr);
}

TEST_F(ConfigLoad, ANewLoadSupersedesTheRunningOneWhoseCallbackNeverFires) {
    int first = 0, second = 0;
    host->StartCoroutine(tables.LoadConfig(5, [&] { ++first; }));
    // The first load has now read four tables: Config_5, the two shared ones after it and
    // FishConfig_5.
    engine.StepFixed(3);
    host->StartCoroutine(tables.LoadConfig(2, [&] { ++second; }));
    // More than enough for the new load, which needs 18 frames for its tables and 6 for the wait.
    // The old one would have finished in that time too, had it not been stopped.
    engine.StepFixed(60);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(tables.CurrentArea(), 2);
    EXPECT_EQ(tables.MaxKnifeLevel(), 5) << "the older load must not rebuild tables after being superseded";
    size_t area5Reads = 0;
    for (const auto& r : reads) area5Reads += r.path.starts_with("csv/5/");
    EXPECT_EQ(area5Reads, 2u) << "only Config_5 and FishConfig_5 came before the new load";
}

TEST_F(ConfigLoad, FinishesWhileGameTimeIsPaused) {
    // Game time stands still at scale 0, so the 0.1 s wait before the callback has to run on real
    // time or the load would never end. The scale is global and is put back for the tests that
    // follow.
    kl::Time::SetTimeScale(0);
    Load(2);
    kl::Time::SetTimeScale(1);
}

TEST_F(ConfigLoad, InitKeepsLoadingAcrossASceneLoadThatDestroysTheCaller) {
    engine.scenes().Register("VorurivEdodo", [] {});
    // A handle notices when its object is destroyed, so it can be tested after the scene load,
    // where a raw pointer would dangle.
    kl::Handle<kl::Component> caller = host;
    int done = 0;
    // Init takes no component to run on, so the load doesn't depend on an object of the old scene.
    tables.Init(2, [&] { ++done; });
    engine.StepFixed(2);
    engine.scenes().LoadScene("VorurivEdodo");
    engine.StepFixed(2);
    EXPECT_FALSE(caller) << "the scene load took the old objects";
    engine.StepFixed(30);
    EXPECT_EQ(done, 1);
    // Each table was read once, so the load went on where it was and didn't start over.
    EXPECT_EQ(reads.size(), 19u);
}

TEST(ConfigDefaultSource, ReadsCsvFilesUnderTheContentFolder) {
    kl::SetContentDir(FixtureDir());
    ConfigInit& tables = ConfigInit::Instance();
    // Without a text source of its own the loader falls back to files, so this test covers the
    // reading that the fixture's recorded source replaces.
    tables.SetTextSource(nullptr);
    kl::Engine engine;
    auto* host = kl::GameObject::Create("loader")->AddComponent<kl::Component>();
    bool done = false;
    host->StartCoroutine(tables.LoadConfig(2, [&] { done = true; }));
    engine.StepFixed(30);
    // Put back before the fatal check, which leaves the test at once when it fails and would keep
    // the folder set for later tests.
    kl::SetContentDir("");
    ASSERT_TRUE(done);
    EXPECT_EQ(tables.MaxLightLevel(), 10);
    EXPECT_EQ(tables.LoadAssets("../secret"), std::nullopt) << "paths leaving the content folder are refused";
}

}  // namespace
