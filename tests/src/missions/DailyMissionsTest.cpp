#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/missions/MissionFixture.h"
#include "src/view/DailyMissions/DailyMissionBox.h"
#include "src/view/DailyMissions/DailyMissionController.h"
#include "src/view/DailyMissions/DailyMissionEntry.h"
#include "src/view/DailyMissions/DailyMissionsView.h"

using namespace kelpline;
using namespace kl;
using namespace kl::test;

namespace {

class DailyMissionsTest : public MissionFixture {
protected:
    // A saved day with some progress, a claimed mission, an opened chest and activity.
    void SaveDay(int date) {
        DailyMissionProgress p;
        p.taskProgressList = {{0, 1}, {1, 3}, {3, 2}};
        p.taskFlags = 1;
        p.boxFlags = 1;
        p.totalActivity = 25;
        p.refreshDate = date;
        data().InitDailyMission(p);
    }
    DailyMissionEntry* Entry(MissionMenuView* menu, int i) { return menu->dailyMissionsView->dailyMissionEntrys[i]; }
    DailyMissionBox* Box(MissionMenuView* menu, int k) { return menu->dailyMissionsView->boxs[k]; }
};

struct ResetCase {
    const char* name;
    bool saved;     // a day is saved (20270101 unless laterDate)
    int laterDate;  // 0: the first of January 2027
    int day, hour, minute;
    bool resets;
};

class DailyResetTest : public DailyMissionsTest, public ::testing::WithParamInterface<ResetCase> {};

}  // namespace

// The day turns at 04:00 local time on the game's clock, by the date number; a first start resets whatever the
// hour; a clock moved back to an earlier day resets nothing.
TEST_P(DailyResetTest, ResetsOnlyOnceTheDayHasTurnedAtFour) {
    const ResetCase c = GetParam();
    if (c.saved) SaveDay(c.laterDate ? c.laterDate : 20270101);
    SetLocal(2027, 1, c.day, c.hour, c.minute);
    MakeMenu();
    const DailyMissionProgress& now = data().dataUnion.dailyMission;
    if (c.resets) {
        EXPECT_EQ(now.refreshDate, 20270100 + c.day);
        EXPECT_EQ(now.taskFlags, 0);
        EXPECT_EQ(now.boxFlags, 0);
        EXPECT_EQ(now.totalActivity, 0);
        EXPECT_EQ(now.taskProgressList, (std::vector<TaskData>{{0, 0}, {1, 0}, {3, 0}}));
        EXPECT_EQ(Saved(), now) << "the reset is saved";
    } else {
        EXPECT_EQ(now.refreshDate, c.laterDate ? c.laterDate : 20270101);
        EXPECT_EQ(now.totalActivity, 25);
        EXPECT_EQ(data().GetMissionProgress(1), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Days, DailyResetTest,
                         ::testing::Values(ResetCase{"NextDayAt0359", true, 0, 2, 3, 59, false},
                                           ResetCase{"NextDayAt0400", true, 0, 2, 4, 0, true},
                                           ResetCase{"SameDayLate", true, 0, 1, 23, 30, false},
                                           ResetCase{"FirstStartAt0200", false, 0, 2, 2, 0, true},
                                           ResetCase{"ClockMovedBack", true, 20270105, 2, 10, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyMissionsTest, ADayResetOnceIsNotResetAgainWhenTheMenuIsMadeLaterThatDay) {
    SaveDay(20270101);
    SetLocal(2027, 1, 2, 4, 0);
    MakeMenu();
    data().UpdateMissionProgress(1, 5);
    MissionMenuView* menu = MakeMenu();
    menu->dailyMissionController->ClaimMission(1);
    SetLocal(2027, 1, 2, 18, 0);
    MakeMenu();  // the next area entry
    EXPECT_EQ(data().GetMissionProgress(1), 5);
    EXPECT_TRUE(data().IsMissionCollected(1));
    EXPECT_EQ(data().ActivityPoint(), 20);
}

// An entry shows "{0}/{1}" with progress beyond the need, its claim button only while finished and unclaimed, and a
// claim pays its points once, in the same save.
TEST_F(DailyMissionsTest, AFinishedMissionShowsItsClaimButtonAndPaysItsPointsOnce) {
    MissionMenuView* menu = MakeMenu();
    data().UpdateMissionProgress(1, 7);
    data().UpdateMissionProgress(3, 3);
    menu->Show();
    engine.StepFixed(60);
    DailyMissionEntry* fish = Entry(menu, 1);
    DailyMissionEntry* feed = Entry(menu, 2);
    EXPECT_EQ(fish->progressText->text(), "7/5");
    EXPECT_TRUE(fish->claimBtn->gameObject()->activeSelf());
    EXPECT_FALSE(fish->notCompleteObj->activeSelf());
    EXPECT_EQ(feed->progressText->text(), "3/4");
    EXPECT_FALSE(feed->claimBtn->gameObject()->activeSelf());
    EXPECT_TRUE(feed->notCompleteObj->activeSelf());
    EXPECT_FLOAT_EQ(feed->progressSlider->value(), 3.0f) << "the bar moves to the progress in 0.8 s";

    fish->claimBtn->Click();
    fish->claimBtn->Click();
    menu->dailyMissionController->ClaimMission(2);  // not finished: nothing
    EXPECT_EQ(data().ActivityPoint(), 20);
    EXPECT_TRUE(fish->collectedObj->activeSelf());
    EXPECT_FALSE(fish->claimBtn->gameObject()->activeSelf());
    const DailyMissionProgress saved = Saved();
    EXPECT_EQ(saved.taskFlags, 1 << 1);
    EXPECT_EQ(saved.totalActivity, 20) << "the points are saved with the claim";
    EXPECT_EQ(menu->dailyMissionsView->activityPointText->text(), "20");
}

// Claiming 20 points on top of 35 unlocks the chest at 50, which shakes until it is opened; it pays its diamonds
// once, however often the controller was disabled and enabled; an opened chest's tap shows its reward panel, which
// a press anywhere closes.
TEST_F(DailyMissionsTest, AChestUnlockedByAClaimShakesAndPaysItsDiamondsOnce) {
    MissionMenuView* menu = MakeMenu();
    data().AddActivityPoint(35);
    data().SetMissionBoxOpened(0);
    data().UpdateMissionProgress(1, 5);
    menu->Show();
    engine.StepFixed();
    DailyMissionBox* chest = Box(menu, 1);
    EXPECT_FALSE(chest->isUnlock);
    EXPECT_FALSE(chest->shaking());
    chest->Click();  // locked: its reward panel
    EXPECT_TRUE(chest->panelOpen());
    EXPECT_EQ(chest->rewardText->text(), "100");
    PressAnywhere();
    StepSeconds(0.3f);
    EXPECT_FALSE(chest->rewardsRect->activeSelf());

    Entry(menu, 1)->ClickCollect();
    EXPECT_EQ(data().ActivityPoint(), 55);
    EXPECT_TRUE(chest->isUnlock);
    EXPECT_TRUE(chest->shaking());
    StepSeconds(0.4f);
    EXPECT_NE(chest->shaker->localRotationZ(), 0.0f) << "an unlocked chest shakes";

    for (int i = 0; i < 3; ++i) {
        menu->dailyMissionController->SetEnabled(false);
        menu->dailyMissionController->SetEnabled(true);
    }
    const int diamonds = data().Diamond();
    chest->boxButton->Click();
    chest->boxButton->Click();  // now opened: the panel, no second payment
    menu->dailyMissionController->OpenBox(1);
    EXPECT_EQ(data().Diamond() - diamonds, 100);
    EXPECT_TRUE(data().IsMissionBoxOpened(1));
    EXPECT_FALSE(chest->shaking());
    EXPECT_EQ(chest->shaker->localRotationZ(), 0.0f);
    EXPECT_EQ(chest->boxSprite->sprite.path(), menu->dailyMissionsView->boxSprites[1].path());
    EXPECT_TRUE(chest->panelOpen());
    const DataUnion saved = ReadFile<DataUnion>("uniondata_local.dt");
    EXPECT_EQ(saved.diamond, data().Diamond()) << "the diamonds are saved with the opened chest";
    EXPECT_EQ(saved.dailyMission.boxFlags, 0b11);
}

// The tab's red dot and the hub's follow what is waiting; claiming the last mission and the chest it unlocks
// turns them all off.
TEST_F(DailyMissionsTest, TheLastClaimClearsEveryRedDot) {
    MissionMenuView* menu = MakeMenu();
    EXPECT_EQ(lastHasReward, false);
    data().UpdateMissionProgress(0, 2);
    EXPECT_EQ(lastHasReward, true);
    EXPECT_TRUE(menu->redPoints[0]->activeSelf());
    EXPECT_FALSE(menu->redPoints[1]->activeSelf());
    menu->Show();
    engine.StepFixed();
    Entry(menu, 0)->ClickCollect();  // 10 points: no chest yet
    EXPECT_EQ(lastHasReward, false);
    data().UpdateMissionProgress(3, 4);
    Entry(menu, 2)->ClickCollect();  // 25 points: the chest at 20 waits
    EXPECT_EQ(lastHasReward, true);
    EXPECT_TRUE(menu->redPoints[0]->activeSelf());
    Box(menu, 0)->Click();
    EXPECT_EQ(lastHasReward, false);
    EXPECT_FALSE(menu->redPoints[0]->activeSelf());
    EXPECT_FALSE(menu->redPoints[1]->activeSelf());
}

TEST_F(DailyMissionsTest, EscapeClosesTheMenuAndSavesTheProgressCountedMeanwhile) {
    MissionMenuView* menu = MakeMenu();
    data().UpdateMissionProgress(1, 2);  // counted in memory only
    menu->Open();
    engine.StepFixed(20);
    ASSERT_TRUE(menu->content->activeSelf());
    EXPECT_TRUE(menu->dailyMissionsView->content->activeSelf());
    EXPECT_FALSE(menu->adsCountView->content->activeSelf());
    Input::QueueEvent({.type = InputEventType::KeyDown, .key = KeyCode::Escape});
    engine.StepFixed();
    Input::QueueEvent({.type = InputEventType::KeyUp, .key = KeyCode::Escape});
    engine.StepFixed(30);
    EXPECT_FALSE(menu->content->activeSelf());
    EXPECT_EQ(Saved().taskProgressList[1].p, 2);
}
