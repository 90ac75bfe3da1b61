// Tables are outside data (content bundles are downloaded): every test here feeds the registry a table made to
// break it and checks that the load logs file, line and reason, clamps or skips, and that nothing downstream loops
// or allocates by a number taken from a table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "LogCapture.h"
#include "engine/core/ContentPath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/TempDir.h"
#include "src/csv/TablesInMemory.h"
#include "src/data/GameData.h"
#include "src/data/ServerAsk.h"
#include "src/game/ConfigInit.h"
#include "src/manager/ContentText.h"
#include "src/modules/localization/LanguageData.h"

using namespace kelpline;
using kl::LogLevel;

namespace {

const std::string kMapHeader = "index,lockType,uniteMap,condition,name,nameCN,eggCount,eggRatio\r\n";
const std::string kFishHeader =
    "id,type,name,rarity,star,hp,scaleCount,scaleDurability,size,icon,minDepth,maxDepth,maxCount,season,cash,appear,"
    "n16,n17,linMin,linMax,linWorth\r\n";

class HostileTables : public ::testing::Test {
protected:
    kl::Engine engine;
    kl::test::TempDataDir dir;
    std::map<std::string, std::string> tables;
    ConfigInit& registry = ConfigInit::Instance();

    void SetUp() override {
        registry.SetTextSource(kl::test::TablesInMemory(tables));
        ServerAsk::single().OpenId = "local";
    }
    void TearDown() override { registry.SetTextSource(nullptr); }

    void Load() {
        bool done = false;
        auto* host = kl::GameObject::Create("loader")->AddComponent<kl::Component>();
        host->StartCoroutine(registry.LoadConfig(0, [&] { done = true; }));
        for (int i = 0; i < 120 && !done; ++i) engine.StepFixed();
        ASSERT_TRUE(done) << "the load never reached its callback";
    }
};

TEST_F(HostileTables, AMapIndexOutsideItsRangeSkipsItsLineAndTheAccountLoadWalksOnlyTheMapsThereAre) {
    // 2147483647 once made start-up walk 2^31 indices, logging a miss for each.
    tables["csv/def/MapConfig"] = kMapHeader + "0,0,0,0,Bay,Bay,1,0.5\r\n2147483647,0,0,0,Far,Far,1,0.5\r\n" +
                                  "-1,0,0,0,Neg,Neg,1,0.5\r\n40,0,0,0,Gap,Gap,1,0.5\r\n99,1,0,0,Last,Last,1,0.5\r\n";
    LogCapture log;
    Load();
    EXPECT_TRUE(log.Has(LogLevel::Warning, "csv/def/MapConfig line 3: index \"2147483647\" is outside 0..99"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "csv/def/MapConfig line 4: index \"-1\" is outside 0..99"));
    EXPECT_EQ(registry.MapCount(), 99);

    GameData& data = GameData::single();
    data.LoadDataUnion("");
    EXPECT_FALSE(log.Has(LogLevel::Error, "没有找到索引为")) << "indices between the maps are not looked up";
    EXPECT_LT(log.lines.size(), 50u);
    std::vector<int> opened;
    for (const auto& m : data.dataUnion.maps) opened.push_back(m.id);
    EXPECT_EQ(opened, (std::vector<int>{0, 40})) << "the free maps below the largest index";
}

TEST_F(HostileTables, EveryNumericColumnIsKeptInItsRangeWithOneLinePerCell) {
    // Values that once aborted in the physics (size 1e20), ran out of memory (maxCount 2147483647) or broke the
    // first cast (a rod of huge numbers); then the same row with negative numbers. (An integer cell too large for
    // 32 bits does not parse and is 0, as any unparsable cell.)
    tables["csv/0/FishConfig_0"] =
        kFishHeader +
        "101,2147483647,f,2147483647,2147483647,2147483647,2147483647,2147483647,1e20,i,2147483647,2147483647,"
        "2147483647,2147483647,2147483647,1e9,x,y,2147483647,2147483647,2147483647\r\n"
        "102,-1,f,-1,-1,-1,-1,-1,-1,i,-1,-1,-1,-1,-1,-1,x,y,-1,-1,-1\r\n";
    tables["csv/0/RodConfig_0"] =
        "level,id,time,speed,length,price\r\n1,2147483647,2147483647,3e38,2147483647,2147483647\r\n";
    tables["csv/0/Config_0"] = "name,value\r\ndefBait,2147483647\r\nlightMeter,0\r\nmaxLight,1e30\r\n";
    LogCapture log;
    Load();

    const IFishConfig& big = *registry.GetFishConfigData(101);
    EXPECT_EQ(big.size, 10.0f);
    EXPECT_EQ(big.maxCount, 200);
    EXPECT_EQ(big.hp, 1'000'000);
    EXPECT_EQ(big.rarity, 4) << "an index into the rarity colours";
    EXPECT_EQ(big.appear, 1.0f);
    EXPECT_EQ(big.maxDepth, 20'000);
    EXPECT_EQ(big.linMax, 1000);
    const IFishConfig& small = *registry.GetFishConfigData(102);
    EXPECT_EQ(small.size, 0.05f);
    EXPECT_EQ(small.maxCount, 0);
    EXPECT_EQ(small.hp, 0);
    EXPECT_EQ(small.minDepth, 0);

    const IRodConfig& rod = *registry.GetRodConfigData(1);
    EXPECT_EQ(rod.speed, 100.0f);
    EXPECT_EQ(rod.length, 20'000);
    EXPECT_EQ(rod.time, 3600);

    const IConfig& settings = registry.GameConfig();
    EXPECT_EQ(settings.defBait, 1000);
    EXPECT_EQ(settings.lightMeter, 1.0f);
    EXPECT_EQ(settings.maxLight, 20000.0f);

    // One warning per clamped cell, naming the file, the line, the column and what was taken instead.
    EXPECT_TRUE(
        log.Has(LogLevel::Warning, "csv/0/FishConfig_0 line 2: size \"1e20\" is outside 0.05..10; taken as 10"));
    EXPECT_TRUE(
        log.Has(LogLevel::Warning, "csv/0/RodConfig_0 line 2: speed \"3e38\" is outside 0.1..100; taken as 100"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "csv/0/Config_0 line 3: lightMeter \"0\" is outside 1..1000; taken as 1"));
    size_t fishLines = 0;
    for (const std::string& w : log.At(LogLevel::Warning))
        if (w.starts_with("csv/0/FishConfig_0 line 2: ")) ++fishLines;
    EXPECT_EQ(fishLines, 16u) << "every numeric column but the id";
}

TEST_F(HostileTables, ATableStopsAtAThousandRowsAndAnEmptyOneSaysSo) {
    std::string fish = kFishHeader;
    for (int id = 1; id <= 5000; ++id) fish += std::to_string(id) + ",1,f,0,1,1,1,1,1,i,0,10,1,0,1,1,x,y,0,0,0\r\n";
    tables["csv/0/FishConfig_0"] = fish;
    tables["csv/0/PropConfig_0"] = "id,name\r\n\r\n";
    LogCapture log;
    Load();
    EXPECT_EQ(registry.FishConfigs().size(), 1000u);
    EXPECT_TRUE(
        log.Has(LogLevel::Error, "csv/0/FishConfig_0 has more than 1000 rows; line 1002 and the rest are ignored"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Config table csv/0/PropConfig_0 has no rows; it stays empty"));
}

TEST_F(HostileTables, OldMacLineEndsReadLikeOurs) {
    // A table saved with CR alone between lines once read as one header line: every table silently empty.
    const std::string rows[] = {"101,money", "102,bait", "103,gem"};
    std::map<std::string, std::string> variants = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
    for (const auto& [name, end] : variants) {
        std::string text = "id,name" + end;
        for (const std::string& r : rows) text += r + end;
        tables["csv/0/PropConfig_0"] = text;
        Load();
        ASSERT_EQ(registry.GetPropConfigData(103) ? registry.GetPropConfigData(103)->name : "", "gem") << name;
        EXPECT_EQ(registry.GetPropConfigData(101)->name, "money") << name;
    }
    // The language file too: "Hi" under English with CR alone between its lines.
    LanguageData language = LanguageData::Parse("key,English\rhello,SGk=\r");
    EXPECT_EQ(language.maps["English"]["hello"], "Hi");
}

TEST_F(HostileTables, AContentFileLargerThanTheBoundIsRefusedWithItsReason) {
    std::string content = dir.path + "/content";
    std::filesystem::create_directories(content + "/csv/0");
    {
        std::ofstream big(content + "/csv/0/FishConfig_0.csv", std::ios::binary);
        big << kFishHeader;
        std::string row = "1,1,f,0,1,1,1,1,1,i,0,10,1,0,1,1,x,y,0,0,0\r\n";
        while (big.tellp() < static_cast<std::streamoff>(ContentText::kMaxBytes)) big << row;
    }
    std::string previous = kl::ContentDir();
    kl::SetContentDir(content);
    LogCapture log;
    EXPECT_FALSE(ContentText::Read("csv/0/FishConfig_0", {".csv"}).has_value());
    EXPECT_TRUE(log.Has(LogLevel::Error, "FishConfig_0.csv is larger than 4194304 bytes; not read"));
    EXPECT_EQ(ContentText::Read("csv/0/NoSuchTable", {".csv"}), std::nullopt);
    kl::SetContentDir(previous);
}

}  // namespace
