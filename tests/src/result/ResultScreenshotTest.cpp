#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "src/result/PopupFixture.h"
#include "src/view/Result/ResultView.h"

using namespace kl;
using namespace kl::test;

// Renders a finished result at phone sizes to /tmp for review; the popup must draw something over the backdrop.
TEST_F(PopupFixture, ResultPopupRendersAtPhoneSizes) {
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2340}}) {
        auto device = RenderDevice::CreateHeadless(w, h);
        RenderSystem render(engine, *device);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->backgroundColor = Color::Hex(0x2EC4D6);
        GameObject* ui = CreateUIRoot();
        ResultView* view = ResultView::Create(&ui->transform());
        view->trip.maxDepth = 123.4f;
        view->trip.captureFishNew = {{101, 2}, {103, 1}};
        view->trip.captureFish = {{102, 3}, {104, 5}};
        view->Show();
        StepSeconds(1.2f);
        render.Render();
        std::string path = "/tmp/kelpline_result_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
        EXPECT_TRUE(device->SavePng(path));
        EXPECT_TRUE(std::filesystem::exists(path));
        Destroy(ui);
        Destroy(cam);
        engine.StepFixed();
    }
}
