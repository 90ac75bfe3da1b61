#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Format.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShotDir.h"
#include "src/modules/localization/LocalInit.h"
#include "src/scrape/ScrapeFixture.h"
#include "src/view/ViewShots.h"

using namespace kl;
using namespace kl::test;

// The scraping screen half way through a bay fish, and the perfect ribbon when its last scale is off, at phone
// sizes in English and Chinese, for review.
TEST_F(ScrapeFixture, TheScrapingScreenRendersAtPhoneSizesInBothLanguages) {
    tables["csv/0/FishConfig_0"] +=
        "11002,1,sunnyclown,1,1,1,25,1,0.7,11002,5,60,13,1,25,1,0,0,0,0,0\r\n"
        "11004,1,stripedsnapper,2,1,2,35,1,0.9,11004,40,130,19,1,35,1,0,0,0,0,0\r\n";
    LoadTables(0);
    ScrapeModels::RegisterLoadedArea();
    LocalInit* texts = EnglishTexts();
    EachLanguageAndSize(*texts, [&](int w, int h, const char* tag) {
        auto device = RenderDevice::CreateHeadless(w, h);
        RenderSystem render(engine, *device);
        Bag({11004, 11002, 11001, 11004, 11002});
        data().dataMap.maxDepth = 30;  // a new player: the how-to hint shows
        Open();
        std::vector<FishTileItem*> tiles = Tiles();
        ASSERT_FALSE(tiles.empty());
        for (size_t i = 0; i < tiles.size() / 2; ++i) Pop(tiles[i]);
        Tear(tiles.back());
        // The knife rests over the fish's middle.
        ScrapeWord* world = view->scrapeWord.Get();
        Vec3 mid = world->modelParent->position();
        Vec3 s = world->scrapeCamera->WorldToScreenPoint({mid.x + 0.8f, mid.y + 0.3f, 0});
        Input::QueueEvent({InputEventType::MouseMove, KeyCode::None, 0, 0, {s.x, Camera::OutputSize().y - s.y}});
        StepSeconds(0.3f);
        render.Render();
        auto shot = ShotDir() / Format("kelpline_scrape_{0}x{1}_{2}.png", w, h, tag);
        EXPECT_TRUE(device->SavePng(shot.string())) << shot;

        // A clean fish: the next one, every scale popped, the ribbon at its fullest.
        view->ClickNext();
        WaitForFish();
        for (FishTileItem* t : Tiles()) Pop(t);
        StepSeconds(0.45f);
        render.Render();
        shot = ShotDir() / Format("kelpline_scrape_perfect_{0}x{1}_{2}.png", w, h, tag);
        EXPECT_TRUE(device->SavePng(shot.string())) << shot;
        view->ClickClose();
        engine.StepFixed();
    });
}

// A hand-drawn gatekeeper of the dragon sea under its scales, half scraped, for review.
TEST_F(ScrapeFixture, AHandDrawnGatekeeperRendersUnderItsScales) {
    area = 1;
    tables["csv/1/Config_1"] = tables["csv/0/Config_0"];
    tables["csv/1/KnifeConfig_1"] = tables["csv/0/KnifeConfig_0"];
    tables["csv/1/FishConfig_1"] =
        "id,type,name,rarity,star,hp,sc,sd,size,icon,min,max,count,season,cash,appear,x,y,lmin,lmax,lw\r\n"
        "21013,1,gatecrab,1,3,41,410,4,2,21013,180,220,1,0,410,1,0,0,20,30,2\r\n"
        "21017,1,seadragon,2,5,671,18000,15,3,21017,900,980,1,0,18000,1,0,0,100,150,3\r\n";
    LoadTables(1);
    ScrapeModels::RegisterLoadedArea();
    auto device = RenderDevice::CreateHeadless(1080, 1920);
    RenderSystem render(engine, *device);
    Bag({21017, 21013});
    Open();
    std::vector<FishTileItem*> tiles = Tiles();
    ASSERT_FALSE(tiles.empty());
    for (size_t i = 0; i < tiles.size() / 3; ++i) Pop(tiles[i]);
    StepSeconds(0.5f);
    render.Render();
    auto shot = ShotDir() / "kelpline_scrape_seadragon_1080x1920.png";
    EXPECT_TRUE(device->SavePng(shot.string())) << shot;
}
