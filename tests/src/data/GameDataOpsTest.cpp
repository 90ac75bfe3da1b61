/*
 * Checks the rules GameData applies to money, bag, missions, depth and small settings, by calling
 * it and reading back records, files and events. The fixture loads both records from an empty
 * folder, then counts two kinds of event through subscriptions. GameData is one shared object, so
 * each test relies on the set-up's reset, and counters are zeroed where earlier calls may have
 * raised events.
 */
#include <limits>

#include "SaveFixture.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"

using namespace kelpline;

using namespace kl;
using namespace kl::test;

namespace {
class GameDataOpsTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        // Must precede the tests: a default DataMap has no weekData, and the money test
        // dereferences it.
        LoadBoth();
        moneySub = EventManager::Single().Subscribe(EventKeys::refresh_money, [this](const EventArg&) { ++refreshes; });
        missionSub =
            EventManager::Single().Subscribe(EventKeys::missionChange, [this](const EventArg&) { ++missionChanges; });
    }
    int refreshes = 0;
    int missionChanges = 0;
    EventSubscription moneySub, missionSub;
};
}  // namespace

TEST_F(GameDataOpsTest, MoneyStaysBetweenZeroAndTheLargestAmountAndOnlyEarningsCountForTheWeek) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int start, weekStart, add, money, weekMoney, events;
    };
    // Only an add of 0 is silent; a clamped change still raises one event, even when the purse
    // stays at 0 or kMax. In the kMax - 10 row just 10 of the 100 fit the purse, yet the week is
    // credited with all 100.
    const Case cases[] = {
        {300, 0, -500, 0, 0, 1},
        {300, 0, 200, 500, 200, 1},
        {300, 0, 0, 300, 0, 0},
        {300, 0, -300, 0, 0, 1},
        {kMax - 10, 0, 100, kMax, 100, 1},  // a rich player's purse must not wrap round to a debt
        {kMax, kMax - 5, kMax, kMax, kMax, 1},
        {0, 0, std::numeric_limits<int>::min(), 0, 0, 1},
    };
    for (const Case& c : cases) {
        // Written straight to the records, so each row starts from exact values whatever the row
        // before left.
        data().dataMap.money = c.start;
        data().dataMap.weekData->weekMoney = c.weekStart;
        refreshes = 0;
        data().AddMoney(c.add);
        EXPECT_EQ(data().Money(), c.money) << c.start << " + " << c.add;
        EXPECT_EQ(data().dataMap.weekData->weekMoney, c.weekMoney) << c.start << " + " << c.add;
        EXPECT_EQ(refreshes, c.events) << c.start << " + " << c.add;
    }
    data().AddDiamond(3);
    data().AddDiamond(-10);
    EXPECT_EQ(data().Diamond(), 0);
    data().AddDiamond(kMax);
    data().AddDiamond(kMax);
    EXPECT_EQ(data().Diamond(), kMax);
}

TEST_F(GameDataOpsTest, BagAndMeatChangesRaiseRefreshMoney) {
    data().AddFish(101, false);
    data().AddFish(102, true);
    data().AddFish(102, true);
    EXPECT_EQ(data().Albums(), std::vector<int>{102});
    data().RemoveFish({101, 0});
    EXPECT_EQ(data().FishDatas(), (std::vector<FishData>{{102, 0}, {102, 0}}));
    data().AddMeat(102, 5);
    data().RemoveMeat({102, 5});
    data().AddBagCapacity();
    data().SetBait(3);
    data().ReduceBait(0);
    data().ReduceBait(5);  // no lower bound here
    EXPECT_EQ(data().Bait(), -2);
    EXPECT_EQ(data().MaxBagCapacity(), 20);
    // Ten changing calls were made above but nine events are expected, so one of them must stay
    // silent. Bait runs 3, 3, then -2.
    EXPECT_EQ(refreshes, 9);
}

TEST_F(GameDataOpsTest, MissionBitsAndProgress) {
    data().SetMissionCollected(3);
    data().SetMissionCollected(9);  // beyond the eight recorded sorts
    EXPECT_EQ(data().dataUnion.dailyMission.taskFlags, 1 << 3);
    EXPECT_TRUE(data().IsMissionCollected(3));
    EXPECT_TRUE(data().IsMissionCollected(35));  // bit numbers wrap at 32
    // Bit 33 wraps to 33 - 32 = 1, which the next line reads back.
    data().SetMissionBoxOpened(33);
    EXPECT_TRUE(data().IsMissionBoxOpened(1));
    data().SetAdsCountFlags(31);
    EXPECT_TRUE(data().IsAdsCountFlagsSet(31));
    EXPECT_FALSE(data().IsAdsCountFlagsSet(30));

    DailyMissionProgress progress;
    progress.taskProgressList = {{1, 0}, {4, 2}};
    data().InitDailyMission(progress);
    // Drops events from the set-up above, so the final count covers the progress calls alone.
    missionChanges = 0;
    // Progress counts only while a fishing status exists and reports missions unlocked.
    data().UpdateMissionProgress(1, 1);
    // The call before this ran with taskLocked empty, meaning no status object; this one runs with
    // missions locked. Neither counts, so mission 1 ends at 1 and mission 4 at 2 + 3 = 5, giving
    // two events.
    taskLocked = true;
    data().UpdateMissionProgress(1, 1);
    taskLocked = false;
    data().UpdateMissionProgress(1, 1);
    data().UpdateMissionProgress(4, 3);
    data().UpdateMissionProgress(2, 1);  // no entry: logged, nothing changes
    EXPECT_EQ(data().GetMissionProgress(1), 1);
    EXPECT_EQ(data().GetMissionProgress(4), 5);
    EXPECT_EQ(data().GetMissionProgress(2), 0);
    EXPECT_EQ(missionChanges, 2);
}

TEST_F(GameDataOpsTest, ANewBestDepthReachesTheAreaRecordAndIsSaved) {
    int lockChecks = 0;
    data().hooks().checkFuncLocked = [&] { ++lockChecks; };
    data().SetMaxDepth(120);
    data().SetMaxDepth(80);  // not deeper: nothing
    EXPECT_EQ(data().MaxDepth(), 120);
    EXPECT_EQ(data().GetMap(0)->maxDepth, 120);
    EXPECT_EQ(lockChecks, 1);
    // No save was called here, so finding 120 in the file shows that SetMaxDepth itself wrote the
    // union record.
    EXPECT_EQ(ReadFile<DataUnion>("uniondata_local.dt").maps[0].maxDepth, 120);
}

TEST_F(GameDataOpsTest, DeleteDataRewritesFreshFilesAndRaisesRefreshMoney) {
    data().AddMoney(900);
    ASSERT_TRUE(data().SaveData());
    ASSERT_TRUE(data().SaveData());  // a backup of the old progress now exists too
    refreshes = 0;
    data().DeleteData();
    EXPECT_EQ(refreshes, 1);
    // ReadFile also expects an Ok status, so a merely missing file would fail here.
    EXPECT_EQ(ReadFile<DataMap>("gamedata_local.dt").money, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.File("gamedata_local.dt.bak")));
}

TEST_F(GameDataOpsTest, SmallRulesOfTheFacade) {
    EXPECT_EQ(data().SelectKnifeLevel(), 1);  // none chosen: the knife level becomes the choice
    data().SetKnifeLevel(4);
    // The first read stored level 1 as the choice, so raising the knife level to 4 no longer moves
    // it.
    EXPECT_EQ(data().SelectKnifeLevel(), 1);
    // Addresses are compared: AddMap must return the stored entry, not a copy.
    EXPECT_EQ(&data().AddMap(1), data().GetMap(1));
    EXPECT_EQ(data().GetMap(7), nullptr);
    EXPECT_TRUE(data().AddZiKa(5));
    EXPECT_FALSE(data().AddZiKa(5));
    data().UnlockAquariumFish(8);
    data().UnlockAquariumFish(8);
    EXPECT_EQ(data().AquariumUnlockedIds(), std::vector<int>{8});
    data().SetCapacityAdd(2);
    // A new record's capacity of 5 plus the 2 just added.
    EXPECT_EQ(data().AllCapacity(), 7);
    EXPECT_EQ(data().GetNowTimeSeconds(), std::chrono::system_clock::to_time_t(now));
}
