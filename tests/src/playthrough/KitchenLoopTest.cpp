// The kitchen loop from a save with three fish, in the real game scene on the real content: tap the bench, drag the
// knife over each fish, take the next one with Enter, close, walk to the customer and feed it until it pays; after
// a restart the saved record holds the coins and what is left of the meat, and the bag is empty.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/ContentPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/storage/TempDir.h"
#include "src/data/GameData.h"
#include "src/game/AreaManager.h"
#include "src/game/ConfigInit.h"
#include "src/game/CustomerManager.h"
#include "src/game/GameConfig.h"
#include "src/game/KelplineGame.h"
#include "src/game/PlayerMove.h"
#include "src/game/Station.h"
#include "src/playthrough/GameLaunchTest.h"
#include "src/playthrough/KnifeSweeps.h"
#include "src/scale/ScrapeWord.h"
#include "src/view/Reward/CoinRewardView.h"
#include "src/view/Scrape/ScrapeView.h"

using namespace kelpline;

namespace {

class KitchenLoopTest : public GameLaunchTest<::testing::Test> {
protected:
    static void Keys(kl::Engine& engine, const std::string& script, int frames) {
        kl::InputScript::Parse(script, "kitchen").Play();
        engine.StepFixed(frames);
    }
    static void Press(kl::Engine& engine, const char* key) {
        Keys(engine, std::string("0 key_down ") + key + "\n1 key_up " + key + "\n", 3);
    }
    // A tap (press and release) on a world point, through the main camera.
    static void Tap(kl::Engine& engine, kl::Vec3 world) {
        kl::Vec3 s = kl::Camera::main()->WorldToScreenPoint(world);
        kl::Vec2 at{s.x, static_cast<float>(kl::Screen::height()) - s.y};
        kl::Input::QueueEvent({kl::InputEventType::MouseMove, kl::KeyCode::None, 0, 0, at});
        engine.StepFixed();
        kl::Input::QueueEvent({kl::InputEventType::MouseButtonDown, kl::KeyCode::None, 0, 0, at});
        engine.StepFixed();
        kl::Input::QueueEvent({kl::InputEventType::MouseButtonUp, kl::KeyCode::None, 0, 0, at});
        engine.StepFixed(3);
    }

    kl::test::TempDataDir dir;
};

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
        PlayerMove* player = PlayerMove::Instance();
        Tap(engine, player->colliderScrape->position() + kl::Vec3{0, 0.8f, 0});
        engine.StepFixed(40);
        ScrapeView* scrape = ScrapeView::Instance();
        ASSERT_NE(scrape, nullptr);
        ASSERT_TRUE(scrape->IsOpen()) << "the bench did not open the scraping screen";

        for (int fish = 0; fish < 3; ++fish) {
            SCOPED_TRACE(fish);
            engine.StepFixed(60);  // the model comes in and its scales wake
            ScrapeItem* model = scrape->nowFishObj.Get();
            ASSERT_NE(model, nullptr);
            EXPECT_GT(kelpline::test::SweepTiles(engine, *scrape->scrapeWord->scrapeCamera, *model, 1), 0);
            EXPECT_GT(scrape->currentScaleValue, 0.0);
            Press(engine, fish < 2 ? "Return" : "Escape");  // the next fish; close after the last
            engine.StepFixed(30);
        }
        engine.StepFixed(60);
        EXPECT_FALSE(scrape->IsOpen());
        EXPECT_EQ(data.FishCount(), 0);
        ASSERT_EQ(data.FishMeatCount(), 3);

        // Walk to the feeding spot and feed with Space until the customer pays.
        Keys(engine, "0 key_down D\n40 key_up D\n", 45);
        ASSERT_EQ(player->station, Station::FeedingSpot);
        CustomerManager& queue = *CustomerManager::Instance();
        for (int piece = 0; piece < 3 && data.CustHunger() > 0; ++piece) {
            for (int i = 0; i < 200 && queue.isBusy; ++i) engine.StepFixed();
            Press(engine, "Space");
        }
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
