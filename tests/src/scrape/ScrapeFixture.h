#pragma once
// The scraping screen over a small sea: fish 901 (scale value 1000 on a model of 8 × 5 = 40 scales), 902 (scale
// value 100, 40 scales), 903 (no model), 11001 (the bay's first fish, on its own generated model) and 102 (sea
// food); a knife of speed 2500 and damage 1; a bag of ten; tips, dialogs and sounds collected.
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIBuild.h"
#include "src/manager/ResourceManager.h"
#include "src/scale/FishScalesTilemap.h"
#include "src/scale/FishTileItem.h"
#include "src/scale/KnifeMove.h"
#include "src/scale/ScrapeItem.h"
#include "src/scale/ScrapeModels.h"
#include "src/scale/ScrapeWord.h"
#include "src/view/Scrape/FishItemUI.h"
#include "src/view/Scrape/ScrapeView.h"
#include "src/view/ViewFixture.h"

using namespace kelpline;

namespace kl::test {

class ScrapeFixture : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        tables["csv/0/FishConfig_0"] =
            "id,type,name,rarity,star,hp,sc,sd,size,icon,min,max,count,season,cash,appear,x,y,lmin,lmax,lw\r\n"
            "901,1,f901,0,1,1,1000,1,1,11001,0,100,3,1,10,1,0,0,0,0,0\r\n"
            "902,1,f902,1,1,1,100,1,1,11002,0,100,3,1,10,1,0,0,0,0,0\r\n"
            "903,1,f903,0,1,1,100,1,1,11003,0,100,3,1,10,1,0,0,0,0,0\r\n"
            "11001,1,sandgoby,0,1,1,25,1,0.7,11001,0,40,13,1,25,1,0,0,0,0,0\r\n"
            "102,3,f102,0,1,1,1,1,1,13001,0,100,3,1,10,1,0,0,0,0,0\r\n";
        tables["csv/0/KnifeConfig_0"] = "level,id,speed,damage,price\r\n1,1,2500,1,5\r\n";
        LoadTables(0);
        LoadBoth();
        data().dataMap.bagCapacity = 10;
        ScrapeModels::RegisterLoadedArea();  // the knife and fish 11001 from the built content
        ScrapeModels::TilemapLook look;
        look.tile = "sprites/scrape/0/11001/scale";
        look.body = "sprites/scrape/0/11001/body";
        look.mask = ScaleMask::Grid(8, 5, 512, 320);
        for (int id : {901, 902})
            ResourceManager::Single().RegisterTemplate(
                ScrapeModels::ModelPath(0, id),
                Prefab{"model", [look](GameObject& root) { ScrapeModels::BuildTilemapModel(root, look); }});
        ResourceManager::Single().UnregisterTemplate(ScrapeModels::ModelPath(0, 903));
        view = ScrapeView::Create(&canvas->transform());
        view->showTip = [this](const std::string& t) { tips.push_back(t); };
        view->showDialog = [this](const std::string& mes, const std::string&, const std::string&,
                                  std::function<void()> ok) {
            dialogs.push_back(mes);
            dialogOk = std::move(ok);
        };
        view->showMain = [this] { ++mainShown; };
        Input::QueueEvent({InputEventType::MouseMove, KeyCode::None, 0, 0, {0, 0}});
        engine.StepFixed();
    }
    void TearDown() override {
        for (int id : {901, 902}) ResourceManager::Single().UnregisterTemplate(ScrapeModels::ModelPath(0, id));
        ViewFixture::TearDown();
    }
    void Bag(std::vector<int> ids) {
        data().dataMap.unscaledFishes.clear();
        for (int id : ids) data().dataMap.unscaledFishes.push_back({id, 0});
    }
    // Opens the screen and waits until the first fish's scales can be scraped.
    void Open() {
        view->Show();
        ScrapeWord* world = view->scrapeWord.Get();
        ASSERT_NE(world, nullptr);
        world->playSound = [this](std::string_view s) { sounds.emplace_back(s); };
        world->showTip = [this](const std::string& t) { tips.push_back(t); };
        WaitForFish();
    }
    void WaitForFish() { StepSeconds(1.3f); }
    std::vector<FishTileItem*> Tiles() {
        std::vector<FishTileItem*> out;
        if (ScrapeItem* m = view->nowFishObj.Get())
            for (auto& h : m->fishScalesTilemap->tileObjects)
                if (h && h->activeSelf()) out.push_back(h->GetComponent<FishTileItem>());
        return out;
    }
    // A tile popped as a knife pass would pop it.
    void Pop(FishTileItem* t) { t->ApplyDamage(t->Durability()); }
    // A tile torn by a knife dragged far too fast from its left.
    void Tear(FishTileItem* t) {
        KnifeMove* k = view->knifeMove.Get();
        Vec3 at = t->transform().position();
        k->transform().SetPosition({at.x - 1.5f, at.y, 0});
        k->mouseSpeed = 1e6f;
        t->breakScaleChance = 1.0f;
        t->OnTriggerEnter2D(*k->knifeCollider);
    }
    std::vector<FishData> SavedMeat() { return ReadFile<DataMap>("gamedata_local.dt").scaledFishes; }
    std::vector<FishData> SavedBag() { return ReadFile<DataMap>("gamedata_local.dt").unscaledFishes; }
    void Key(KeyCode key) {
        Input::QueueEvent({InputEventType::KeyDown, key});
        engine.StepFixed();
        Input::QueueEvent({InputEventType::KeyUp, key});
        engine.StepFixed();
    }
    int Count(const std::vector<std::string>& v, const std::string& s) const {
        return static_cast<int>(std::count(v.begin(), v.end(), s));
    }

    ScrapeView* view = nullptr;
    std::vector<std::string> tips, dialogs, sounds;
    std::function<void()> dialogOk;
    int mainShown = 0;
};

}  // namespace kl::test
