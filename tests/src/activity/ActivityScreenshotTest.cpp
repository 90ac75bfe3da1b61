// The festival screens at phone sizes in English and Chinese, for review: the Dragon Boat festival's exchange
// list and card collection, the Dragon Gate part filled and complete, a festival fish half scraped over its card
// and a dragon-sea fish with its scales lying.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShotDir.h"
#include "src/modules/localization/LocalInit.h"
#include "src/scrape/ScrapeFixture.h"
#include "src/view/Activity/DuanWu/ActivityDuanWuScrape.h"
#include "src/view/Activity/DuanWu/ActivityDuanWuView.h"
#include "src/view/Activity/LongMen/ActivityLongLinScrape.h"
#include "src/view/Activity/LongMen/ActivityLongMenView.h"
#include "src/view/ViewShots.h"

using namespace kl;
using namespace kl::test;

namespace {
class ActivityShots : public ScrapeFixture {
protected:
    void SetUp() override {
        ScrapeFixture::SetUp();
        texts = EnglishTexts();
    }
    // Runs body once for each language and size, with a fresh device, camera and UI root. The body
    // receives the root and a function that renders the scene as it stands and saves it; the step
    // name goes into the file name, so two shots of one look need different step names.
    template <class Body>
    void EachLook(const char* name, Body body) {
        EachLanguageAndSize(*texts, [&](int w, int h, const char* tag) {
            auto device = RenderDevice::CreateHeadless(w, h);
            RenderSystem render(*device);  // drawn only for the shots
            GameObject* cam = SeaCamera();
            GameObject* ui = CreateUIRoot();
            body(ui, [&](const char* step) {
                render.Render();
                auto shot = ShotDir() / Format("kelpline_{0}{1}_{2}x{3}_{4}.png", name, step, w, h, tag);
                EXPECT_TRUE(device->SavePng(shot.string())) << shot;
            });
            Destroy(ui);
            Destroy(cam);
            // Runs a step after the two Destroy calls, while this look's device still exists, so
            // the next look starts without the old camera and root.
            engine.StepFixed();
        });
    }
    // Set in SetUp and dereferenced by EachLook, so it must not be null by the time a test body
    // runs.
    LocalInit* texts = nullptr;
};

TEST_F(ActivityShots, TheDragonBoatFestivalScreen) {
    // Replaces the whole table, header included, and must come before LoadTables reads it.
    tables["csv/0/Config_0"] = "name,value\r\nactivityDuanWuDate,2027-06-20\r\n";
    LoadTables(0);
    // Twelve days before the festival date in the table above, so the festival is still ahead.
    SetNow(*WallClock::Current().FromLocal({2027, 6, 8, 14, 0, 0}));
    ActivityDuanWu& festival = data().DuanWu();
    festival.sz = 23;
    festival.yz = 12;
    festival.mi = 7;
    festival.counts[1] = 10;
    festival.counts[3] = 2;
    festival.zika = {0, 1, 3};
    EachLook("duanwu", [&](GameObject* ui, auto shoot) {
        auto* view = ActivityDuanWuView::Create(&ui->transform());
        view->Show();
        StepSeconds(0.4f);
        shoot("");
        // Moves to the card collection, which the second shot shows.
        view->OnClickTable(1);
        StepSeconds(0.1f);
        shoot("_cards");
    });
}

TEST_F(ActivityShots, TheDragonGate) {
    EachLook("longmen", [&](GameObject* ui, auto shoot) {
        // Starts from empty data for each look, because the previous one ended with used at 64,
        // the completed state.
        data().LongMen() = ActivityLongMen{};
        data().LongMen().progress = 1;
        data().LongMen().used = 26;
        data().LongMen().cnob = 148;
        auto* view = ActivityLongMenView::Create(&ui->transform());
        // Replaces the sound callback with one that does nothing, so the press and the story make
        // no sound through it.
        view->playSound = [](std::string_view) {};
        view->Show();
        StepSeconds(0.4f);
        // The first shot is taken four steps into the press, with the button still held; PressUp
        // comes only after it.
        view->PressDown();
        engine.StepFixed(4);
        shoot("");
        view->PressUp();
        view->Hide();
        StepSeconds(0.3f);
        // Complete: the picture whole, its story typed out, the reward to claim.
        data().LongMen().used = 64;
        // The view was hidden before used changed, so this opening is the one that shows the
        // completed state.
        view->Show();
        StepSeconds(2.5f);
        shoot("_complete");
        view->Hide();
        StepSeconds(0.3f);
    });
}

TEST_F(ActivityShots, AFestivalFishShowsItsCardAsItsScalesComeOff) {
    // Adds the festival fish to the existing table; the tables are loaded next, and the models
    // registered from the loaded area after that.
    tables["csv/0/FishConfig_0"] += "12002,2,zongzifish,3,0,26,270,1,0.9,12002,120,480,2,0,270,1,0,0,0,0,0\r\n";
    LoadTables(0);
    ScrapeModels::RegisterLoadedArea();
    ActivityDuanWuScrape::Attach(*view);
    EachLook("scrape_festival", [&](GameObject*, auto shoot) {
        // The scrape view belongs to the fixture and outlives each look, so the bag is filled and
        // the view opened here and closed again at the end.
        Bag({12002, 11001});
        Open();
        std::vector<FishTileItem*> tiles = Tiles();
        ASSERT_FALSE(tiles.empty());
        // Takes off every second scale, then the whole middle third. With 30 tiles the first loop
        // pops 15 and the second reaches 10..19, adding the 5 odd ones: 20 off, 10 left, so the
        // card shows through a fish that is still partly covered.
        for (size_t i = 0; i < tiles.size(); i += 2) Pop(tiles[i]);
        for (size_t i = tiles.size() / 3; i < 2 * tiles.size() / 3; ++i) Pop(tiles[i]);
        StepSeconds(0.5f);
        shoot("");
        view->ClickClose();
        engine.StepFixed();
    });
}

TEST_F(ActivityShots, ADragonSeaFishCarriesItsScales) {
    area = 1;
    tables["csv/1/Config_1"] = "name,value\r\nactivityLongLin,TRUE\r\n";
    // Area 1 gets a copy of area 0's knife table, so scraping there has knives to load.
    tables["csv/1/KnifeConfig_1"] = tables["csv/0/KnifeConfig_0"];
    tables["csv/1/FishConfig_1"] =
        "id,type,name,rarity,star,hp,sc,sd,size,icon,min,max,count,season,cash,appear,x,y,lmin,lmax,lw\r\n"
        "21002,1,goldkoi,0,1,2,80,2,0.9,21002,20,120,40,0,80,1,0,0,5,6,1\r\n";
    LoadTables(1);
    LoadBoth();
    data().dataMap.bagCapacity = 10;
    data().LongMen().cnob = 37;
    ScrapeModels::RegisterLoadedArea();
    ActivityLongLinScrape::Attach(*view);
    EachLook("scrape_longlin", [&](GameObject*, auto shoot) {
        Bag({21002, 21002});
        Open();
        StepSeconds(0.3f);
        std::vector<FishTileItem*> tiles = Tiles();
        // Only the first third comes off before the first shot: 10 of 30 tiles. The loop further
        // down starts at the same index, so together they pop each tile once.
        for (size_t i = 0; i < tiles.size() / 3; ++i) Pop(tiles[i]);
        StepSeconds(0.3f);
        shoot("");
        // Clean: the scales fly to the counter.
        for (size_t i = tiles.size() / 3; i < tiles.size(); ++i) Pop(tiles[i]);
        // Short enough to catch the scales still on their way to the counter.
        StepSeconds(0.45f);
        shoot("_flight");
        view->ClickClose();
        engine.StepFixed();
    });
}

}  // namespace
