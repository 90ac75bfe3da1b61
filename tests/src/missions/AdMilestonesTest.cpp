/*
 * Runs the advertisement milestones through the mission menu, the ads bridge and the saved data
 * together. A test either sets the watched total directly or shows a scripted advertisement and
 * fires its success or failure by hand. It then reads the outcome from the menu's entries, the red
 * dot, the diamonds and the saved file. One index names a milestone throughout: 0 is the one at 5
 * advertisements and 1 the one at 10, in the entries, the claimed flags and displayOrder alike.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/missions/MissionFixture.h"
#include "src/modules/ScriptedAds.h"
#include "src/modules/ads/AdsBridge.h"
#include "src/view/DailyMissions/AdsCountController.h"
#include "src/view/DailyMissions/AdsCountView.h"
#include "src/view/DailyMissions/DailyMissionEntry.h"

using namespace kelpline;
using namespace kl;
using namespace kl::test;

namespace {
class AdMilestonesTest : public MissionFixture {
protected:
    // The bridge is a singleton, so whatever a test gave it would still be there for the next one;
    // it is cleared before the base fixture goes.
    void TearDown() override {
        AdsBridge::Instance().InitAds(nullptr);
        MissionFixture::TearDown();
    }
    // The index is the milestone's, not its place on screen: Entry(menu, 0) is still the milestone
    // at 5 after a claim has turned the display order into {1, 0}.
    DailyMissionEntry* Entry(MissionMenuView* menu, int k) { return menu->adsCountView->missionEntrys[k]; }
};
}  // namespace

// With 7 watched, the milestone at 5 can be claimed and the one at 10 shows 7/10; the claimed one moves below and
// its diamonds are saved with it; nothing claimable leaves the tab's dot off.
TEST_F(AdMilestonesTest, AReachedMilestonePaysOnceAndMovesBelowTheOthers) {
    data().UpdateTotalAdsCount(7);
    MissionMenuView* menu = MakeMenu();
    EXPECT_TRUE(menu->redPoints[1]->activeSelf());
    // lastHasReward is an optional, so this also fails when no "has_reward" event has arrived.
    EXPECT_EQ(lastHasReward, true);
    menu->ClickTab(1);
    engine.StepFixed(40);
    EXPECT_TRUE(menu->adsCountView->content->activeSelf());
    EXPECT_FALSE(menu->dailyMissionsView->content->activeSelf());
    DailyMissionEntry* five = Entry(menu, 0);
    DailyMissionEntry* ten = Entry(menu, 1);
    EXPECT_EQ(five->progressText->text(), "7/5");
    EXPECT_TRUE(five->claimBtn->gameObject()->activeSelf());
    EXPECT_EQ(ten->progressText->text(), "7/10");
    EXPECT_TRUE(ten->notCompleteObj->activeSelf());
    EXPECT_EQ(menu->adsCountView->displayOrder(), (std::vector<int>{0, 1}));

    const int diamonds = data().Diamond();
    five->claimBtn->Click();
    // The click above has already claimed milestone 0, so this repeat must pay nothing: the
    // difference stays 300, not 600, and the refused claim below would have added another 500.
    menu->adsCountController->CollectedAdsCountReward(0);
    menu->adsCountController->CollectedAdsCountReward(1);  // not reached
    EXPECT_EQ(data().Diamond() - diamonds, 300);
    EXPECT_EQ(menu->adsCountView->displayOrder(), (std::vector<int>{1, 0}));
    EXPECT_TRUE(five->collectedObj->activeSelf());
    EXPECT_FALSE(menu->redPoints[1]->activeSelf());
    EXPECT_EQ(lastHasReward, false);
    const DataUnion saved = ReadFile<DataUnion>("uniondata_local.dt");
    EXPECT_EQ(saved.adsCountFlags, 1);
    EXPECT_EQ(saved.diamond, data().Diamond());
}

TEST_F(AdMilestonesTest, AClaimedMilestoneStaysClaimedAcrossDaysAndRestarts) {
    data().UpdateTotalAdsCount(7);
    MissionMenuView* menu = MakeMenu();
    menu->adsCountController->CollectedAdsCountReward(0);
    Destroy(menu->gameObject());
    engine.StepFixed();

    data().dataUnion = DataUnion{};  // a restart, days later
    SetNow(now + std::chrono::hours(24 * 3));
    // The data in memory was just emptied, so the total and the claimed flag checked below can
    // only come from the file. Three days also cross the daily reset, which must leave both alone.
    LoadBoth();
    menu = MakeMenu();
    menu->ClickTab(1);
    engine.StepFixed();
    EXPECT_EQ(data().GetTotalAdsCount(), 7);
    EXPECT_TRUE(data().IsAdsCountFlagsSet(0));
    EXPECT_TRUE(Entry(menu, 0)->collectedObj->activeSelf());
    EXPECT_EQ(menu->adsCountView->displayOrder(), (std::vector<int>{1, 0}));
    // Nothing is waiting: the milestone at 5 is claimed and 7 is short of 10.
    EXPECT_FALSE(menu->adsCountController->CheckReward());
}

// Every completed rewarded advertisement, whoever showed it, counts once on the total and the WatchAd mission and
// is saved; a failed one counts nothing; while missions are locked only the total counts.
TEST_F(AdMilestonesTest, EachCompletedRewardedAdvertisementCountsOnce) {
    // On an empty save, making the menu starts the day and fills taskProgressList with missions 0,
    // 1 and 3 at zero; the count read back further down is its first element.
    MakeMenu();
    ScriptedAds* ads = ScriptedAds::Install();
    int granted = 0;
    AdsBridge::Instance().ShowReward(
        IAdsBridge::AdKeys::key1, [&] { ++granted; }, nullptr);
    EXPECT_EQ(data().GetTotalAdsCount(), 0) << "nothing counts before the advertisement completes";
    ads->success();
    ads->success();  // a late duplicate from the implementation
    // The caller's callback runs on both successes, while the total and the mission each rise by
    // one only.
    EXPECT_EQ(granted, 2);
    EXPECT_EQ(data().GetTotalAdsCount(), 1);
    EXPECT_EQ(data().GetMissionProgress(0), 1);
    const DataUnion saved = ReadFile<DataUnion>("uniondata_local.dt");
    EXPECT_EQ(saved.totalAdsCount, 1);
    EXPECT_EQ(saved.dailyMission.taskProgressList[0].p, 1);

    AdsBridge::Instance().ShowReward(IAdsBridge::AdKeys::key1, nullptr, [](const std::string&) {});
    ads->failed("");
    EXPECT_EQ(data().GetTotalAdsCount(), 1);

    taskLocked = true;
    // With both callbacks null, the completed advertisement must still count: the total goes from
    // 1 to 2, and the locked mission stays at 1.
    AdsBridge::Instance().ShowReward(IAdsBridge::AdKeys::key1, nullptr, nullptr);
    ads->success();
    EXPECT_EQ(data().GetTotalAdsCount(), 2);
    EXPECT_EQ(data().GetMissionProgress(0), 1);
}
