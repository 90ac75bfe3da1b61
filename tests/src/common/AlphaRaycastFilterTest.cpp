/*
 * Taps two overlapping buttons with queued mouse events and checks which of them gets the click.
 * The fixture puts a round 400-unit button over a 600-unit one, and each raises its own counter.
 * Tap sends a press and a release through the engine, one step each. The counters run on within a
 * test, so a later expectation includes the earlier taps.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIBuild.h"
#include "src/common/AlphaRaycastFilter.h"

using namespace kelpline;

using namespace kl;

namespace {
// A 100 × 100 picture: an opaque disc of radius 40 in the middle, transparent corners.
// One file per test and process: CTest runs the cases of this suite side by side.
std::string DiscSvg() {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    auto path = std::filesystem::temp_directory_path() /
                ("kelpline_alpha_disc_" + name + "_" + std::to_string(::getpid()) + ".svg");
    std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                        << R"(<circle cx="50" cy="50" r="40" fill="#FFB300"/></svg>)";
    return path.string();
}

class AlphaRaycastFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = RenderDevice::CreateHeadless(540, 960);
        render = std::make_unique<RenderSystem>(engine, *device);
        GameObject::Create("Main Camera")->AddComponent<Camera>();
        canvas = CreateUIRoot();
        AddButton(CreateUIObject("below", &canvas->transform(), {0.5f, 0.5f}, {0, 0}, {600, 600}), Sprite(),
                  [this] { ++below; });
        GameObject* round = CreateUIObject("round", &canvas->transform(), {0.5f, 0.5f}, {0, 0}, {400, 400});
        AddButton(round, Sprite(DiscSvg()), [this] { ++top; });
        filter = round->AddComponent<AlphaRaycastFilter>();
        engine.StepFixed();
    }
    void Tap(Vec2 ref) {
        // Tap positions are in 1080 × 1920 reference units with y up, while the events carry
        // pixels of the 540 × 960 device with y down. The centre {540, 960} becomes pixel {270,
        // 480}.
        Vec2 px{ref.x * 0.5f, (1920 - ref.y) * 0.5f};
        Input::QueueEvent({InputEventType::MouseButtonDown, KeyCode::None, 0, 0, px});
        engine.StepFixed();
        Input::QueueEvent({InputEventType::MouseButtonUp, KeyCode::None, 0, 0, px});
        engine.StepFixed();
    }
    Engine engine;
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<RenderSystem> render;
    GameObject* canvas = nullptr;
    AlphaRaycastFilter* filter = nullptr;
    int top = 0, below = 0;
};
}  // namespace

TEST_F(AlphaRaycastFilterTest, ATapOnATransparentCornerReachesTheButtonBelow) {
    Tap({540, 960});  // the disc's centre
    EXPECT_EQ(top, 1);
    EXPECT_EQ(below, 0);
    // This point is 190·√2 ≈ 269 units from the centre: outside the disc's 160, yet inside the
    // 400-unit square. A plain rectangle test would give the tap to the round button.
    Tap({540 - 190, 960 + 190});  // top-left corner of the round button: no paint there
    EXPECT_EQ(top, 1);
    EXPECT_EQ(below, 1);
    Tap({540 + 150, 960});  // right edge of the disc (radius 160 at this size), still opaque
    EXPECT_EQ(top, 2);
}

TEST_F(AlphaRaycastFilterTest, ThresholdDecidesAndAnUnreadablePictureTakesEveryTouch) {
    filter->alphaThreshold = 1.01f;  // nothing is that opaque
    Tap({540, 960});
    EXPECT_EQ(top, 0);
    EXPECT_EQ(below, 1);
    filter->alphaThreshold = 0.1f;
    // The round button was created after the other one, so it is the canvas's last child. The
    // corner tap that falls through in the test above now counts for it, because this picture
    // offers no alpha to read.
    canvas->transform().ownedChildren().back()->GetComponent<UIImage>()->sprite = Sprite("no/such/picture");
    Tap({540 - 190, 960 + 190});
    EXPECT_EQ(top, 1);
}
