/*
 * Lets a test run a small sea without content files. A test adds its fish rows to the in-memory
 * tables, loads an area, which also creates the manager and the parent of the creatures, then
 * builds the population and inspects or catches what was spawned. That order matters, since
 * building uses the manager that loading creates. The sea context, the game data and the table
 * source are process-wide, so they are set afresh before a test and the context and source are
 * cleared after it.
 */
#pragma once
// A headless sea: tables served from memory, the creature templates registered, a FishManager on a scene
// object, seeded draws.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "src/csv/TablesInMemory.h"
#include "src/data/GameData.h"
#include "src/game/ConfigInit.h"
#include "src/game/FishBase.h"
#include "src/game/FishManager.h"
#include "src/game/FishTemplates.h"
#include "src/game/SeaContext.h"
#include "src/tools/Platform/DataCenter.h"

using namespace kelpline;

class SeaFixture : public ::testing::Test {
protected:
    kl::Engine engine;
    std::map<std::string, std::string> tables;
    FishManager* manager = nullptr;
    kl::GameObject* fishParent = nullptr;
    int catches = 0;

    // The column order must match the rows built below: 21 names here, 21 values there.
    static std::string FishHeader() {
        return "id,type,name,rarity,star,hp,sc,sd,size,icon,min,max,count,season,cash,appear,x,y,lmin,lmax,lw\r\n";
    }
    // One fish row: id, type, rarity, hp, minDepth, maxDepth, maxCount, appear.
    static std::string Row(int id, int type, int rarity, int hp, int minD, int maxD, int count, double appear) {
        // Row(5, 1, 2, 3, 0, 20, 4, 0.5) gives
        // "5,1,n5,2,1,3,1,1,1,i,0,20,4,0,10,0.500000,0,0,0,0,0"; std::to_string writes a double
        // with six decimals.
        return std::to_string(id) + "," + std::to_string(type) + ",n" + std::to_string(id) + "," +
               std::to_string(rarity) + ",1," + std::to_string(hp) + ",1,1,1,i," + std::to_string(minD) + "," +
               std::to_string(maxD) + "," + std::to_string(count) + ",0,10," + std::to_string(appear) +
               ",0,0,0,0,0\r\n";
    }

    void SetUp() override {
        kl::Random::Seed(1234);
        SeaContext::Current() = SeaContext{};
        // Set after the context is replaced, which would wipe it. The callback holds this fixture,
        // so TearDown must drop it before the fixture dies.
        SeaContext::Current().onCatch = [this](const IFishConfig&) { ++catches; };
        GameData::single().dataMap = DataMap{};
        tables["csv/def/MapConfig"] =
            "index,lockType,uniteMap,condition,name,nameCN,eggCount,eggRatio\r\n"
            "0,0,0,0,Bay,Bay,20,0\r\n1,0,0,0,Reef,Reef,10,1\r\n";
        tables["csv/0/Config_0"] = "name,value\r\nactivityDuanWuDate,2000-01-01\r\n";
        tables["csv/1/Config_1"] = "name,value\r\nactivityDuanWuDate,2000-01-01\r\n";
    }
    void TearDown() override {
        ConfigInit::Instance().SetTextSource(nullptr);
        SeaContext::Current() = SeaContext{};
    }

    // Fill the tables before calling this. A failed ASSERT_TRUE leaves only this function, not the
    // test, and manager is then still null.
    void LoadArea(int area) {
        ConfigInit::Instance().SetTextSource(kl::test::TablesInMemory(tables));
        bool done = false;
        auto* host = kl::GameObject::Create("loader")->AddComponent<kl::Component>();
        host->StartCoroutine(ConfigInit::Instance().LoadConfig(area, [&] { done = true; }));
        // Loading is a coroutine, so frames must run for it to advance; the limit of 120 turns a
        // stuck load into a failure instead of a hang.
        for (int i = 0; i < 120 && !done; ++i) engine.StepFixed();
        ASSERT_TRUE(done);
        // Registered only once the load is done, because the templates come from the loaded area.
        FishTemplates::RegisterLoadedArea();
        fishParent = kl::GameObject::Create("fishParent");
        manager = kl::GameObject::Create("sea")->AddComponent<FishManager>();
        manager->fishParent = &fishParent->transform();
    }
    // Builds the population and runs frames until the stepwise build ends.
    int Build() {
        // Returns the number of frames stepped: 0 if nothing was left to do after InitFishs, and
        // at most 200, where a build that never ends also stops.
        manager->InitFishs();
        int frames = 0;
        while (manager->building && frames < 200) {
            engine.StepFixed();
            ++frames;
        }
        return frames;
    }
    std::vector<FishBase*> Creatures() {
        std::vector<FishBase*> out;
        for (int i = 0; i < fishParent->transform().childCount(); ++i) {
            kl::GameObject* go = fishParent->transform().GetChild(i)->gameObject();
            // A destroyed object can still hang under its parent for a while, so it is left out of
            // the count.
            if (go->isDestroying()) continue;
            if (auto* f = go->GetComponent<FishBase>()) out.push_back(f);
        }
        return out;
    }
    std::vector<FishBase*> CreaturesWithId(int id) {
        std::vector<FishBase*> out;
        for (FishBase* f : Creatures())
            if (f->fishConfig.id == id) out.push_back(f);
        return out;
    }
    // Hits a creature until it is caught and lets its capture animation end.
    void Catch(FishBase* fish) {
        // A hit worth all the remaining health catches the creature in one blow.
        fish->OnHitFish(fish->health);
        engine.StepFixed(40);
    }
};
