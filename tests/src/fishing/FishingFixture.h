#pragma once
// A fishing bench: a small set of gear tables loaded through the real registry, an empty data folder, and a
// scene with the status flags, the trip controller and a rod tip at the origin. Frames are 1/60 s.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/storage/TempDir.h"
#include "src/csv/TablesInMemory.h"
#include "src/data/GameData.h"
#include "src/data/ServerAsk.h"
#include "src/game/ConfigInit.h"
#include "src/game/FishingLogic.h"
#include "src/game/GameStatus.h"
#include "src/game/Hook.h"
#include "src/game/WallLayer.h"

using namespace kelpline;

namespace kl::test {

class FishingFixture : public ::testing::Test {
protected:
    // Rod speed 5 (a descent of 4 units/s), rod length 1000 m, catch limit 3, sinker to 20 m once 50 m were
    // reached, darkness from 150 m to 300 m.
    void SetUp() override {
        tables["csv/0/Config_0"] = "name,value\r\nminLight,150\r\nmaxLight,300\r\nlightMeter,10\r\nsinkerUnlock,50\r\n";
        tables["csv/0/RodConfig_0"] = "level,id,time,speed,length,price\r\n1,1,22," + rodSpeed + ",1000,20\r\n";
        tables["csv/0/HookMatConfig_0"] = "level,id,maxFishCount,price\r\n1,1,3,15\r\n";
        tables["csv/0/HookConfig_0"] = "level,id,damage,price\r\n1,1,2,15\r\n";
        tables["csv/0/SinkerConfig_0"] = "level,id,depth,price\r\n1,1,20,20\r\n";
        tables["csv/0/LightConfig_0"] = "level,id,range,price\r\n1,1,6,5\r\n";
        tables["csv/0/FishConfig_0"] =
            "id,type,name,rarity,star,hp,sc,sd,size,icon,min,max,count,season,cash,appear,x,y,lmin,lmax,lw\r\n"
            "101,1,f101,0,1,1,1,1,1,i,0,100,3,1,10,1,0,0,0,0,0\r\n";
        ConfigInit::Instance().SetTextSource(kl::test::TablesInMemory(tables));
        bool done = false;
        engine.StartRoutine(nullptr, ConfigInit::Instance().LoadConfig(0, [&] { done = true; }));
        for (int i = 0; i < 200 && !done; ++i) engine.StepFixed();
        ASSERT_TRUE(done);

        ServerAsk::single().SERVER_OPEN = false;
        ServerAsk::single().OpenId = "local";
        GameData& g = data();
        g.dataUnion = DataUnion{};
        g.dataMap = DataMap{};
        g.dataMap.bait = 5;
        g.dataMap.bagCapacity = 10;
        g.SetIsBaitUnlimited(false);
        g.SetHooks({});

        GameObject* scene = GameObject::Create("scene");
        status = scene->AddComponent<GameStatus>();
        logic = scene->AddComponent<FishingLogic>();
        logic->hookPoint = &GameObject::Create("rodTip", &scene->transform())->transform();
        links.push_back(logic->signals.showTip.Connect([this](const std::string& m, float) { tips.push_back(m); }));
        links.push_back(logic->signals.showBaitView.Connect([this] { ++baitViews; }));
        links.push_back(logic->signals.showResultView.Connect([this] { ++results; }));
        engine.StepFixed();
    }
    void TearDown() override {
        data().SetHooks({});
        data().SetIsBaitUnlimited(false);
        ConfigInit::Instance().SetTextSource(nullptr);
    }

    static GameData& data() { return GameData::single(); }
    Hook* hook() const { return logic->hook(); }
    float HookY() const { return hook()->transform().localPosition().y; }

    // A wall across the sea whose top edge lies at y (world units).
    GameObject* AddWall(float top) {
        GameObject* wall = GameObject::Create("wall");
        wall->tag = "Wall";
        wall->layer = WallLayer::Number();
        wall->transform().SetPosition({0, top - 0.5f, 0});
        wall->AddComponent<BoxCollider2D>()->SetSize({60, 1});
        return wall;
    }
    // Steps until the trip has ended or `maxFrames` have run; the frames it took.
    int RunUntilTripEnds(int maxFrames) {
        int n = 0;
        while (status->isFishing && n < maxFrames) {
            engine.StepFixed();
            ++n;
        }
        return n;
    }

    std::string rodSpeed = "5";
    Engine engine;
    TempDataDir dir;
    std::map<std::string, std::string> tables;
    GameStatus* status = nullptr;
    FishingLogic* logic = nullptr;
    std::vector<Connection> links;  // the fixture's listeners on the trip
    std::vector<std::string> tips;
    int baitViews = 0;
    int results = 0;
};

}  // namespace kl::test
