// The kitchen loop from a save with three fish, in the real game scene on the real content: tap the bench, drag the
// knife over each fish, take the next one with Enter, close, walk to the customer and feed it until it pays; after
// a restart the saved record holds the coins and what is left of the meat, and the bag is empty.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/ContentPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "src/data/GameData.h"
#include "src/game/AreaManager.h"
#include "src/game/ConfigInit.h"
#include "src/game/GameConfig.h"
#include "src/game/KelplineGame.h"
#include "src/game/PlayerMove.h"
#include "src/game/Station.h"
#include "src/playthrough/GameLaunchTest.h"
#include "src/view/Reward/CoinRewardView.h"
#include "src/view/Scrape/ScrapeView.h"

using namespace kelpline;

namespace {

class KitchenLoopTest : public GameLaunchTest<::testing::Test> {};

TEST_F(KitchenLoopTest, ThreeFishBecomeMeatThatACustomerEatsAndPaysForAndAllOfItSurvivesARestart) {
    // The save with three of the bay's first fish in the bag.
    {
        kl::Engine engine;
        Launch(engine);
        for (int i = 0; i < 3; ++i) GameData::single().AddFish(11001, false);
        ASSERT_TRUE(GameData::single().SaveData());
        kelpline::GameDefinition().shutdown();
    }
    Fresh();
    int paid = 0, meatLeft = 0;
    {
        kl::Engine engine;
        Launch(engine);
        GameData& data = GameData::single();
        ASSERT_EQ(data.FishCount(), 3);
        const int moneyBefore = data.Money();

        // Tap the bench: the character (standing at it) presses its action and the scraping screen opens.
        ScrapeView* scrape = OpenTheBench(engine);
        ASSERT_NE(scrape, nullptr) << "the bench did not open the scraping screen";

        for (int fish = 0; fish < 3; ++fish) {
            SCOPED_TRACE(fish);
            ASSERT_NO_FATAL_FAILURE(ScrapeTheFish(engine, *scrape));
            EXPECT_GT(scrape->currentScaleValue, 0.0);
            Press(engine, fish < 2 ? "Return" : "Escape");  // the next fish; close after the last
            engine.StepFixed(30);
        }
        engine.StepFixed(60);
        EXPECT_FALSE(scrape->IsOpen());
        EXPECT_EQ(data.FishCount(), 0);
        ASSERT_EQ(data.FishMeatCount(), 3);

        // Walk to the feeding spot and feed with Space until the customer pays.
        Walk(engine, "D");
        ASSERT_EQ(PlayerMove::Instance()->station, Station::FeedingSpot);
        for (int piece = 0; piece < 3 && data.CustHunger() > 0; ++piece) FeedOnePiece(engine);
        ASSERT_EQ(data.CustHunger(), 0) << "three pieces did not satisfy the first customer";
        engine.StepFixed(120);
        CoinRewardView* popup = CoinRewardView::Instance();
        ASSERT_TRUE(popup && popup->pending()) << "no payment";
        Press(engine, "Return");
        paid = data.Money() - moneyBefore;
        EXPECT_GT(paid, 0);
        meatLeft = data.FishMeatCount();
        engine.StepFixed(60 * 3);
        kelpline::GameDefinition().shutdown();
    }
    Fresh();
    kl::Engine engine;
    Launch(engine);
    EXPECT_EQ(GameData::single().Money(), paid);
    EXPECT_EQ(GameData::single().FishMeatCount(), meatLeft);
    EXPECT_EQ(GameData::single().FishCount(), 0);
}

}  // namespace
