#pragma once
// The mission menu over a small set of tables: missions 0 (watch 2 ads, 10 points), 1 (catch 5 fish, 20 points)
// and 3 (feed 4 customers, 15 points); chests at 20 and 50 activity points (50 and 100 diamonds); milestones at 5
// and 10 advertisements (300 and 500 diamonds). Missions unlocked, an empty save, a UI canvas, the "has_reward"
// events counted.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/ui/UIBuild.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/view/DailyMissions/AdsCountView.h"
#include "src/view/DailyMissions/DailyMissionsView.h"
#include "src/view/DailyMissions/MissionMenuView.h"
#include "src/view/ViewFixture.h"

namespace kl::test {

class MissionFixture : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        tables["csv/def/MissionConfig"] = "id,need,activityPoint\r\n0,2,10\r\n1,5,20\r\n3,4,15\r\n";
        tables["csv/def/MissionRewardConfig"] = "need,reward\r\n20,50\r\n50,100\r\n";
        tables["csv/def/AdWatchCountRewardConfig"] = "need,reward\r\n5,300\r\n10,500\r\n";
        LoadTables(0);
        LoadBoth();
        taskLocked = false;
        hasReward = EventManager::Single().Subscribe(EventKeys::has_reward, [this](const EventArg& a) {
            const bool* on = std::get_if<bool>(&a);
            lastHasReward = on && *on;
        });
    }
    void TearDown() override {
        hasReward.Reset();
        ViewFixture::TearDown();
    }

    // A local date and time on the game's clock.
    void SetLocal(int year, int month, int day, int hour, int minute) {
        auto t = engine.wallClock().FromLocal({year, month, day, hour, minute, 0});
        ASSERT_TRUE(t.has_value());
        SetNow(*t);
    }
    MissionMenuView* MakeMenu() {
        MissionMenuView* menu = MissionMenuView::Create(&canvas->transform());
        engine.StepFixed();
        return menu;
    }
    DailyMissionProgress Saved() { return ReadFile<DataUnion>("uniondata_local.dt").dailyMission; }
    // A press of the primary pointer somewhere on the screen, away from every button.
    void PressAnywhere() {
        Input::QueueEvent({.type = InputEventType::MouseButtonDown, .position = {20, 20}});
        engine.StepFixed();
        Input::QueueEvent({.type = InputEventType::MouseButtonUp, .position = {20, 20}});
        engine.StepFixed();
    }

    std::optional<bool> lastHasReward;
    EventSubscription hasReward;
};

}  // namespace kl::test
