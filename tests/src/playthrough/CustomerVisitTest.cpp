// A customer's visit in the real game scene, launched headless from the start scene on the real content: walk to
// the feeding spot, feed with Space until it pays, take the coins, and find them and the meat in the saved record
// after a restart. Pictures of the customer eating and paying at both phone sizes, in English and in Chinese.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/ContentPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Button.h"
#include "src/data/GameData.h"
#include "src/game/AreaManager.h"
#include "src/game/ConfigInit.h"
#include "src/game/CustomerManager.h"
#include "src/game/KelplineGame.h"
#include "src/game/PlayerMove.h"
#include "src/playthrough/GameLaunchTest.h"
#include "src/playthrough/KnifeSweeps.h"
#include "src/playthrough/PhoneShot.h"
#include "src/scale/FishScalesTilemap.h"
#include "src/scale/ScrapeItem.h"
#include "src/scale/ScrapeWord.h"
#include "src/tools/Platform/DataCenter.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Help/HelpView.h"
#include "src/view/Main/MainView.h"
#include "src/view/Result/IncomeBonus.h"
#include "src/view/Reward/CoinRewardView.h"

using namespace kelpline;
using namespace kelpline::test;

namespace {

// Plays whole customer visits in the launched game with key presses, knife drags and a button
// click, and checks hunger, meat and money in GameData. Each test sets its language before Launch,
// walks with D to the feeding spot and acts from there: feeding until payment, cleaning a help
// customer in part, or feeding for an advertisement. Where a popup announces the payment, money is
// compared before and after it is confirmed, since it must be booked only once. The function here
// puts an expected share through the game's own bonus, so the expectation holds whatever that
// bonus is.
int IncomeBonusShare(int coins) { return IncomeBonus::Apply(coins); }

class CustomerVisitTest : public GameLaunchTest<::testing::TestWithParam<PhoneShot>> {
protected:
    // Hides the base Launch of the same name and adds one condition: the queue must exist once the
    // scene has settled, because tests below dereference it unchecked.
    void Launch(kl::Engine& engine) {
        GameLaunchTest::Launch(engine);
        ASSERT_NE(CustomerManager::Instance(), nullptr);
    }
};

TEST_P(CustomerVisitTest, FeedingUntilTheCustomerPaysIsKeptAcrossARestart) {
    const PhoneShot shot = GetParam();
    const std::string size = shot.Suffix();
    DataCenter::instance().SetString("LanguageName", shot.language);
    // Declared outside the first run's block, so that the amount outlives that engine and can be
    // compared after the restart.
    int paid = 0;
    {
        kl::Engine engine;
        auto device = kl::RenderDevice::CreateHeadless(shot.width, shot.height);
        // Drawing only the frames that are kept: the whole scene on the software renderer is slow.
        auto picture = [&](const std::string& name) {
            TakePicture(engine, *device, "kelpline_customer_" + name + "_" + size + ".png");
        };
        Launch(engine);
        GameData& data = GameData::single();
        CustomerManager& queue = *CustomerManager::Instance();
        const int hunger = data.CustHunger();
        // With a hunger of 1 the first piece alone would be enough and there would be no half-fed
        // state to check. For a hunger of 7, half is (7 + 1) / 2 = 4: the first piece leaves 3 and
        // the second brings it to 0.
        ASSERT_GT(hunger, 1);
        // Two pieces that together just satisfy it, and one to keep.
        const int half = (hunger + 1) / 2;
        data.AddMeat(11001, half);
        data.AddMeat(11001, half);
        // The piece to keep has its own id and a value unlike the others, so the check after the
        // restart shows which piece was left, not just that one was.
        data.AddMeat(11002, 100000);
        data.SaveData();
        const int moneyBefore = data.Money();

        Walk(engine, "D");
        ASSERT_EQ(PlayerMove::Instance()->station, Station::FeedingSpot) << "the character is not at the feeding spot";
        EXPECT_EQ(MainView::Instance()->actionIndex, 3);
        Press(engine, "Space");
        // Hunger has to fall within the 3 frames of the key press, well before the food arrives.
        EXPECT_EQ(data.CustHunger(), hunger - half);
        engine.StepFixed(44);  // the food has arrived: the customer leans in and munches
        picture("eating");
        engine.StepFixed(30);
        // The second piece is given only when the queue is free again, at least 3 + 44 + 30 = 77
        // frames after the first press.
        ASSERT_FALSE(queue.isBusy);
        Press(engine, "Space");
        EXPECT_EQ(data.CustHunger(), 0);
        // The money is already in the record when the last piece is given, before the popup
        // appears; the comparison after Return shows that confirming it adds nothing.
        paid = data.Money() - moneyBefore;
        EXPECT_GT(paid, 0);
        engine.StepFixed(78);  // the food and the pause; the coins fly back
        picture("coins");
        engine.StepFixed(30);
        CoinRewardView* popup = CoinRewardView::Instance();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->pending()) << "no payment popup";
        picture("paying");
        Press(engine, "Return");
        EXPECT_FALSE(popup->pending());
        EXPECT_EQ(data.Money() - moneyBefore, paid);
        engine.StepFixed(60 * 3);
        EXPECT_FALSE(queue.isBusy);
        EXPECT_EQ(data.FishMeatCount(), 1);
        kelpline::GameDefinition().shutdown();
    }
    // Without this the second launch would find the records still in memory, and the checks below
    // would say nothing about the saved file. The data folder belongs to the fixture and stays for
    // both runs.
    Fresh();
    kl::Engine engine;
    Launch(engine);
    GameData& data = GameData::single();
    // Compared with the payment alone, so this also relies on a new record starting with no money.
    EXPECT_EQ(data.Money(), paid);
    ASSERT_EQ(data.FishMeatCount(), 1);
    EXPECT_EQ(data.FishMeats()[0].value, 100000);
    EXPECT_GT(data.CustHunger(), 0);  // the next customer, waiting hungry
}

TEST_P(CustomerVisitTest, CleaningAHelpCustomerPaysTheShareCleaned) {
    const PhoneShot shot = GetParam();
    const std::string size = shot.Suffix();
    DataCenter::instance().SetString("LanguageName", shot.language);
    // Zero makes the next help count as the first, so the warning dialog opens; the key is
    // expected to be 1 once the warning has been accepted.
    DataCenter::instance().SetInt(CustomerManager::kWarningKey, 0);
    DataCenter::instance().SetInt(HelpView::kHintKey, 0);
    kl::Engine engine;
    auto device = kl::RenderDevice::CreateHeadless(shot.width, shot.height);
    auto picture = [&](const std::string& name) {
        TakePicture(engine, *device, "kelpline_help_" + name + "_" + size + ".png");
    };
    Launch(engine);
    GameData& data = GameData::single();
    CustomerManager& queue = *CustomerManager::Instance();
    // The bay's first help customer takes over the queue, as after a restart with it waiting.
    const ICustomerConfig* helper = nullptr;
    for (const ICustomerConfig* c : ConfigInit::Instance().GetCustomerConfigDataList())
        if (c->type == CustomerManager::kHelpType && !helper) helper = c;
    ASSERT_NE(helper, nullptr);
    // The record and the queue's own nowSortID are both switched to the helper before
    // CreateCustomer runs, so that the two agree on who is waiting. For this customer the hunger
    // field holds the degree.
    data.SetCustId(helper->sortId);
    data.SetCustHunger(helper->degree);
    queue.nowSortID = helper->sortId;
    queue.CreateCustomer();
    engine.StepFixed(5);
    const int moneyBefore = data.Money();

    Walk(engine, "D");
    ASSERT_EQ(PlayerMove::Instance()->station, Station::FeedingSpot);
    EXPECT_EQ(MainView::Instance()->actionIndex, 4) << "the action button does not offer help";
    Press(engine, "Space");
    ASSERT_TRUE(Tips::single && Tips::single->dialogOpen()) << "no warning before the first help";
    Press(engine, "Return");  // "okgo"
    HelpView* view = HelpView::Instance();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->content->activeSelf()) << "the cleaning screen did not open";
    EXPECT_EQ(DataCenter::instance().GetInt(CustomerManager::kWarningKey, 0), 1);
    engine.StepFixed(60);
    ScrapeWord* world = view->scrapeWord.Get();
    ASSERT_NE(world, nullptr);
    ScrapeItem* model = view->nowCustomerObj ? view->nowCustomerObj->GetComponent<ScrapeItem>() : nullptr;
    ASSERT_TRUE(model && model->fishScalesTilemap) << "no barnacle model";
    ASSERT_GT(view->everyBarnacleValue, 0.0f);

    // Slow drags over the upper rows of barnacles, twice each (the first knife needs two passes).
    kelpline::test::SweepTiles(engine, *world->scrapeCamera, *model, 2, 3);
    // Read before Return closes the screen, as the expected payment is worked out from it. It must
    // lie strictly between 0 and degree, so that a partial share is tested and not the full price.
    const float cleaned = view->currentBarnacleValue;
    EXPECT_GT(cleaned, 0.0f) << "no barnacle came off";
    EXPECT_LT(cleaned, static_cast<float>(helper->degree));
    picture("cleaning");

    Press(engine, "Return");  // done
    EXPECT_FALSE(view->content->activeSelf());
    EXPECT_TRUE(MainView::Instance()->IsShow());
    // nearbyint rounds to the nearest whole coin and, in the default rounding mode, takes halves
    // to the even number: cash 50 with 30 of 120 cleaned gives 12.5, so 12 coins before the bonus.
    const int share = static_cast<int>(std::nearbyint(static_cast<float>(helper->cash) * cleaned / helper->degree));
    EXPECT_EQ(data.Money() - moneyBefore, IncomeBonusShare(share));
    engine.StepFixed(60);
    CoinRewardView* popup = CoinRewardView::Instance();
    ASSERT_TRUE(popup && popup->pending());
    Press(engine, "Return");
    EXPECT_EQ(data.Money() - moneyBefore, IncomeBonusShare(share));
}

TEST_P(CustomerVisitTest, FeedingForAnAdvertisementWaitsOutTheCountdownAndSatisfiesTheCustomer) {
    const PhoneShot shot = GetParam();
    if (shot.height != 1920) GTEST_SKIP() << "one phone size is enough for the countdown";
    const std::string size = shot.Suffix();
    DataCenter::instance().SetString("LanguageName", shot.language);
    kl::Engine engine;
    auto device = kl::RenderDevice::CreateHeadless(shot.width, shot.height);
    Launch(engine);
    GameData& data = GameData::single();
    // A single piece of value 1. Since hunger must still end at 0 and the bag empty, the
    // advertisement has to satisfy the customer beyond what the piece is worth, and use the piece
    // up.
    data.AddMeat(11001, 1);
    Walk(engine, "D");
    ASSERT_EQ(PlayerMove::Instance()->station, Station::FeedingSpot);
    MainView* hub = MainView::Instance();
    ASSERT_TRUE(hub->feedWithAd && hub->feedWithAd->activeInHierarchy());
    hub->feedWithAd->GetComponent<kl::Button>()->Click();
    engine.StepFixed(30);
    TakePicture(engine, *device, "kelpline_advert_countdown_" + size + ".png");
    EXPECT_GT(data.CustHunger(), 0);  // nothing before the end
    // Stops as soon as the customer is satisfied; the limit of 360 frames, 6 s, turns a countdown
    // that never ends into a failed check instead of a hang.
    for (int i = 0; i < 60 * 6 && data.CustHunger() > 0; ++i) engine.StepFixed();
    EXPECT_EQ(data.CustHunger(), 0);
    EXPECT_EQ(data.FishMeatCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, CustomerVisitTest, PhoneShots());

}  // namespace
