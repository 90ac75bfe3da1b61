// The hub's popups in the real game for review: the deck with the bait countdown, the bait popup half way through
// its day, the settings, the diamond card and the notice, at 1080 × 1920 and 1080 × 2340, in English and Chinese.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShotDir.h"
#include "src/data/GameData.h"
#include "src/game/KelplineGame.h"
#include "src/modules/localization/LocalInit.h"
#include "src/playthrough/GameLaunchTest.h"
#include "src/view/Attention/AttentionView.h"
#include "src/view/Bait/BaitView.h"
#include "src/view/Desc/DescView.h"
#include "src/view/Main/MainView.h"
#include "src/view/Setting/SettingView.h"

using namespace kelpline;

namespace {
using kl::test::ShotPath;

class HubPopupScreenshotTest : public GameLaunchTest<::testing::Test> {};
}  // namespace

TEST_F(HubPopupScreenshotTest, TheHubPopupsRenderAtPhoneSizesInBothLanguages) {
    // One launch per size: the sprite caches belong to the renderer they were made on.
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2340}}) {
        Fresh();
        kl::Engine engine;
        auto device = kl::RenderDevice::CreateHeadless(w, h);
        Launch(engine);
        GameData& data = GameData::single();
        data.SetBait(12);
        data.SetBaitAds(1);
        data.AddMoney(2480);
        data.AddDiamond(65);
        LocalInit* texts = LocalInit::Instance();
        ASSERT_NE(texts, nullptr);
        for (SystemLanguage lang : {SystemLanguage::English, SystemLanguage::ChineseSimplified}) {
            texts->language = lang;
            texts->Refresh();
            const char* tag = lang == SystemLanguage::English ? "en" : "zh";
            // The frames between shots are not drawn: software drawing of a whole phone screen is slow.
            auto shoot = [&](const char* what) {
                engine.StepFixed(40);
                kl::RenderSystem render(engine, *device);
                render.Render();
                EXPECT_TRUE(device->SavePng(ShotPath(kl::Format("kelpline_{0}_{1}x{2}_{3}.png", what, w, h, tag))));
            };
            shoot("hub_bait");
            struct Popup {
                const char* name;
                ViewBase* view;
            } popups[] = {{"bait", BaitView::Instance()},
                          {"settings", SettingView::Instance()},
                          {"diamond", DescView::Instance()},
                          {"attention", AttentionView::Instance()}};
            for (const Popup& p : popups) {
                ASSERT_NE(p.view, nullptr) << p.name;
                p.view->Open();
                shoot(p.name);
                p.view->HideWithoutAnim();
            }
        }
        kelpline::GameDefinition().shutdown();
    }
}
