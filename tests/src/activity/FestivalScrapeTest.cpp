// The festivals on the scraping screen: a festival fish hides a character card under its scales that a clean
// scrape collects (once) and a torn skin loses; in the dragon sea each fish carries linMin to linMax − 1 dragon
// scales that a clean scrape pays and that are lost when the player turns to another fish.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Format.h"
#include "engine/render/SpriteRenderer.h"
#include "src/activity/DuanWu/ZongZiFish.h"
#include "src/modules/localization/TextOf.h"
#include "src/scrape/ScrapeFixture.h"
#include "src/view/Activity/DuanWu/ActivityDuanWuScrape.h"
#include "src/view/Activity/LongMen/ActivityLongLinScrape.h"

using namespace kl;
using namespace kl::test;

namespace {

// Both festival overlays are attached here to the scraping screen and driven by popping or tearing
// the scales of the fish on the board. Each fixture first adds its fish to the config tables and
// registers a model for them, and a test then fills the bag, opens the screen and checks the
// overlay, the record and the saved file. The models are registered with a shared resource manager
// that outlives a test, so each teardown removes them. The look built here is a 4 × 2 grid, so a
// fish has 8 scales to clear.
ScrapeModels::TilemapLook Look() {
    ScrapeModels::TilemapLook look;
    look.tile = "sprites/scrape/0/11001/scale";
    look.body = "sprites/scrape/0/11001/body";
    look.mask = ScaleMask::Grid(4, 2, 512, 320);
    return look;
}

// Festival fish 904 (character card under 8 scales) in the bay.
class FestivalFishFixture : public ScrapeFixture {
protected:
    void SetUp() override {
        ScrapeFixture::SetUp();
        // The row is added to the table's text, so it takes effect only with the LoadTables call
        // that follows.
        tables["csv/0/FishConfig_0"] += "904,2,f904,3,0,1,100,1,1,12001,0,100,3,1,10,1,0,0,0,0,0\r\n";
        LoadTables(0);
        ResourceManager::Single().RegisterTemplate(ScrapeModels::ModelPath(0, 904),
                                                   Prefab{"model", [](GameObject& root) {
                                                              ScrapeModels::BuildTilemapModel(root, Look());
                                                              // The festival component is part of the prefab, so
                                                              // each 904 put on the board brings its own.
                                                              ZongZiFish::Attach(root, ScrapeModels::kBodyWidth);
                                                          }});
        overlay = ActivityDuanWuScrape::Attach(*view);
        overlay->showTip = [this](const std::string& t) { festivalTips.push_back(t); };
        overlay->activityCollectionItems = {{2, 10}};  // every fish hides character 2
        // Keep this equal to the sum of the weights above: a draw beyond the sum picks 0, which is
        // no card.
        overlay->totalWeight = 10;
    }
    void TearDown() override {
        ResourceManager::Single().UnregisterTemplate(ScrapeModels::ModelPath(0, 904));
        ScrapeFixture::TearDown();
    }
    void PopAll() {
        for (FishTileItem* t : Tiles()) Pop(t);
    }
    ActivityDuanWuScrape* overlay = nullptr;
    std::vector<std::string> festivalTips;
};

TEST_F(FestivalFishFixture, ACleanFestivalFishCollectsItsCardOnceAndATornOneLosesIt) {
    // One fish for each outcome: a new card, a card already held, and a torn skin.
    Bag({904, 904, 904});
    Open();
    ZongZiFish* fish = view->nowFishObj->GetComponent<ZongZiFish>();
    ASSERT_TRUE(fish);
    EXPECT_EQ(fish->collectionId(), 2);
    EXPECT_EQ(fish->collectionItem->sprite, Sprite("Image/activity/duanwu/fishText_2"));
    const std::string name = TextOf("zika_2");
    PopAll();
    // Eight pops give a single tip, so the card is announced when the fish is clean and not scale
    // by scale.
    ASSERT_EQ(festivalTips.size(), 1u);
    EXPECT_EQ(festivalTips.back(), Format(TextOf("zikaunlock", "Card unlocked: {0}"), name));

    Key(KeyCode::Return);
    WaitForFish();
    PopAll();
    EXPECT_EQ(festivalTips.back(), Format(TextOf("zikaalready", "Card {0} is already collected"), name));
    // The second clean fish hid the same card, and the list must not hold it twice.
    EXPECT_EQ(data().DuanWu().zika, std::vector<int>{2});

    Key(KeyCode::Return);
    WaitForFish();
    // With the card still in the list, a torn fish that wrongly collected it would go unnoticed.
    data().DuanWu().zika.clear();
    // The tiles are taken before the tear so that the loop below can clear all the others and
    // leave out the torn one.
    std::vector<FishTileItem*> tiles = Tiles();
    Tear(tiles.front());
    EXPECT_EQ(festivalTips.back(), TextOf("zikabroken", "The skin tore: this card is lost"));
    for (size_t i = 1; i < tiles.size(); ++i) Pop(tiles[i]);
    EXPECT_TRUE(data().DuanWu().zika.empty()) << "a torn fish is never clean";
    // Put back by hand, so that the file written on Escape has a card to show.
    data().DuanWu().zika = {2};
    Key(KeyCode::Escape);
    EXPECT_EQ(ReadFile<DataMap>("gamedata_local.dt").duanWu->zika, std::vector<int>{2});
}

TEST(FestivalDraw, TheDrawTakesTheFirstCharacterWhoseRunningWeightReachesIt) {
    ActivityDuanWuScrape overlay;
    // The running weights are 10, 10 and 40. A draw of 10 still belongs to 5 because the bound is
    // inclusive, and 11 goes past both 5 and 6 to reach 7. Entry 6 adds no weight, so 5 has always
    // met any draw that 6 could meet. 41 is above the total and gives 0.
    overlay.activityCollectionItems = {{5, 10}, {6, 0}, {7, 30}};
    for (auto [r, id] : {std::pair{0, 5}, std::pair{10, 5}, std::pair{11, 7}, std::pair{39, 7}, std::pair{41, 0}})
        EXPECT_EQ(overlay.Pick(r), id) << r;
}

// The dragon sea: fish 905 carries exactly 3 scales worth 2, fish 906 3 or 4 worth 1.
class DragonScaleFixture : public ScrapeFixture {
protected:
    void SetUp() override {
        ScrapeFixture::SetUp();
        const std::string header =
            "id,type,name,rarity,star,hp,sc,sd,size,icon,min,max,count,season,cash,appear,x,y,lmin,lmax,lw\r\n";
        // The last three columns are the lowest count, the upper bound and the worth of one scale.
        // 905 has 3 for both bounds and still gets 3 scales; 906 has 3 and 5, so it gets 3 or 4.
        tables["csv/1/FishConfig_1"] = header +
                                       "905,1,f905,0,1,1,80,1,1,11001,0,100,3,1,10,1,0,0,3,3,2\r\n"
                                       "906,1,f906,0,1,1,80,1,1,11002,0,100,3,1,10,1,0,0,3,5,1\r\n";
        // Area 1 reads its own knife table, so the bay's is copied to it.
        tables["csv/1/KnifeConfig_1"] = tables["csv/0/KnifeConfig_0"];
        tables["csv/1/Config_1"] = "name,value\r\nactivityLongLin,TRUE\r\n";
        area = 1;
        LoadTables(1);
        LoadBoth();
        // Room for the largest bag used below, seven fish.
        data().dataMap.bagCapacity = 10;
        for (int id : {905, 906})
            ResourceManager::Single().RegisterTemplate(
                ScrapeModels::ModelPath(1, id),
                Prefab{"model", [](GameObject& root) { ScrapeModels::BuildTilemapModel(root, Look()); }});
        overlay = ActivityLongLinScrape::Attach(*view);
        engine.StepFixed();
    }
    void TearDown() override {
        for (int id : {905, 906}) ResourceManager::Single().UnregisterTemplate(ScrapeModels::ModelPath(1, id));
        ScrapeFixture::TearDown();
    }
    ActivityLongLinScrape* overlay = nullptr;
};

TEST_F(DragonScaleFixture, EachFishCarriesFromLinMinUpToButNotIncludingLinMax) {
    Bag({905, 906, 906, 906, 906, 906, 906});
    Open();
    EXPECT_EQ(overlay->lyingCount(), 3);
    std::set<int> seen;
    // Starts at 1 because the first fish is already on the board after Open.
    for (size_t i = 1; i < view->fishItems.size(); ++i) {
        view->fishItems[i]->OnClickItem();  // untouched: the next fish comes at once
        WaitForFish();
        seen.insert(overlay->lyingCount());
    }
    // The count is drawn at random, so the test accepts either value and doesn't ask that both
    // turn up in six fish.
    for (int n : seen) EXPECT_TRUE(n == 3 || n == 4) << n;
    EXPECT_EQ(data().LongMen().cnob, 0);
}

TEST_F(DragonScaleFixture, AnotherFishTakesTheLyingScalesAwayUncredited) {
    Bag({905, 906});
    Open();
    ASSERT_EQ(overlay->lyingCount(), 3);
    // Handles are kept because the objects are about to be destroyed: a handle then gives null,
    // where a plain pointer would dangle.
    std::vector<Handle<GameObject>> lying;
    for (auto& item : overlay->items) lying.push_back(item.trans);
    view->fishItems[1]->OnClickItem();
    engine.StepFixed();
    // Checked before WaitForFish, since the arriving fish brings scales of its own.
    EXPECT_EQ(overlay->lyingCount(), 0);
    for (auto& h : lying) EXPECT_FALSE(h.Get());
    WaitForFish();
    EXPECT_EQ(data().LongMen().cnob, 0);
}

TEST_F(DragonScaleFixture, ACleanFishPaysItsScalesEvenWhenTheScreenClosesWhileTheyFly) {
    Bag({905, 905});
    Open();
    ASSERT_TRUE(overlay->tLonglin->gameObject()->activeInHierarchy()) << "the counter shows in the dragon sea";
    for (FishTileItem* t : Tiles()) Pop(t);
    EXPECT_EQ(overlay->flyingCount(), 3);
    // The whole sum, 3 scales worth 2 each, is in the record while all three are still flying. The
    // flight is only for show.
    EXPECT_EQ(data().LongMen().cnob, 6);
    StepSeconds(1.5f);
    EXPECT_EQ(overlay->flyingCount(), 0);
    EXPECT_EQ(overlay->tLonglin->text(), "6");

    Key(KeyCode::Return);
    WaitForFish();
    for (FishTileItem* t : Tiles()) Pop(t);
    Key(KeyCode::Escape);  // at once, the scales still in the air
    // 6 from each fish. The second 6 is saved although its scales never landed, because it was
    // credited when the fish came clean.
    EXPECT_EQ(ReadFile<DataMap>("gamedata_local_1.dt").longMen->cnob, 12);
}

}  // namespace
