// The first-run tutorial in the real game: the part that runs follows from the save alone, the cast part keeps the
// hook from catching until its last panel, and the later parts pick up after a restart.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/physics/CircleCollider2D.h"
#include "src/data/GameData.h"
#include "src/game/AreaManager.h"
#include "src/game/CustomerManager.h"
#include "src/game/FishingLogic.h"
#include "src/game/GameStatus.h"
#include "src/game/Hook.h"
#include "src/game/KelplineGame.h"
#include "src/game/PlayerMove.h"
#include "src/playthrough/GameLaunchTest.h"
#include "src/tools/Platform/DataCenter.h"
#include "src/view/Main/MainView.h"
#include "src/view/Reward/CoinRewardView.h"
#include "src/view/Scrape/ScrapeView.h"
#include "src/view/Shop/ShopView.h"
#include "src/view/Tourist/TouristView.h"
#include "src/view/ViewStack.h"

using namespace kelpline;

namespace {

class TutorialTest : public GameLaunchTest<::testing::Test> {
protected:
    TutorialTest() { tutorial = true; }

    // Steps until the condition holds, at most `seconds` of frames; true when it did.
    static bool StepUntil(kl::Engine& engine, const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) engine.StepFixed();
        return done();
    }
    static TouristView& Tutorial() { return *TouristView::Instance(); }
    static bool Shows(int step) { return TouristView::Instance() && TouristView::Instance()->shownStep() == step; }
    // Saves what `change` does to a fresh game, as a player who then closes it.
    void Prepare(const std::function<void(GameData&)>& change) {
        {
            kl::Engine engine;
            TouristView::runs = false;
            Launch(engine);
            change(GameData::single());
            ASSERT_TRUE(GameData::single().SaveData());
            ASSERT_TRUE(GameData::single().SaveUnion());
            kelpline::GameDefinition().shutdown();
        }
        TouristView::runs = true;
        Fresh();
    }
};

}  // namespace

// A fresh save opens on panel 0 at the rod; its button casts, and the hook catches nothing until panel 2's button,
// through the two paused panels on the way down.
TEST_F(TutorialTest, AFreshSaveIsGuidedThroughTheCastWithTheHookUnableToCatch) {
    kl::Engine engine;
    Launch(engine);
    ASSERT_NE(TouristView::Instance(), nullptr);
    EXPECT_TRUE(Shows(0));
    EXPECT_EQ(ViewStack::Top(), TouristView::Instance());
    EXPECT_EQ(PlayerMove::Instance()->station, Station::Rod) << "the character walks to the rod for the cast";

    Press(engine, "Return");
    ASSERT_TRUE(GameStatus::Instance()->isFishing) << "panel 0's button casts";
    ASSERT_TRUE(StepUntil(
        engine, [] { return Shows(1); }, 30));
    Hook* hook = FishingLogic::Instance()->hook();
    ASSERT_NE(hook, nullptr);
    EXPECT_GE(FishingLogic::Instance()->lineLength, 10.0f);
    EXPECT_FALSE(hook->hookCollider->enabled());
    EXPECT_EQ(kl::Time::timeScale(), 0.0f);
    EXPECT_FALSE(MainView::Instance()->leftAction->activeSelf()) << "no steering before its panel";

    Press(engine, "Return");
    EXPECT_EQ(kl::Time::timeScale(), 1.0f);
    ASSERT_TRUE(StepUntil(
        engine, [] { return Shows(2); }, 30));
    EXPECT_GE(FishingLogic::Instance()->lineLength, 20.0f);
    EXPECT_FALSE(hook->hookCollider->enabled());
    EXPECT_TRUE(MainView::Instance()->leftAction->activeSelf());
    EXPECT_EQ(GameData::single().FishCount(), 0) << "nothing caught between panels 0 and 2";

    Press(engine, "Return");
    EXPECT_TRUE(hook->hookCollider->enabled());
    EXPECT_EQ(kl::Time::timeScale(), 1.0f);
    EXPECT_EQ(Tutorial().shownStep(), -1);
    EXPECT_FALSE(Tutorial().content->activeSelf()) << "the player finishes the trip alone";
}

// Fish caught but not scraped: the next start walks to the bench and shows panel 3; its button opens the scraping
// screen, the scrape shows panel 5, and panel 5 leads to feeding the customer.
TEST_F(TutorialTest, CaughtButNotScrapedPicksUpAtTheBenchAndLeadsToFeeding) {
    Prepare([](GameData& data) {
        data.SetMaxDepth(25);
        data.AddFish(11001, false);
        data.AddFish(11001, false);
    });
    kl::Engine engine;
    Launch(engine);
    EXPECT_TRUE(Shows(3));
    EXPECT_EQ(PlayerMove::Instance()->station, Station::Bench);

    Press(engine, "Return");
    ScrapeView* scrape = ScrapeView::Instance();
    ASSERT_NE(scrape, nullptr);
    EXPECT_TRUE(scrape->content->activeSelf());
    EXPECT_FALSE(MainView::Instance()->IsShow());
    ASSERT_TRUE(StepUntil(
        engine, [] { return Shows(4); }, 2));
    EXPECT_EQ(ViewStack::Top(), TouristView::Instance()) << "panel 4 is over the scraping screen";
    Press(engine, "Return");
    EXPECT_NE(ViewStack::Top(), TouristView::Instance()) << "the player scrapes under no overlay";

    GameData::single().AddMeat(11001, 30);  // as a scraped fish
    ASSERT_TRUE(StepUntil(
        engine, [] { return Shows(5); }, 2));
    Press(engine, "Return");
    EXPECT_FALSE(scrape->content->activeSelf());
    ASSERT_TRUE(StepUntil(
        engine, [] { return Shows(6); }, 2));
    EXPECT_EQ(PlayerMove::Instance()->station, Station::FeedingSpot);
    const int hunger = GameData::single().CustHunger();
    Press(engine, "Return");
    EXPECT_EQ(GameData::single().FishMeatCount(), 0) << "panel 6's button feeds the meat";
    EXPECT_LT(GameData::single().CustHunger(), hunger);
    ASSERT_TRUE(StepUntil(
        engine, [] { return Shows(7); }, 3));
    Press(engine, "Return");
    EXPECT_FALSE(Tutorial().content->activeSelf());
}

// Eight coins show no tutorial; three more from a customer, and closing the payment shows the upgrade part, which
// runs to its last panel.
TEST_F(TutorialTest, EarningTheCoinsForTheFirstKnifeShowsTheUpgradePart) {
    Prepare([](GameData& data) {
        data.SetMaxDepth(25);
        data.AddMoney(8);
    });
    kl::Engine engine;
    Launch(engine);
    EXPECT_EQ(Tutorial().shownStep(), -1);
    EXPECT_FALSE(Tutorial().content->activeSelf());

    CoinRewardView::Instance()->Show(3, 0, nullptr);
    engine.StepFixed(20);
    Press(engine, "Return");
    EXPECT_GT(GameData::single().Money(), TouristView::kUpgradeMoney);
    EXPECT_TRUE(Shows(8));
    Press(engine, "Return");
    ASSERT_TRUE(StepUntil(
        engine, [] { return Shows(9); }, 2));
    Press(engine, "Return");
    ASSERT_TRUE(StepUntil(
        engine, [] { return Shows(10); }, 2));
    Press(engine, "Return");
    EXPECT_FALSE(Tutorial().content->activeSelf());
    EXPECT_NE(ViewStack::Top(), TouristView::Instance());
}

// A player past the tutorial (deeper than 9 m, a better knife) is never interrupted, at start or after a payment.
TEST_F(TutorialTest, APlayerPastItIsNeverInterrupted) {
    Prepare([](GameData& data) {
        data.SetMaxDepth(60);
        data.AddMoney(500);
        data.SetKnifeLevel(2);
        data.AddFish(11001, false);
    });
    kl::Engine engine;
    Launch(engine);
    EXPECT_FALSE(Tutorial().content->activeSelf());
    CoinRewardView::Instance()->Show(30, 0, nullptr);
    engine.StepFixed(20);
    Press(engine, "Return");
    engine.StepFixed(60);
    EXPECT_EQ(Tutorial().shownStep(), -1);
    EXPECT_FALSE(Tutorial().content->activeSelf());
}

// A player who sailed to the reef finds its record fresh (no depth, no fish, no coins): the tutorial stays away.
TEST_F(TutorialTest, AVeteranInANewSeaIsNotTaughtAgain) {
    Prepare([](GameData& data) {
        data.SetMaxDepth(350);
        data.SetKnifeLevel(3);
        data.AddMap(1);
        DataCenter::instance().SetInt(AreaManager::kAreaIndexKey, 1);
    });
    kl::Engine engine;
    Launch(engine);
    ASSERT_EQ(AreaManager::single().CurrentArea, 1);
    ASSERT_EQ(GameData::single().MaxDepth(), 0) << "the reef's own record";
    engine.StepFixed(60 * 3);
    EXPECT_EQ(Tutorial().shownStep(), -1);
    EXPECT_FALSE(Tutorial().content->activeSelf());
}
