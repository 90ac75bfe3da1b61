#pragma once
// A save-data test bench: an empty data folder, the configuration tables of a small two-area sea loaded through
// the real registry, the identity "local", a chosen local date and chosen fishing status.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/TempDir.h"
#include "src/csv/TablesInMemory.h"
#include "src/data/GameData.h"
#include "src/data/JsonRecord.h"
#include "src/data/ServerAsk.h"
#include "src/game/ConfigInit.h"
#include "src/tools/Platform/DataCenter.h"

using namespace kelpline;

namespace kl::test {

// Local midday of a calendar day.
inline std::chrono::system_clock::time_point LocalDay(int year, int month, int day) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("KELPLINE_EN_KEY");  // the files here are made with the build's key
        tables["csv/0/Config_0"] = "name,value\r\ndefBait,5\r\n";
        // Maps 0, 1 and 3 are free, 2 is locked; the largest index is 3.
        tables["csv/def/MapConfig"] =
            "index,lockType,uniteMap,condition,name,nameCN,eggCount,eggRatio\r\n"
            "0,0,0,0,Bay,Bay,1,0.5\r\n1,0,0,0,Reef,Reef,1,0.5\r\n2,1,1,300,Deep,Deep,1,0.5\r\n"
            "3,0,0,0,Far,Far,1,0.5\r\n";
        tables["csv/0/FishConfig_0"] =
            "id,type,name,rarity,star,hp,sc,sd,size,icon,min,max,count,season,cash,appear,x,y,lmin,lmax,lw\r\n"
            "101,1,f101,0,1,1,1,1,1,i,0,100,3,1,10,1,0,0,0,0,0\r\n"
            "102,3,f102,0,1,1,1,1,1,i,0,100,3,1,10,1,0,0,0,0,0\r\n";
        tables["csv/def/RoleConfig"] =
            "id,unlock,cond,area,buff,cn,en\r\n0,0,0,0,0.05,a,b\r\n1,0,0,0,0.1,a,b\r\n"
            "3,2,300,0,0.29,a,b\r\n";
        tables["csv/def/ShipConfig"] = "id,unlock,cond,area,buff,cn,en\r\n0,0,0,0,0.02,a,b\r\n";
        LoadTables(0);

        ServerAsk::single().SERVER_OPEN = false;
        ServerAsk::single().OpenId = "local";
        GameData& g = data();
        g.dataUnion = DataUnion{};
        g.dataMap = DataMap{};
        g.dataUnionPath.clear();
        g.dataPath.clear();
        g.ResetSession();
        GameData::Hooks hooks;
        hooks.currentArea = [this] { return area; };
        hooks.taskLocked = [this] { return taskLocked; };
        g.SetHooks(hooks);
        SetNow(now);
    }
    // Moves the game's date: the engine's wall clock holds at t.
    void SetNow(std::chrono::system_clock::time_point t) {
        now = t;
        engine.wallClock().SetNow(t);
    }
    void TearDown() override {
        data().SetHooks({});
        ConfigInit::Instance().SetTextSource(nullptr);
    }

    void LoadTables(int forArea) {
        ConfigInit::Instance().SetTextSource(kl::test::TablesInMemory(tables));
        bool done = false;
        engine.StartRoutine(nullptr, ConfigInit::Instance().LoadConfig(forArea, [&] { done = true; }));
        for (int i = 0; i < 200 && !done; ++i) engine.StepFixed();
        ASSERT_TRUE(done);
    }

    // Both loads of the start-up.
    void LoadBoth() {
        data().LoadDataUnion("");
        data().LoadDataMap("");
    }
    // The decrypted record of a save file in the data folder.
    template <class T>
    T ReadFile(const std::string& name) {
        auto r = DataCenter::instance().LoadFileDataChecked(name, true);
        EXPECT_EQ(r.status, SaveFileStatus::Ok) << name;
        return FromJsonText<T>(r.text).value_or(T{});
    }
    void WriteFile(const std::string& name, const std::string& json) {
        ASSERT_TRUE(DataCenter::instance().SaveFileData(name, json, true));
    }

    // Names of the copies of name set aside as damaged, newest first.
    std::vector<std::string> KeptCopies(const std::string& name) const {
        return kl::AtomicFile::AsideNames(dir.path, name, "damaged");
    }

    static GameData& data() { return GameData::single(); }

    Engine engine;
    TempDataDir dir;
    std::map<std::string, std::string> tables;
    int area = 0;
    std::optional<bool> taskLocked;  // nothing: no fishing status object
    std::chrono::system_clock::time_point now = LocalDay(2026, 12, 30);
};

}  // namespace kl::test
