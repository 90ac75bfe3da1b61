#pragma once
// The skins popup over a small table set: roles 0 (free, owned), 1 (free, +15 %), 2 (advertisement), 3 (depth
// 800 m in sea 1), 4 (festival), 9 (gift code, never listed); ships 0 to 3 (ship 1 +15 %); a knife table of three
// tiers whose levels 5n − 4 … 5n share their damage in pairs, as the shipped table does. Events, tips and
// advertisements are caught for the test.
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/ui/UIBuild.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/modules/ScriptedAds.h"
#include "src/view/Skin/SkinView.h"
#include "src/view/ViewFixture.h"

using namespace kelpline;

namespace kl::test {

class SkinFixture : public WithScriptedAds<ViewFixture> {
protected:
    void SetUp() override {
        WithScriptedAds::SetUp();
        const char* header = "id,unlockType,condition,area,buff,conditionDescCN,conditionDesc\r\n";
        tables["csv/def/RoleConfig"] = std::string(header) +
                                       "0,1,0,0,0,免费领取,Free to claim\r\n"
                                       "1,1,0,0,0.15,免费领取,Free to claim\r\n"
                                       "2,3,0,0,0.03,观看广告解锁,Watch an ad to unlock\r\n"
                                       "3,2,800,1,0.05,在龙之海到达{0}米解锁,Reach {0} m in Dragon Sea\r\n"
                                       "4,4,0,0,0.05,端午活动获得,Earn it in the festival\r\n"
                                       "9,4,0,0,0.05,兑换码获得,Redeem a gift code\r\n";
        tables["csv/def/ShipConfig"] = std::string(header) +
                                       "0,1,0,0,0,免费领取,Free to claim\r\n"
                                       "1,1,0,0,0.15,免费领取,Free to claim\r\n"
                                       "2,3,0,0,0.03,观看广告解锁,Watch an ad to unlock\r\n"
                                       "3,2,250,0,0.02,到达{0}米解锁,Reach {0} m\r\n";
        std::string knives = "level,id,speed,damage,price\r\n";
        for (int level = 1; level <= 15; ++level)
            knives += kl::Format("{0},{1},2500,{2},5\r\n", level, (level + 4) / 5, (level + 1) / 2);
        tables["csv/0/KnifeConfig_0"] = knives;
        tables["csv/1/KnifeConfig_1"] = knives;
        tables["csv/1/Config_1"] = tables["csv/0/Config_0"];
        tables["csv/1/FishConfig_1"] = tables["csv/0/FishConfig_0"];
        LoadTables(0);
        LoadBoth();
        view = SkinView::Create(&canvas->transform());
        view->SetTipSink([this](const std::string& t) { tips.push_back(t); });
        for (auto key : {EventKeys::change_role, EventKeys::change_ship})
            subscriptions.push_back(EventManager::Single().Subscribe(key, [this, key](const EventArg& arg) {
                const int* id = std::get_if<int>(&arg);
                events.push_back(std::string(key) + ":" + (id ? std::to_string(*id) : "-"));
            }));
        engine.StepFixed();
    }
    void TearDown() override {
        subscriptions.clear();
        WithScriptedAds::TearDown();
    }
    // Moves to a sea area whose best depth is depth, as travelling there does.
    void EnterArea(int index, int depth) {
        area = index;
        LoadTables(index);
        data().LoadDataMap("");
        data().dataMap.maxDepth = depth;
    }
    static bool Shown(const Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(const GameObject* go) { return go && go->activeInHierarchy(); }
    bool AccountSaved() {
        return DataCenter::instance().LoadFileDataChecked("uniondata_local.dt", true).status == SaveFileStatus::Ok;
    }
    DataUnion SavedAccount() { return ReadFile<DataUnion>("uniondata_local.dt"); }

    SkinView* view = nullptr;
    std::vector<std::string> tips;
    std::vector<std::string> events;
    std::vector<EventSubscription> subscriptions;
};

}  // namespace kl::test
