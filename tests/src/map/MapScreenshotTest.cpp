// Pictures of the sea map (the first opening, and a locked sea's requirement), the unlock announcement over the
// hub and the notice, at phone sizes in English and Chinese, for review.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShotDir.h"
#include "src/map/MapFixture.h"
#include "src/modules/localization/LocalInit.h"
#include "src/view/Main/MainView.h"
#include "src/view/Main/MainViewBuilder.h"
#include "src/view/Map/MapItem.h"
#include "src/view/Map/MapView.h"
#include "src/view/Notice/Notice.h"
#include "src/view/Unlock/UnlockView.h"
#include "src/view/ViewShots.h"

using namespace kelpline;

using namespace kl;
using namespace kl::test;

TEST_F(MapFixture, TheMapTheUnlockAndTheNoticeRenderAtPhoneSizesInBothLanguages) {
    // The game's own sea names and texts.
    tables["csv/def/MapConfig"] =
        "index,lockType,uniteMap,condition,name,nameCN,eggCount,eggRatio\r\n"
        "0,0,0,0,Sunlit Bay,阳光海湾,2,0.3\r\n1,1,0,300,Dragon Sea,龙之海,2,0.35\r\n"
        "2,1,1,600,Storm Sea,风暴海,3,0.35\r\n3,1,2,1000,The Abyss,深渊,3,0.4\r\n";
    LoadTables(0);
    LocalInit* texts = EnglishTexts();
    GameObject* cam = SeaCamera();

    EachLanguageAndSize(*texts, [&](int w, int h, const char* tag) {
        auto device = RenderDevice::CreateHeadless(w, h);
        RenderSystem render(*device);  // drawn for the shots only
        auto shot = [&](const char* name) {
            render.Render();
            auto path = ShotDir() / Format("kelpline_{0}_{1}x{2}_{3}.png", name, w, h, tag);
            EXPECT_TRUE(device->SavePng(path.string())) << path;
        };
        data().dataUnion.maps = {{0, 0}};
        data().dataMap.maxDepth = 0;
        DataCenter::instance().SetInt(MapView::tutorialKey, 0);
        GameObject* ui = CreateUIRoot();
        MainView* hub = MainViewBuilder::Create(&ui->transform());
        MapView* map = MapView::Create(&ui->transform());
        UnlockView* unlock = UnlockView::Create(&ui->transform());
        Notice* notice = Notice::Create(&ui->transform());
        engine.StepFixed();
        data().SetMaxDepth(320);  // the bay at 320 m: the dragon sea opens with this opening

        map->Show();
        StepSeconds(0.3f);
        shot("map_first");
        map->items[2]->ClickItem();
        StepSeconds(0.65f);
        shot("map_locked");
        map->HideWithoutAnim();

        hub->RefreshUI();
        data().SetMaxDepth(650);
        unlock->CheckUnlock();
        StepSeconds(1.4f);  // the lamp holds over the glow
        shot("unlock_hold");
        StepSeconds(2.0f);  // the lamp flies to the shop, the sinker holds
        shot("unlock_fly");
        Destroy(unlock->gameObject());

        notice->Show();
        StepSeconds(0.3f);
        shot("notice");
        Destroy(ui);
        engine.StepFixed();
    });
    Destroy(cam);
}
