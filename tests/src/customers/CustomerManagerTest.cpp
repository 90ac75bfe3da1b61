// The customer queue: choosing, feeding piece by piece, payment and its saves, eggs and the help requests.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/UIBuild.h"
#include "src/customers/CustomerFixture.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/modules/ads/AdsBridge.h"
#include "src/view/Reward/CoinRewardView.h"

namespace kl::test {
namespace {

using CustomerManagerTest = CustomerFixture;

// Each piece's distance from the hunger decides the choice: against 480 the pieces 300, 500 and
// 500 are 180, 20 and 20 away. The credit and the loss of the meat reach the disk in one save, so
// a game closed during the animation can neither lose the payment nor keep the eaten piece.
TEST_F(CustomerManagerTest, TheClosestPieceIsFedAndTheLastOnePaysInTheSameSave) {
    for (int v : {300, 500, 500}) data().AddMeat(101, v);
    Open(1, 480);
    queue->ClickFeed();
    // The first 500 (the closest to 480, earlier of the tie) is gone and the hunger stops at 0, not -20.
    EXPECT_EQ(Values(data().FishMeats()), (std::vector<int>{300, 500}));
    EXPECT_EQ(data().CustHunger(), 0);
    EXPECT_TRUE(queue->isBusy);
    // Already on disk before anything flew: the meat is gone and the customer's coins are in.
    DataMap saved = Saved();
    EXPECT_EQ(Values(saved.scaledFishes), (std::vector<int>{300, 500}));
    EXPECT_EQ(saved.money, 40);
    Seconds(0.6f + 0.4f + 0.6f + 0.1f);  // food flight, the pause, the coins' flight
    // The fixture's hook only stores the popup's callback, so the queue stands still here until
    // the test calls taken().
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].coins, 40);
    payments[0].taken();
    Seconds(1.3f + 1.1f);  // leaves, the next one arrives
    EXPECT_FALSE(queue->isBusy);
    // Who comes next is drawn at random, so only the fact that it is someone else is checked.
    EXPECT_NE(data().CustId(), 1);
    // Taking the coins adds nothing, because the 40 was credited at the click.
    EXPECT_EQ(data().Money(), 40);
    EXPECT_EQ(Saved().custId, data().CustId());
}

// A piece smaller than the hunger leaves the customer waiting, and both the rest of the hunger and
// the smaller meat store are saved at that click. Here 100 is 200 away from 300 and 800 is 500
// away, so 100 is eaten and 300 - 100 = 200 remains.
TEST_F(CustomerManagerTest, AHungryCustomerKeepsEatingAndEachPieceIsSavedWithItsHunger) {
    data().AddMeat(101, 100);
    data().AddMeat(101, 800);
    Open(2, 300);
    queue->ClickFeed();  // 100 is closer to 300 than 800
    EXPECT_EQ(data().CustHunger(), 200);
    EXPECT_EQ(Saved().custHunger, 200);
    EXPECT_EQ(Saved().scaledFishes.size(), 1u);
    queue->ClickFeed();  // busy while the food flies
    EXPECT_EQ(tips, std::vector<std::string>{"enjoyingfood"});
    // This covers the 0.6 s flight and the 0.4 s pause. A customer who is still hungry does not
    // pay, so the queue is free again after that.
    Seconds(1.1f);
    EXPECT_FALSE(queue->isBusy);
    queue->ClickFeed();  // 800 against 200: hunger 0, never negative
    EXPECT_EQ(data().CustHunger(), 0);
    // Sort 2 pays 60, and only once the hunger reaches 0; the first piece earned nothing.
    EXPECT_EQ(data().Money(), 60);
    // The payment is still running, so the flag is cleared by hand. Otherwise the click would give
    // the "enjoyingfood" tip again and never get as far as looking for meat.
    queue->isBusy = false;
    tips.clear();
    queue->ClickFeed();
    EXPECT_EQ(tips, std::vector<std::string>{"nomeat"});
}

// The advertisement replaces both rules of a normal feed. By distance 400 would be chosen (80 away
// against 473), and a piece of 7 would leave a hunger of 473, yet the 7 goes and the hunger drops
// straight to 0.
TEST_F(CustomerManagerTest, FeedingWithAnAdvertisementTakesTheFirstPieceAndPaysInFull) {
    data().AddMeat(101, 7);
    data().AddMeat(101, 400);
    Open(1, 480);
    // The flag is static and outlives the test, so it is set back right after the click; the same
    // holds wherever it is used below.
    AdsBridge::editorMode = true;  // the advertisement is watched to the end
    queue->ClickFeedWithAd();
    AdsBridge::editorMode = false;
    EXPECT_EQ(Values(data().FishMeats()), std::vector<int>{400});  // the first piece, whatever its value
    EXPECT_EQ(data().CustHunger(), 0);
    EXPECT_EQ(Saved().money, 40);
    Seconds(1.8f);
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].coins, 40);
}

// The 40 coins are credited at feeding, before the popup opens. The plain button therefore adds
// nothing, and the triple one adds only the missing 80 to reach 120.
TEST_F(CustomerManagerTest, ThePaymentPopupPaysOnceOrThreeTimesOverWhatWasCredited) {
    GameObject* ui = CreateUIRoot();
    CoinRewardView* view = CoinRewardView::Create(&ui->transform());
    for (int tripled : {0, 1}) {
        SCOPED_TRACE(tripled);
        data().dataMap.money = 0;
        data().AddMeat(101, 500);
        // The queue of the previous round is destroyed and given a step to go away before Open
        // installs a new one in the same scene.
        if (queue) Destroy(queue->gameObject());
        engine.StepFixed();
        Open(1, 480);
        // Open puts the collecting hook in place, so it has to be removed after that call for the
        // payment to reach the real view.
        queue->showReward = nullptr;
        queue->ClickFeed();
        EXPECT_EQ(data().Money(), 40);
        Seconds(1.8f);
        ASSERT_TRUE(view->pending());
        if (tripled) {
            AdsBridge::editorMode = true;
            view->GetRewardX3Click();
            AdsBridge::editorMode = false;
        } else {
            view->GetRewardClick();
        }
        EXPECT_EQ(data().Money(), tripled ? 120 : 40);
        EXPECT_EQ(Saved().money, tripled ? 120 : 40);
        Seconds(2.5f);
    }
}

// The draw leaves out the customer who has just been served and reaches no further than CustMax,
// which grows by one when the newest customer leaves. Its inputs are the weights in the table and
// the two saved numbers.
TEST_F(CustomerManagerTest, TheNextCustomerIsNeverTheSameAndTheNewestUnlocksOneMore) {
    struct Case {
        int custId, custMax;
        std::vector<int> weights;  // of sort ids 1..4
        int expectMax;
        std::set<int> allowed;
    };
    const Case cases[] = {
        {1, 1, {10, 10, 10, 10}, 2, {2}},        // the newest left: sort 2 unlocks and is the only other one
        {2, 4, {10, 10, 10, 10}, 4, {1, 3, 4}},  // not the newest: CustMax stays
        {4, 4, {10, 10, 10, 10}, 4, {1, 2, 3}},  // never past the largest sort id
        {2, 3, {0, 0, 0, 0}, 3, {1}},            // nobody has weight: sort 1 comes
    };
    for (const Case& c : cases) {
        std::string table = "id,sortId,type,name,degree,cash,like,likeRatio,weight,endurance,lin,eggRatio\r\n";
        for (int s = 1; s <= 4; ++s)
            table += "100" + std::to_string(s) + "," + std::to_string(s) + ",1_eat,c,10,1,0_none,1," +
                     std::to_string(c.weights[static_cast<size_t>(s - 1)]) + ",0,0,0\r\n";
        tables["csv/0/CustomerConfig_0"] = table;
        // Changing the map alone has no effect on tables already loaded, so each case loads them
        // again.
        LoadTables();
        // The draw is random, so it is repeated to give a forbidden customer a chance to show up.
        // The seed set in SetUp keeps the run repeatable.
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE(c.custId * 10 + c.custMax);
            // GetRandomCustomer writes both numbers, so every round has to start by setting them
            // again. Without this the case {1, 1} would start its second round from {2, 2}.
            data().SetCustId(c.custId);
            data().SetCustMax(c.custMax);
            CustomerManager chooser;
            chooser.nowSortID = 0;
            chooser.GetRandomCustomer();
            EXPECT_EQ(data().CustMax(), c.expectMax);
            EXPECT_TRUE(c.allowed.count(data().CustId())) << data().CustId();
        }
    }
}

// Sort 4 has an egg ratio of 1 and sort 1 has 0, so no case depends on luck. The egg is settled by
// the time the popup waits, and its event is looked for after the payment is taken.
TEST_F(CustomerManagerTest, EggsDropOnlyWhileTheAquariumIsOpenAndOnlyFromCustomersWithAChance) {
    struct Case {
        int sortId;
        bool aquariumLocked;
        bool egg;
    };
    for (Case c : {Case{4, false, true}, Case{4, true, false}, Case{1, false, false}}) {
        SCOPED_TRACE(c.sortId * 10 + c.aquariumLocked);
        status->aquariumLocked = c.aquariumLocked;
        if (queue) Destroy(queue->gameObject());
        engine.StepFixed();
        // With a hunger of 1 the single piece of 5 is enough, so one click leads to the payment.
        Open(c.sortId, 1);
        data().AddMeat(101, 5);
        // The start value is neither an egg id nor the -1 for no egg, so an event sent with either
        // of them would be noticed.
        int shown = -2;
        // The handler holds a reference to shown, so the subscription is declared after it and is
        // destroyed first at the end of the round.
        EventSubscription listen = EventManager::Single().Subscribe(EventKeys::show_egg, [&shown](const EventArg& a) {
            if (const int* id = std::get_if<int>(&a)) shown = *id;
        });
        queue->ClickFeed();
        Seconds(1.8f);
        ASSERT_EQ(payments.size(), 1u);
        EXPECT_EQ(queue->eggId, c.egg ? 0 : -1);
        payments[0].taken();
        payments.clear();
        Seconds(0.6f);
        EXPECT_EQ(shown, c.egg ? 0 : -2);
        // The departure and the next arrival get time to finish before the next round destroys the
        // queue.
        Seconds(2.0f);
    }
}

// Only accepted warnings count. The declined one at the start uses up none of the three, so three
// more dialogs follow before help opens without asking.
TEST_F(CustomerManagerTest, HelpWarnsThreeTimesAndDecliningSendsTheCustomerAwayUnpaid) {
    DataCenter::instance().SetInt(CustomerManager::kWarningKey, 0);
    Open(3, 100);
    EXPECT_TRUE(status->needHelp);
    queue->ClickHelp();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].text, "inappropriate");
    dialogs[0].cancel();  // "next one"
    EXPECT_EQ(helps, 0);
    Seconds(1.3f + 1.1f);
    EXPECT_EQ(data().Money(), 0);
    EXPECT_TRUE(payments.empty());
    EXPECT_NE(data().CustId(), 3);
    EXPECT_EQ(Saved().custId, data().CustId());  // the departure is saved with the arrival

    for (int accepted = 1; accepted <= 3; ++accepted) {
        dialogs.clear();
        // The flag is cleared so that the number of accepted warnings alone decides what the click
        // does.
        queue->isBusy = false;
        queue->ClickHelp();
        ASSERT_EQ(dialogs.size(), 1u);
        dialogs[0].ok();
        EXPECT_EQ(helps, accepted);
    }
    dialogs.clear();
    queue->ClickHelp();  // after the third accepted warning help opens at once
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(helps, 4);
}

// A half goes to the even neighbour: 5 × 0.5 = 2.5 pays 2, while 7 × 0.5 = 3.5 pays 4. Rounding
// halves up would pay 3 in the first case.
TEST_F(CustomerManagerTest, HelpPaysItsShareRoundedHalfToEven) {
    struct Case {
        int cash;
        float ratio;
        int paid;
    };
    for (Case c : {Case{5, 0.5f, 2}, Case{7, 0.5f, 4}, Case{5, 1.0f, 5}, Case{5, 0.0f, 0}}) {
        SCOPED_TRACE(c.cash * 100 + static_cast<int>(c.ratio * 10));
        tables["csv/0/CustomerConfig_0"] =
            "id,sortId,type,name,degree,cash,like,likeRatio,weight,endurance,lin,eggRatio\r\n1003,1,2_help,c3,100," +
            std::to_string(c.cash) + ",0_none,1,10,2,0,0\r\n";
        LoadTables();
        data().dataMap.money = 0;
        // The zero is saved too. Otherwise the last case, which earns nothing, could find the 5
        // coins of the round before on disk.
        data().SaveData();
        payments.clear();
        if (queue) Destroy(queue->gameObject());
        engine.StepFixed();
        Open(1, 100);
        // The cleaned share is handed over directly, as a fraction from 0 to 1, without going
        // through the cleaning screen.
        queue->HelpBack(c.ratio);
        EXPECT_EQ(data().Money(), c.paid);
        EXPECT_EQ(Saved().money, c.paid);
        Seconds(0.7f);
        EXPECT_EQ(payments.size(), c.paid > 0 ? 1u : 0u);  // nothing earned: no coins fly, no popup
        Seconds(3.0f);
    }
}

TEST_F(CustomerManagerTest, TheCustomerAndItsHungerComeBackAfterARestart) {
    data().AddMeat(101, 80);
    Open(2, 300);
    queue->ClickFeed();
    Seconds(1.2f);
    Destroy(queue->gameObject());
    engine.StepFixed();
    // The live record is replaced by the one on disk, so whatever was only in memory is lost, as
    // in a real restart. The expected hunger is 300 - 80 = 220.
    data().dataMap = Saved();
    Open(data().CustId(), data().CustHunger());
    EXPECT_EQ(queue->customerConfig.sortId, 2);
    EXPECT_EQ(data().CustHunger(), 220);
    ASSERT_TRUE(queue->customer);
    EXPECT_EQ(queue->customer->customer->localPosition().x, 0.0f);  // shown at once, no arrival
    EXPECT_FALSE(queue->isBusy);
}

}  // namespace
}  // namespace kl::test
