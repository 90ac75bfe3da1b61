/*
 * Opens the result, inventory and reward popups without a window and saves one PNG per popup state
 * and screen size into the shot folder. For each size a test creates a device, a render system, a
 * camera and a UI root, fills the popup with data, steps the engine for a fixed time and then
 * draws one frame. The pictures are not compared with anything: a test fails if the listing has
 * not finished or a PNG cannot be saved, so the look is judged by eye.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShotDir.h"
#include "src/result/PopupFixture.h"
#include "src/view/Inventory/InventoryView.h"
#include "src/view/Result/ResultView.h"
#include "src/view/Reward/CoinRewardView.h"
#include "src/view/ViewShots.h"

using namespace kelpline;

using namespace kl;
using namespace kl::test;

// Renders a finished result with one tile, a full row, a list long enough to scroll and an empty catch, at phone
// sizes, for review.
TEST_F(PopupFixture, ResultPopupRendersAtPhoneSizes) {
    std::vector<int> many = AddFishKinds(9);
    struct Shot {
        const char* name;
        std::map<int, int> fresh, known;
    };
    std::map<int, int> long_known = {{102, 3}, {104, 5}};
    // Counts run from 1 to 7 so the badges differ from tile to tile: id 104 would give 104 % 7 + 1
    // = 7. With 102 and 104 above and the two new fish, the long list holds 13 tiles.
    for (int id : many) long_known[id] = id % 7 + 1;
    const Shot shots[] = {
        {"kelpline_result_one_", {{103, 1}}, {}},
        {"kelpline_result_", {{101, 2}, {103, 1}}, {{102, 3}, {104, 5}}},
        {"kelpline_result_long_", {{101, 2}, {103, 1}}, long_known},
        {"kelpline_result_empty_", {}, {}},
    };
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2340}}) {
        // Declared before the render system that refers to it, so it is destroyed after it at the
        // end of the pass.
        auto device = RenderDevice::CreateHeadless(w, h);
        RenderSystem render(engine, *device);
        GameObject* cam = SeaCamera();
        GameObject* ui = CreateUIRoot();
        ResultView* view = ResultView::Create(&ui->transform());
        for (const Shot& shot : shots) {
            view->trip.maxDepth = 123.4f;
            view->trip.captureFishNew = shot.fresh;
            view->trip.captureFish = shot.known;
            view->Show();
            // Long enough for the slower cases: the empty panel holds OK back for a second, and a
            // long list adds its tiles one after another.
            StepSeconds(2.2f);
            ASSERT_TRUE(view->listingDone());
            render.Render();
            auto path = ShotDir() / (shot.name + std::to_string(w) + "x" + std::to_string(h) + ".png");
            EXPECT_TRUE(device->SavePng(path.string())) << path;
            // The same view serves all four shots. Closing works only once the listing is done,
            // which the assertion above has ensured, so the next Show starts from a closed popup.
            view->ClickClose();
        }
        Destroy(ui);
        Destroy(cam);
        engine.StepFixed();
    }
}

// Renders the bag's fish list on its board at phone sizes, for review.
TEST_F(PopupFixture, InventoryRendersAtPhoneSizes) {
    // Six entries of four kinds, with 101 and 102 caught twice, so the picture shows how repeated
    // catches are listed.
    data().dataMap.unscaledFishes = {{101, 0}, {103, 0}, {101, 0}, {102, 0}, {104, 0}, {102, 0}};
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2340}}) {
        auto device = RenderDevice::CreateHeadless(w, h);
        RenderSystem render(engine, *device);
        GameObject* cam = SeaCamera();
        GameObject* ui = CreateUIRoot();
        InventoryView* view = InventoryView::Create(&ui->transform());
        view->Show(InventoryType::Fish);
        StepSeconds(0.5f);
        render.Render();
        auto path = ShotDir() / ("kelpline_inventory_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        EXPECT_TRUE(device->SavePng(path.string())) << path;
        Destroy(ui);
        Destroy(cam);
        engine.StepFixed();
    }
}

// Renders the payment popup with coins and dragon scales at phone sizes, for review.
TEST_F(PopupFixture, CoinRewardRendersAtPhoneSizes) {
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2340}}) {
        auto device = RenderDevice::CreateHeadless(w, h);
        RenderSystem render(engine, *device);
        GameObject* cam = SeaCamera();
        GameObject* ui = CreateUIRoot();
        CoinRewardView* view = CoinRewardView::Create(&ui->transform());
        // The longest caption the texts give it, so a caption that overflows its button shows here.
        if (Transform* label = view->coinNumTextX3->transform().parent()->Find("Button/Label"))
            label->gameObject()->GetComponent<Text>()->SetText("Collect x3");
        // Both amounts are above zero, so the coins and the scales each have a number to draw.
        view->Show(240, 12, nullptr);
        StepSeconds(0.5f);
        render.Render();
        auto path = ShotDir() / ("kelpline_reward_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        EXPECT_TRUE(device->SavePng(path.string())) << path;
        Destroy(ui);
        Destroy(cam);
        engine.StepFixed();
    }
}
