#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/scrape/ScrapeFixture.h"

using namespace kl;
using namespace kl::test;

namespace {
// The screen pixel over a point of the current model (model units).
Vec2 ScreenOf(ScrapeView* view, Vec2 local) {
    ScrapeWord* w = view->scrapeWord.Get();
    Vec3 p = w->modelParent->TransformPoint({local.x, local.y, 0});
    Vec3 s = w->scrapeCamera->WorldToScreenPoint(p);
    return {s.x, Camera::OutputSize().y - s.y};
}
}  // namespace

// Fish 901 has 40 scales worth 1000: dragging the knife over every row pops them all, 25 each; the read-out ends
// at 1000/1000, the perfect ribbon shows once, and the next button (Enter) completes the last fish into meat of
// 1000 that is in the saved record with the fish gone from the bag and the fish recorded as perfectly scraped.
TEST_F(ScrapeFixture, DraggingOverEveryScaleIsAPerfectScrapeWorthTheFullValue) {
    Bag({901});
    Open();
    ASSERT_EQ(view->tileCount(), 40);
    EXPECT_FLOAT_EQ(view->everyScaleValue, 25.0f);
    const float cell = 8.0f / 8.0f;
    for (int r = 0; r < 5; ++r) {
        const float y = (static_cast<float>(r) - 2.0f) * cell;
        Vec2 a = ScreenOf(view, {-4.8f, y}), b = ScreenOf(view, {4.8f, y});
        Input::QueueEvent({InputEventType::MouseMove, KeyCode::None, 0, 0, a});
        engine.StepFixed(15);
        Input::QueueEvent({InputEventType::MouseButtonDown, KeyCode::None, 0, 0, a});
        engine.StepFixed();
        for (int i = 1; i <= 40; ++i) {
            Input::QueueEvent({InputEventType::MouseMove, KeyCode::None, 0, 0, {a.x + (b.x - a.x) * i / 40.0f, a.y}});
            engine.StepFixed();
        }
        Input::QueueEvent({InputEventType::MouseButtonUp, KeyCode::None, 0, 0, b});
        engine.StepFixed();
    }
    EXPECT_EQ(view->poppedTiles(), 40);
    EXPECT_EQ(view->textScale->text(), "1000/1000");
    EXPECT_EQ(Count(sounds, "Perfect"), 1);
    EXPECT_TRUE(view->perfect->gameObject()->activeSelf());
    EXPECT_EQ(data().GetMissionProgress(2), 0);  // missions are locked here (no fishing status), as in the game
    ASSERT_TRUE(view->nextBtn->gameObject()->activeSelf());
    EXPECT_EQ(view->nextBtnText->text(), "completed");
    StepSeconds(1.6f);
    EXPECT_FALSE(view->perfect->gameObject()->activeSelf());

    Key(KeyCode::Return);
    EXPECT_FALSE(view->IsOpen());
    EXPECT_EQ(mainShown, 1);
    EXPECT_EQ(SavedMeat(), (std::vector<FishData>{{901, 1000}}));
    EXPECT_TRUE(SavedBag().empty());
    EXPECT_EQ(ReadFile<DataMap>("gamedata_local.dt").prefect, std::vector<int>{901});
}

// What a fish is worth when the player moves on, by what happened to its scales.
TEST_F(ScrapeFixture, MeatIsWorthTheScaleValueScrapedAndAtLeastFive) {
    struct Case {
        const char* what;
        int pops, tears;
        std::vector<FishData> meat;
        bool inBag, perfect;
    };
    const Case cases[] = {
        {"untouched", 0, 0, {}, true, false},
        {"one scale popped", 1, 0, {{901, 25}}, false, false},
        {"only a torn scale", 0, 1, {{901, 5}}, false, false},
        {"all but a torn one", 39, 1, {{901, 975}}, false, false},
        {"every scale", 40, 0, {{901, 1000}}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bag({901});
        data().dataMap.scaledFishes.clear();
        data().Prefect().clear();
        data().SaveData();
        sounds.clear();
        Open();
        std::vector<FishTileItem*> tiles = Tiles();
        ASSERT_EQ(tiles.size(), 40u);
        for (int i = 0; i < c.tears; ++i) Tear(tiles[static_cast<size_t>(39 - i)]);
        for (int i = 0; i < c.pops; ++i) Pop(tiles[static_cast<size_t>(i)]);
        engine.StepFixed();
        EXPECT_EQ(Count(sounds, "Perfect"), c.perfect ? 1 : 0);
        view->ClickClose();
        engine.StepFixed();
        EXPECT_FALSE(view->IsOpen());
        EXPECT_EQ(SavedMeat(), c.meat);
        EXPECT_EQ(SavedBag().size(), c.inBag ? 1u : 0u);
        EXPECT_EQ(data().Prefect().size(), c.perfect ? 1u : 0u);
    }
}

// A fish leaves the bag only in the save that adds its meat: scraping alone writes nothing, finishing writes both.
TEST_F(ScrapeFixture, TheBagAndTheMeatStoreChangeInOneSave) {
    Bag({901, 902});
    data().SaveData();
    Open();
    for (FishTileItem* t : Tiles()) Pop(t);
    engine.StepFixed();
    EXPECT_EQ(SavedBag().size(), 2u);
    EXPECT_TRUE(SavedMeat().empty());
    view->ClickNext();
    EXPECT_EQ(SavedBag(), (std::vector<FishData>{{902, 0}}));
    EXPECT_EQ(SavedMeat(), (std::vector<FishData>{{901, 1000}}));
}

TEST_F(ScrapeFixture, AnotherFishCannotBeTakenWhileTheCurrentOneIsTouched) {
    Bag({901, 902, 11001});
    Open();
    ASSERT_EQ(view->fishItems.size(), 3u);
    EXPECT_FALSE(view->nextBtn->gameObject()->activeSelf());
    // Untouched, another fish can be picked from the list; the first stays listed and in the bag.
    view->fishItems[1]->OnClickItem();
    WaitForFish();
    EXPECT_EQ(view->nowFish, view->fishItems[1]);
    Pop(Tiles()[0]);
    engine.StepFixed();
    ASSERT_TRUE(view->nextBtn->gameObject()->activeSelf());
    EXPECT_EQ(view->nextBtnText->text(), "nextone");
    view->fishItems[0]->OnClickItem();
    EXPECT_EQ(tips, std::vector<std::string>{"pleaseclicknextone"});
    EXPECT_EQ(view->nowFish, view->fishItems[1]);
    // Next takes the fish after the current one; the touched one became meat and left the list.
    Key(KeyCode::Return);
    WaitForFish();
    ASSERT_EQ(view->fishItems.size(), 2u);
    EXPECT_EQ(view->nowFish->fishData.id, 11001);
    EXPECT_EQ(SavedMeat(), (std::vector<FishData>{{902, 5}}));  // 100 / 40 = 2.5 rounds to 2: at least 5
    EXPECT_EQ(data().FishDatas(), (std::vector<FishData>{{901, 0}, {11001, 0}}));
    // Escape finishes the current fish first: untouched, it stays.
    Key(KeyCode::Escape);
    EXPECT_FALSE(view->IsOpen());
    EXPECT_EQ(data().FishDatas(), (std::vector<FishData>{{901, 0}, {11001, 0}}));
}

TEST_F(ScrapeFixture, AFullMeatStoreOffersOnlyToClose) {
    Bag({901, 902});
    data().dataMap.bagCapacity = 3;
    data().dataMap.scaledFishes = {{101, 9}, {101, 9}};
    Open();
    Pop(Tiles()[0]);
    engine.StepFixed();
    view->ClickNext();
    ASSERT_EQ(dialogs, std::vector<std::string>{"meathasreached"});
    EXPECT_FALSE(view->nextBtn->gameObject()->activeSelf());
    EXPECT_EQ(data().FishMeatCount(), 3);
    ASSERT_TRUE(dialogOk);
    dialogOk();
    engine.StepFixed();
    EXPECT_FALSE(view->IsOpen());
    EXPECT_EQ(mainShown, 1);
    EXPECT_EQ(data().FishDatas(), (std::vector<FishData>{{902, 0}}));
}

// A fish without a model is logged with its path and stays in the bag; the next fish comes instead. Without a
// knife model nothing can be scraped: the screen closes at once and the bag stays as it was.
TEST_F(ScrapeFixture, MissingModelsAreLoggedAndTheirFishStayInTheBag) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Bag({903, 901});
    Open();
    ASSERT_NE(view->nowFish, nullptr);
    EXPECT_EQ(view->nowFish->fishData.id, 901);
    EXPECT_EQ(view->fishItems.size(), 1u);
    auto logged = [&](const std::string& text) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
    };
    EXPECT_TRUE(logged("prefab/scrape/0/scrape_903"));
    view->ClickClose();
    EXPECT_EQ(data().FishDatas(), (std::vector<FishData>{{903, 0}, {901, 0}}));

    ResourceManager::Single().UnregisterTemplate(ScrapeModels::KnifePath(1));
    lines.clear();
    Bag({901});
    view->Show();
    StepSeconds(0.5f);
    EXPECT_TRUE(logged("prefab/knife/knife_1"));
    EXPECT_FALSE(view->IsOpen());
    EXPECT_EQ(mainShown, 2);
    EXPECT_EQ(data().FishDatas(), (std::vector<FishData>{{901, 0}}));
    Log::SetSink(nullptr);
    ResourceManager::Single().RegisterTemplate(ScrapeModels::KnifePath(1), ScrapeModels::KnifePrefab(1));
}

TEST_F(ScrapeFixture, TheCameraFramesTheModelAndTheSliderZoomsIn) {
    Bag({901});
    Open();
    Camera* cam = view->scrapeWord->scrapeCamera;
    EXPECT_NEAR(cam->orthographicSize, view->cameraSize, 1e-4f);
    EXPECT_NEAR(view->cameraSize, view->nowFishObj->cameraSize * 1920.0f / 1080.0f * 1.7777778f, 1e-3f);
    // The whole model is in view across the screen.
    EXPECT_GT(cam->ViewRect().w, 8.0f);
    view->slider->SetValue(0.2f);  // below the slider's floor
    EXPECT_NEAR(cam->orthographicSize, view->cameraSize * ScrapeView::kMinZoom, 1e-4f);
    view->slider->SetValue(1.0f);
    EXPECT_NEAR(cam->orthographicSize, view->cameraSize, 1e-4f);
}

// The bay's fish come with a generated model whose scales follow the fish's outline.
TEST_F(ScrapeFixture, AGeneratedModelHasTheScalesOfItsMask) {
    Bag({11001});
    Open();
    ScrapeItem* model = view->nowFishObj.Get();
    ASSERT_NE(model, nullptr);
    auto text = ResourceManager::Single().LoadTextAsset("sprites/scrape/0/11001/mask");
    ASSERT_TRUE(text);
    auto mask = ScaleMask::Parse(*text);
    ASSERT_TRUE(mask);
    EXPECT_EQ(view->tileCount(), mask->Count());
    EXPECT_EQ(model->fishScalesTilemap->tilemap->tileCount(), mask->Count());
    EXPECT_FALSE(ScaleMask::Parse("{\"cols\": 3}"));
    EXPECT_FALSE(ScaleMask::Parse("not json"));
}

// The dragon sea's gatekeepers are drawn by hand, with no mask from the art build: their scales are laid over
// their own pictures, about as many as a generated fish of their rarity gets.
TEST_F(ScrapeFixture, AHandDrawnCreatureGetsScalesOverItsOwnPicture) {
    area = 1;
    tables["csv/1/Config_1"] = tables["csv/0/Config_0"];
    tables["csv/1/KnifeConfig_1"] = tables["csv/0/KnifeConfig_0"];
    tables["csv/1/FishConfig_1"] =
        "id,type,name,rarity,star,hp,sc,sd,size,icon,min,max,count,season,cash,appear,x,y,lmin,lmax,lw\r\n"
        "21013,1,gatecrab,1,3,41,410,4,2,21013,180,220,1,0,410,1,0,0,20,30,2\r\n";
    LoadTables(1);
    ScrapeModels::RegisterLoadedArea();
    Bag({21013});
    Open();
    ScrapeItem* model = view->nowFishObj.Get();
    ASSERT_NE(model, nullptr) << "no model for the gate crab";
    EXPECT_GE(view->tileCount(), 30);
    EXPECT_LE(view->tileCount(), 60);
    EXPECT_FLOAT_EQ(view->everyScaleValue, 410.0f / static_cast<float>(view->tileCount()));
    for (FishTileItem* t : Tiles()) EXPECT_EQ(t->Durability(), 4);
}

// The pictures of a model go with it, never under it: taking the next fish lets the last one's go once it has
// moved out (the next one's were made while the selection settled), and closing the screen takes the scraping world
// out of sight at once, so its pictures are not rasterised again for the frame it would still have been drawn in.
TEST_F(ScrapeFixture, AModelsPicturesGoWithItAndAreNotRasterisedAgain) {
    tables["csv/0/FishConfig_0"] += "11002,1,sunnyclown,0,1,1,25,1,0.7,11002,5,60,28,0,25,1,0,0,0,0,0\r\n";
    LoadTables(0);
    ScrapeModels::RegisterLoadedArea();
    auto device = RenderDevice::CreateHeadless(1080, 1920);
    RenderSystem render(engine, *device);  // drawn in each frame, before the frame's destroyed objects go
    TextureCache& cache = device->textures();
    cache.spreadRasters = true;  // as in a window: a picture that has a texture is never rasterised in a frame
    const uint32_t oldBody = Sprite::InternPath("sprites/scrape/0/11001/body");
    const uint32_t newBody = Sprite::InternPath("sprites/scrape/0/11002/body");
    // Steps a frame, drawn; false when it rasterised the picture.
    auto frameWithout = [&](uint32_t source) {
        const int before = cache.rasterCount();
        engine.StepFixed();
        const std::vector<uint32_t>& recent = cache.recentRasters();
        const int made = std::min(cache.rasterCount() - before, static_cast<int>(recent.size()));
        return std::find(recent.end() - made, recent.end(), source) == recent.end();
    };
    Bag({11001, 11002});
    Open();
    ASSERT_GT(cache.TexturesOf(oldBody), 0u);
    view->fishItems[1]->OnClickItem();
    for (int frame = 0; frame < 90; ++frame) EXPECT_TRUE(frameWithout(oldBody)) << "frame " << frame;
    EXPECT_EQ(view->nowFish->fishData.id, 11002);
    EXPECT_EQ(cache.TexturesOf(oldBody), 0u) << "gone with its model";
    ASSERT_GT(cache.TexturesOf(newBody), 0u);
    view->Hide();
    EXPECT_TRUE(frameWithout(newBody));
    EXPECT_EQ(cache.TexturesOf(newBody), 0u);
}
