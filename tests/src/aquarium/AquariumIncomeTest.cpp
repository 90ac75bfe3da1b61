// The aquarium's income in the real game: what the aquarium screen shows as earned for a period and its
// collection, the return popup's offer and payment, the hub's check once a launch, and the clock going wrong.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "src/aquarium/AquariumFixture.h"
#include "src/game/AquariumIncome.h"
#include "src/view/Aquarium/AquariumView.h"
#include "src/view/Aquarium/OfflineGenView.h"
#include "src/view/Main/MainView.h"
#include "src/view/ViewStack.h"

using namespace kelpline;
using namespace kelpline::test;

namespace {

// Each test writes an income period straight into the account record in memory, lets the aquarium
// screen, the return popup or the hub work on it, and compares the result with whole minutes times
// the rate. Start must come before Period, because Ago counts back from the clock that Start
// holds. That clock stands still while frames run, so a restarted period can be compared exactly
// with Ago(0). What was paid is read from the save file through ReloadedUnion, which puts the
// record in memory back afterwards.
class AquariumIncomeTest : public AquariumFixture {
protected:
    // Puts the whole rate on one fish and sets allGen to match, so the fish list and the total
    // agree. Nothing is saved here, and a view already open needs RefreshUI to see it. maxGenTime
    // is in minutes.
    void Period(int gen, const std::string& lastGetTime, int maxGenTime = 180) {
        AquariumData& aq = data().dataUnion.aquariumData;
        aq.fishs = {{101, gen}};
        aq.allGen = gen;
        aq.lastGetTime = lastGetTime;
        aq.maxGenTime = maxGenTime;
    }
    AquariumView* View() { return ViewStack::Find<AquariumView>(); }
};

struct EarningCase {
    const char* name;
    int gen;
    // A negative value puts the start in the future: -3600 gives a period that begins an hour from
    // now.
    int64_t agoSeconds;
    int maxGenTime;
    int owed;
    bool collect;
};

TEST_F(AquariumIncomeTest, TheScreenShowsWhatThePeriodEarnedUpToItsLongestTime) {
    // Part minutes are dropped: 2 minutes 59 seconds at 4 a minute owe 2 * 4 = 8. The cap works on
    // minutes before the rate: 500 becomes 180, and 180 * 4 = 720.
    const EarningCase cases[] = {
        {"half an hour at 4", 4, 30 * 60, 180, 120, true},
        {"two minutes: not yet worth collecting", 4, 2 * 60 + 59, 180, 8, false},
        {"500 minutes stop at 180", 4, 500 * 60, 180, 720, true},
        {"the longest time lengthened to 360", 4, 500 * 60, 360, 1440, true},
        {"a clock moved back owes nothing", 4, -3600, 180, 0, false},
    };
    Start();
    Period(4, Ago(0));
    Enter();
    for (const EarningCase& c : cases) {
        SCOPED_TRACE(c.name);
        Period(c.gen, Ago(c.agoSeconds), c.maxGenTime);
        View()->RefreshUI();
        EXPECT_EQ(View()->nowGen, c.owed);
        EXPECT_EQ(View()->txtNowGen->text(), "Earnings: " + std::to_string(c.owed));
        EXPECT_EQ(View()->btnGetDiamond->activeSelf(), c.collect);
    }
    // A period start that does not parse earns nothing and starts again now.
    Period(4, "yesterday-ish");
    View()->RefreshUI();
    EXPECT_EQ(View()->nowGen, 0);
    EXPECT_EQ(data().LastGetTime(), Ago(0));
}

TEST_F(AquariumIncomeTest, CollectingPaysAndStartsTheNewPeriodInOneSaveBeforeTheDiamondsFly) {
    Start();
    Period(4, Ago(30 * 60));
    Enter();
    const int before = data().Diamond();
    ASSERT_EQ(View()->nowGen, 120);
    // No frame runs between this click and the reload below, so the payment and the new start must
    // both be saved within the click itself.
    View()->ClickGetDiamond();
    // Already on disk, as a kill during the flight would find it.
    DataUnion saved = ReloadedUnion();
    EXPECT_EQ(saved.diamond, before + 120);
    EXPECT_EQ(saved.aquariumData.lastGetTime, Ago(0));
    EXPECT_EQ(View()->nowGen, 0);
    EXPECT_FALSE(View()->btnGetDiamond->activeSelf());
    EXPECT_EQ(View()->txtDiamond->text(), std::to_string(before)) << "the counter moves when the diamonds land";
    StepSeconds(2.0f);
    EXPECT_EQ(View()->txtDiamond->text(), std::to_string(before + 120));
    EXPECT_TRUE(Logged("提示：Claimed!"));
    View()->ClickGetDiamond();  // nothing owed: nothing paid
    EXPECT_EQ(data().Diamond(), before + 120);
}

TEST_F(AquariumIncomeTest, TheReturnPopupOffersTheIncomePlainOrDoubledAndPaysOnce) {
    Start();
    auto* popup = ViewStack::Find<OfflineGenView>();
    ASSERT_NE(popup, nullptr);
    for (int factor : {1, 2}) {
        SCOPED_TRACE(factor);
        // 11 minutes at 3 a minute make 33, or 66 doubled. The period is set anew for each pass
        // because the pass before collected it.
        Period(3, Ago(11 * 60));
        const int before = data().Diamond();
        popup->Show();
        engine.StepFixed(20);
        EXPECT_EQ(popup->count, 33);
        EXPECT_EQ(popup->txtCount->text(), "33");
        EXPECT_EQ(popup->txtDouble->text(), "66");
        EXPECT_EQ(popup->txtTime->text(), "While you were away your aquarium earned for 11 minutes");
        if (factor == 1)
            TapKey(kl::KeyCode::Return);  // the plain collection is the default
        else
            popup->ClickGetDouble();
        // Runs before the popup has had its half second to close, so the balance check below would
        // catch a double payment.
        popup->ClickGet();  // a second press finds nothing to pay
        DataUnion saved = ReloadedUnion();
        EXPECT_EQ(saved.diamond, before + 33 * factor);
        EXPECT_EQ(saved.aquariumData.lastGetTime, Ago(0));
        StepSeconds(0.5f);
        EXPECT_FALSE(popup->content->activeSelf());
    }
}

struct ReturnCase {
    const char* name;
    int gen;
    // Here a negative value becomes an empty time text, not a start in the future as in
    // EarningCase.
    int64_t agoSeconds;  // -1: no period yet
    bool opens;
    bool restarts;
};

TEST_F(AquariumIncomeTest, TheHubChecksOnceALaunchASecondAfterItShows) {
    const ReturnCase cases[] = {
        {"eleven minutes at 3", 3, 11 * 60, true, false},
        {"ten minutes are not more than ten", 3, 10 * 60, false, false},
        {"an aquarium earning 1 a minute restarts its period", 1, 60 * 60, false, true},
        {"no period yet", 3, -1, false, true},
    };
    Start();
    auto* popup = ViewStack::Find<OfflineGenView>();
    ASSERT_NE(popup, nullptr);
    for (const ReturnCase& c : cases) {
        SCOPED_TRACE(c.name);
        Period(c.gen, c.agoSeconds < 0 ? "" : Ago(c.agoSeconds));
        // SetUp marks the check as done, so it has to be cleared before the hub shows or no check
        // would run.
        GameConfig::offlineChecked = false;  // a new launch
        MainView::Instance()->Show();
        // 0.9 seconds are 54 frames and the next 0.2 are 12 more, which puts the two looks on
        // either side of the 60th frame.
        StepSeconds(0.9f);
        EXPECT_FALSE(popup->content->activeSelf()) << "not before a second";
        StepSeconds(0.2f);
        EXPECT_EQ(popup->content->activeSelf(), c.opens);
        EXPECT_TRUE(GameConfig::offlineChecked);
        if (c.restarts) {
            EXPECT_EQ(Reloaded().lastGetTime, Ago(0));
        }
        // The popup is closed without its animation so that the last check cannot mistake the
        // first opening for a second one.
        if (c.opens) {
            // Only once a launch: the hub showing again (back from a screen) opens nothing.
            popup->HideWithoutAnim();
            MainView::Instance()->Show();
            StepSeconds(1.2f);
            EXPECT_FALSE(popup->content->activeSelf());
        }
    }
}

}  // namespace
