#pragma once
// A customer bench: a four-customer table (sort 1 and 2 eat, 3 asks for help, 4 pays dragon scales and drops
// eggs), an empty data folder with the area record loaded from it, the status flags and the queue with its
// templates, stepped at 1/60 s. Tips, dialogs, help openings and payments are collected instead of shown.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/storage/TempDir.h"
#include "src/csv/TablesInMemory.h"
#include "src/data/GameData.h"
#include "src/data/ServerAsk.h"
#include "src/game/ConfigInit.h"
#include "src/game/Customer.h"
#include "src/game/CustomerManager.h"
#include "src/game/CustomerTemplates.h"
#include "src/game/GameStatus.h"
#include "src/tools/Platform/DataCenter.h"

using namespace kelpline;

namespace kl::test {

class CustomerFixture : public ::testing::Test {
protected:
    struct Dialog {
        std::string text;
        std::function<void()> ok, cancel;
    };
    struct Payment {
        int coins, scales;
        std::function<void()> taken;
    };

    void SetUp() override {
        tables["csv/0/CustomerConfig_0"] =
            "id,sortId,type,name,degree,cash,like,likeRatio,weight,endurance,lin,eggRatio\r\n"
            "1001,1,1_eat,c1,480,40,0_none,1,10,0,0,0\r\n"
            "1002,2,1_eat,c2,300,60,0_none,1,10,0,0,0\r\n"
            "1003,3,2_help,c3,100,5,0_none,1,10,2,0,0\r\n"
            "1004,4,1_eat,c4,200,70,0_none,1,10,0,9,1\r\n";
        tables["csv/0/KnifeConfig_0"] = "level,id,speed,damage,price\r\n1,1,100000,2,10\r\n";
        tables["csv/0/FishConfig_0"] =
            "id,type,name,rarity,star,hp,sc,sd,size,icon,min,max,count,season,cash,appear,x,y,lmin,lmax,lw\r\n"
            "101,1,f101,0,1,1,1,1,1,i,0,100,3,1,10,1,0,0,0,0,0\r\n";
        ConfigInit::Instance().SetTextSource(kl::test::TablesInMemory(tables));
        LoadTables();
        ServerAsk::single().SERVER_OPEN = false;
        ServerAsk::single().OpenId = "local";
        data().dataUnion = DataUnion{};
        data().SetHooks({});
        data().LoadDataMap("");
        kl::Random::Seed(7);

        scene = GameObject::Create("scene");
        status = scene->AddComponent<GameStatus>();
        status->aquariumLocked = false;
    }
    // Loads the tables through the real registry (again after a change).
    void LoadTables() {
        bool done = false;
        engine.StartRoutine(nullptr, ConfigInit::Instance().LoadConfig(0, [&] { done = true; }));
        for (int i = 0; i < 200 && !done; ++i) engine.StepFixed();
        ASSERT_TRUE(done);
    }
    void TearDown() override {
        data().SetHooks({});
        ConfigInit::Instance().SetTextSource(nullptr);
    }

    // The queue as the area scene builds it, with the customer `sortId` (0: none yet) waiting at `hunger`.
    CustomerManager* Open(int sortId, int hunger) {
        data().SetCustId(sortId);
        data().SetCustHunger(hunger);
        queue = CustomerTemplates::Install(*scene, 0, nullptr);
        queue->showTip = [this](const std::string& t, float) { tips.push_back(t); };
        queue->showDialog = [this](const std::string& t, std::function<void()> ok, std::function<void()> cancel,
                                   const std::string&, const std::string&, const std::string&) {
            dialogs.push_back({t, std::move(ok), std::move(cancel)});
        };
        queue->showHelp = [this] { ++helps; };
        queue->showReward = [this](int coins, int scales, std::function<void()> taken) {
            payments.push_back({coins, scales, std::move(taken)});
        };
        Seconds(1.2f);  // arrives (or is there at once)
        return queue;
    }
    void Seconds(float s) { engine.StepFixed(static_cast<int>(s * 60.0f + 0.5f)); }
    // The area record as it is on disk; the live one is kept.
    DataMap Saved() {
        DataMap live = data().dataMap;
        data().LoadDataMap("");
        DataMap saved = data().dataMap;
        data().dataMap = live;
        return saved;
    }
    static GameData& data() { return GameData::single(); }
    static std::vector<int> Values(const std::vector<FishData>& meats) {
        std::vector<int> v;
        for (const FishData& m : meats) v.push_back(m.value);
        return v;
    }

    Engine engine;
    TempDataDir dir;
    std::map<std::string, std::string> tables;
    GameObject* scene = nullptr;
    GameStatus* status = nullptr;
    CustomerManager* queue = nullptr;
    std::vector<std::string> tips;
    std::vector<Dialog> dialogs;
    std::vector<Payment> payments;
    int helps = 0;
};

}  // namespace kl::test
