// The living aquarium in the real game: saved eggs and fish made into objects, the species draw, hatching (also of
// an egg whose time ran out while the game was closed), the sale of the last fish and the income rate, each
// checked in the save a restart reads.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "src/aquarium/AquariumFixture.h"
#include "src/game/AquariumIncome.h"
#include "src/game/AquariumItem.h"
#include "src/view/Aquarium/AquariumView.h"
#include "src/view/Aquarium/CardEgg.h"
#include "src/view/Aquarium/CardFish.h"
#include "src/view/Aquarium/CardHatch.h"
#include "src/view/ViewStack.h"

using namespace kelpline;
using namespace kelpline::test;

namespace {

// Tests put eggs and fish into the account record, and Enter saves it and has the aquarium build
// its objects from the file. Cards are then clicked or frames stepped, and the outcome is checked
// both in AquariumLogic's lists and in the record read back from disk. Species rows must be set
// before Start, which loads the table. Two times are in play: stepped frames drive the countdowns,
// while the held wall clock decides how much of a saved hatch has passed on entry.
class AquariumLogicTest : public AquariumFixture {
protected:
    // The index is the egg's present place in the list, so it shifts as eggs hatch, and a new
    // entry needs a new lookup. at() throws on a missing egg instead of reading past the end.
    AquariumItem* EggItem(size_t i) { return AquariumLogic::Instance()->eggs.at(i)->obj->GetComponent<AquariumItem>(); }
    AquariumItem* FishItem(size_t i) {
        return AquariumLogic::Instance()->fishs.at(i)->obj->GetComponent<AquariumItem>();
    }
    AquariumView* View() { return ViewStack::Find<AquariumView>(); }
};

// A finger on an egg or a fish opens its card, and a tap on the open water opens nothing; the pointer events reach
// them through the aquarium's camera.
TEST_F(AquariumLogicTest, ATapOnAnEggOrAFishOpensItsCard) {
    Start();
    AquariumData& aq = data().dataUnion.aquariumData;
    // Species 0 and an empty start time make an egg that still waits to be hatched.
    aq.eggs = {{0, 0, ""}};
    aq.fishs = {{101, 4}};
    Enter();
    Tap(engine, EggItem(0)->transform().position() + kl::Vec3{4, -3, 0});
    EXPECT_FALSE(View()->cardEgg->content->activeSelf()) << "the open water opened a card";
    Tap(engine, EggItem(0)->transform().position());
    EXPECT_TRUE(View()->cardEgg->content->activeSelf()) << "the tapped egg shows no card";
    // The egg's card is closed first so that the next tap is made with no card open.
    TapKey(kl::KeyCode::Escape);
    ASSERT_FALSE(View()->cardEgg->content->activeSelf());
    AquariumItem* fish = FishItem(0);
    Tap(engine, fish->transform().position());
    EXPECT_TRUE(View()->cardFish->content->activeSelf()) << "the tapped fish shows no card";
}

TEST_F(AquariumLogicTest, TheSpeciesDrawFollowsTheWeightsOfTheEggKind) {
    // Kind 0: weights 0, 5, 5 (the advertisement's 5, 0, 0); kind 1 weighs nothing; kind 2 has no species.
    species =
        "901,am_clown,0,60,3,3,0,300,0,5,1,1\r\n902,am_tang,0,60,1,3,0,300,5,0,1,1\r\n"
        "903,am_puffer,0,60,1,3,0,300,5,0,1,1\r\n904,am_koi,0,60,1,3,1,300,0,0,1,1\r\n";
    Start();
    std::map<int, int> normal, withAd;
    // With equal weights each of the two species should come up about 200 times in 400. The bound
    // of 150 lies five standard deviations (10 each) below that, so chance alone will hardly fail
    // it.
    for (int i = 0; i < 400; ++i) {
        ++normal[AquariumLogic::GetFishId(0, false)];
        ++withAd[AquariumLogic::GetFishId(0, true)];
    }
    // count() looks without inserting, whereas normal[901] would add the key with a zero.
    EXPECT_EQ(normal.count(901), 0u) << "a weight of 0 is never drawn";
    EXPECT_GT(normal[902], 150);
    EXPECT_GT(normal[903], 150);
    EXPECT_EQ(withAd[901], 400) << "the advertisement draws by its own weights";
    EXPECT_EQ(AquariumLogic::GetFishId(1, false), 0) << "total weight 0";
    EXPECT_EQ(AquariumLogic::GetFishId(2, false), 0) << "no species";
    EXPECT_TRUE(Logged("获得鱼：[902]") || Logged("获得鱼：[903]"));
}

TEST_F(AquariumLogicTest, EggsThatFinishedWhileTheGameWasClosedHatchHalfASecondAfterEntryIntoSavedFish) {
    // 901 always earns 3 (minGen = maxGen = 3); 902 earns 1 or 2 (the upper bound is never drawn).
    species = "901,am_clown,0,60,3,3,0,300,1,1,1,1\r\n902,am_tang,0,60,1,3,0,300,1,1,1,1\r\n";
    Start();
    AquariumData& aq = data().dataUnion.aquariumData;
    aq.capacity = 30;
    // The starts lie 61 to 64 seconds back against a hatching time of 60, so even the latest of
    // these eggs is done by one second.
    for (int i = 0; i < 4; ++i) aq.eggs.push_back({0, 901, Ago(61 + i)});
    // Sixteen eggs make it very likely that both values turn up below: at even odds, one would be
    // missing about once in 32768 runs.
    for (int i = 0; i < 16; ++i) aq.eggs.push_back({0, 902, Ago(3600)});
    aq.eggs.push_back({0, 901, Ago(30)});  // half-way: keeps counting
    Enter(1);                              // the frame the aquarium starts in
    ASSERT_EQ(AquariumLogic::Instance()->eggs.size(), 21u);
    // One settling frame and these 27 stay under the 30 frames of half a second; the 6 that follow
    // go past it.
    StepSeconds(0.45f);
    EXPECT_EQ(AquariumLogic::Instance()->fishs.size(), 0u) << "not before half a second";
    StepSeconds(0.1f);
    ASSERT_EQ(AquariumLogic::Instance()->fishs.size(), 20u);
    ASSERT_EQ(AquariumLogic::Instance()->eggs.size(), 1u);
    // 60 - 30 leaves 30 seconds on entry, and one tick may have passed since.
    EXPECT_GE(EggItem(0)->timeCount, 29);

    AquariumData saved = Reloaded();
    ASSERT_EQ(saved.fishs.size(), 20u);
    ASSERT_EQ(saved.eggs.size(), 1u);
    EXPECT_EQ(saved.eggs[0].fishId, 901);
    std::set<int> values902;
    int sum = 0;
    for (const FishData& f : saved.fishs) {
        sum += f.value;
        if (f.id == 901) {
            EXPECT_EQ(f.value, 3);
        } else {
            values902.insert(f.value);
        }
    }
    EXPECT_EQ(values902, (std::set<int>{1, 2}));
    // The rate must equal the sum of the values drawn, which can lie anywhere from 4 * 3 + 16 * 1
    // = 28 to 12 + 32 = 44.
    EXPECT_EQ(saved.allGen, sum);
    EXPECT_EQ(saved.unlocked, (std::vector<int>{901, 902})) << "each species once";
}

TEST_F(AquariumLogicTest, TwoHatchesShowOneAfterTheOtherAndSellingTheFirstShowsTheSecond) {
    // Different prices and rates show which fish was sold: 300 paid and a rate of 5 left mean 901
    // went and 902 stayed.
    species = "901,am_clown,0,60,3,3,0,300,1,1,1,1\r\n902,am_tang,0,60,5,5,0,450,1,1,1,1\r\n";
    Start();
    data().dataUnion.aquariumData.eggs = {{0, 901, Ago(600)}, {0, 902, Ago(600)}};
    Enter(0);
    StepSeconds(0.6f);
    CardHatch* card = View()->cardHatch;
    ASSERT_TRUE(card->content->activeSelf());
    // The fish on show has already left items, so one entry means one still waiting.
    ASSERT_EQ(card->items.size(), 1u) << "the second waits its turn";
    StepSeconds(1.1f);
    ASSERT_TRUE(card->result->activeSelf());
    AquariumItem* first = card->nowItem.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->fishItem->fishData->id, 901);
    // Read after both eggs hatched, so the later checks see the sale alone, and keeping the second
    // fish must add nothing.
    const int diamonds = data().Diamond();
    card->ClickSale();
    EXPECT_EQ(data().Diamond(), diamonds + 300);
    EXPECT_TRUE(card->content->activeSelf());
    StepSeconds(1.1f);
    ASSERT_NE(card->nowItem.Get(), nullptr);
    EXPECT_EQ(card->nowItem.Get()->fishItem->fishData->id, 902);
    TapKey(kl::KeyCode::Return);  // keep
    EXPECT_FALSE(card->content->activeSelf()) << "the queue is done";
    AquariumData saved = Reloaded();
    ASSERT_EQ(saved.fishs.size(), 1u);
    EXPECT_EQ(saved.fishs[0].id, 902);
    EXPECT_EQ(saved.allGen, 5);
    EXPECT_EQ(data().Diamond(), diamonds + 300);
}

TEST_F(AquariumLogicTest, SellingTheLastFishPaysItsPriceAndRestartsTheIncomePeriod) {
    Start();
    AquariumData& aq = data().dataUnion.aquariumData;
    aq.fishs = {{101, 4}};
    aq.allGen = 4;
    // An hour at 4 a minute would come to 240 if collected. The balance is expected to rise by the
    // price of 300 alone, so selling the last fish drops the uncollected income.
    aq.lastGetTime = Ago(3600);
    Enter();
    const int diamonds = data().Diamond();
    View()->ShowCard(FishItem(0));
    ASSERT_TRUE(View()->cardFish->content->activeSelf());
    View()->cardFish->ClickSale();
    EXPECT_FALSE(View()->cardFish->content->activeSelf());
    EXPECT_TRUE(Logged("提示：Sold!"));
    DataUnion saved = ReloadedUnion();
    EXPECT_TRUE(saved.aquariumData.fishs.empty());
    EXPECT_EQ(saved.aquariumData.allGen, 0);
    EXPECT_EQ(saved.aquariumData.lastGetTime, Ago(0));
    EXPECT_EQ(saved.diamond, diamonds + 300);
}

TEST_F(AquariumLogicTest, AFreeHatchCountsDownFromTheSpeciesTimeAndResumesAfterARestart) {
    species = "901,am_clown,0,60,3,3,0,300,1,1,1,1\r\n";
    Start();
    data().dataUnion.aquariumData.eggs = {{0, 0, ""}};
    Enter();
    AquariumItem* egg = EggItem(0);
    ASSERT_TRUE(egg->handObj->activeSelf()) << "a waiting egg shows the hand";
    View()->ShowCard(egg);
    // Gives the card two frames to open before the key reaches it.
    engine.StepFixed(2);
    TapKey(kl::KeyCode::Return);  // the free hatch
    EXPECT_FALSE(egg->handObj->activeSelf());
    EXPECT_EQ(egg->timeCount, 60);
    AquariumData saved = Reloaded();
    ASSERT_EQ(saved.eggs.size(), 1u);
    EXPECT_EQ(saved.eggs[0].fishId, 901);
    EXPECT_EQ(saved.eggs[0].time, Ago(0));

    // Twenty seconds on, the wait is skipped for an advertisement; the game closes before the next tick.
    StepSeconds(20);
    // The frames above took the countdown from 60 to 40 without moving the wall clock. It has to
    // follow by the same 20 seconds, because the next entry works out the time left from the saved
    // start.
    Advance(20);
    EXPECT_EQ(egg->timeCount, 40);
    // The skip clears the running count but leaves the saved start alone, which is why entering
    // again brings back 40.
    View()->cardEgg->ClickRemoveTime();
    EXPECT_EQ(egg->timeCount, 0);
    Enter(0);
    StepSeconds(0.1f);
    EXPECT_EQ(AquariumLogic::Instance()->eggs.size(), 1u) << "the saved start stands: no hatch";
    EXPECT_EQ(EggItem(0)->timeCount, 40);
    // Without a restart the skip hatches at the next tick.
    View()->ShowCard(EggItem(0));
    View()->cardEgg->ClickRemoveTime();
    // Long enough for a whole one-second tick, wherever in the second the skip fell.
    StepSeconds(1.6f);
    EXPECT_EQ(AquariumLogic::Instance()->eggs.size(), 0u);
    EXPECT_EQ(Reloaded().fishs.size(), 1u);
}

TEST_F(AquariumLogicTest, AnEggHatchingUnderItsOpenCardMovesOnToTheHatchCard) {
    species = "901,am_clown,0,60,3,3,0,300,1,1,1,1\r\n";
    Start();
    // Two of the 60 seconds are left, so the card can be opened before the egg hatches under it.
    data().dataUnion.aquariumData.eggs = {{0, 901, Ago(58)}};
    Enter();
    View()->ShowCard(EggItem(0));
    ASSERT_TRUE(View()->cardEgg->content->activeSelf());
    StepSeconds(3.0f);
    EXPECT_FALSE(View()->cardEgg->content->activeSelf());
    EXPECT_TRUE(View()->cardHatch->content->activeSelf());
    EXPECT_EQ(View()->cardEgg->cardItem.Get(), nullptr) << "the egg is gone";
    StepSeconds(0.5f);
}

TEST_F(AquariumLogicTest, HatchingNowForAnAdvertisementDrawsByTheAdvertisementWeights) {
    // Each species has weight in just one of the two draws, so a single hatch proves which weights
    // were used. The 600 seconds show that the hatch did not come from waiting.
    species = "901,am_clown,0,600,3,3,0,300,1,0,1,1\r\n902,am_tang,0,600,5,5,0,450,0,1,1,1\r\n";
    Start();
    data().dataUnion.aquariumData.eggs = {{0, 0, ""}};
    Enter();
    View()->ShowCard(EggItem(0));
    View()->cardEgg->ClickHatchHighter();
    EXPECT_FALSE(View()->cardEgg->content->activeSelf());
    EXPECT_TRUE(View()->cardHatch->content->activeSelf());
    AquariumData saved = Reloaded();
    EXPECT_TRUE(saved.eggs.empty());
    ASSERT_EQ(saved.fishs.size(), 1u);
    EXPECT_EQ(saved.fishs[0].id, 902);
}

}  // namespace
