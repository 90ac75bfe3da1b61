/*
 * Checks layout, pointer routing and the basic widgets of the UI on a headless screen. Tests build
 * objects under one canvas, step the engine so that they are laid out and drawn, then send pointer
 * events or read pixels back. Hit tests work on what was last drawn, so a step is needed between
 * building a widget and tapping it. Positions are given in 1080 x 1920 canvas units and converted
 * to pixels by the helpers.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuild.h"

using namespace kl;

namespace {
class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        device = RenderDevice::CreateHeadless(540, 960);  // half the reference size: scale factor 0.5
        render = std::make_unique<RenderSystem>(engine, *device);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->backgroundColor = Color::Hex(0x2EC4D6);
        canvas = CreateUIRoot();
    }
    void Tap(Vec2 referencePoint) {
        // Halves both axes and flips y, since screen y runs downwards: {100, 100} becomes pixel
        // {50, 910}.
        Vec2 px{referencePoint.x * 0.5f, (1920 - referencePoint.y) * 0.5f};  // canvas space → screen pixels
        Input::QueueEvent({InputEventType::MouseButtonDown, KeyCode::None, 0, 0, px});
        engine.StepFixed();
        Input::QueueEvent({InputEventType::MouseButtonUp, KeyCode::None, 0, 0, px});
        engine.StepFixed();
    }
    // Presses at from, moves in equal parts with one engine step each, and releases at to. The
    // steps matter for speed: the same distance in fewer steps is a faster flick.
    void Drag(Vec2 from, Vec2 to, int steps) {
        auto px = [](Vec2 r) { return Vec2{r.x * 0.5f, (1920 - r.y) * 0.5f}; };
        Input::QueueEvent({InputEventType::MouseButtonDown, KeyCode::None, 0, 0, px(from)});
        engine.StepFixed();
        // Starts at 1 because the press already stands at from; the last move has t = 1 and lands
        // exactly on to. Zero steps would send no move at all.
        for (int i = 1; i <= steps; ++i) {
            Input::QueueEvent(
                {InputEventType::MouseMove, KeyCode::None, 0, 0, px(Vec2::Lerp(from, to, float(i) / steps))});
            engine.StepFixed();
        }
        Input::QueueEvent({InputEventType::MouseButtonUp, KeyCode::None, 0, 0, px(to)});
        engine.StepFixed();
    }
    // Declared before the device and the render system so that it outlives both when the test is
    // torn down.
    Engine engine;
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<RenderSystem> render;
    GameObject* canvas = nullptr;
};
}  // namespace

TEST_F(UITest, AnchorsKeepElementsAtTheEdgesOfATallerScreen) {
    // Anchored to the middle of the top edge and 100 units below it, so its centre is expected at
    // y 1920 - 100 = 1820.
    GameObject* top = CreateUIObject("top", &canvas->transform(), {0.5f, 1}, {0, -100}, {200, 100});
    engine.StepFixed();
    auto* rt = top->GetComponent<RectTransform>();
    auto* c = canvas->GetComponent<Canvas>();
    // 960 output pixels at scale 0.5 make 1920 canvas units.
    EXPECT_FLOAT_EQ(c->size().y, 1920);
    Vec2 centre = rt->CanvasMatrix().Apply({0, 0});
    EXPECT_NEAR(centre.x, 540, 0.01);
    EXPECT_NEAR(centre.y, 1820, 0.01);
}

TEST_F(UITest, ButtonClicksOnlyWhenReleasedOverIt) {
    int clicks = 0;
    GameObject* go = CreateUIObject("btn", &canvas->transform(), {0.5f, 0.5f}, {0, 0}, {300, 150});
    AddButton(go, Sprite(), [&] { ++clicks; });
    engine.StepFixed();  // draw once so hit tests know the button
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    // Well outside the button, which covers x 390..690 and y 885..1035.
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    Drag({540, 960}, {540, 300}, 4);  // pressed on it, released elsewhere
    EXPECT_EQ(clicks, 1);
}

TEST_F(UITest, TopMostGraphicTakesThePointerAndEmptyScreenFallsThrough) {
    int under = 0, over = 0;
    AddButton(CreateUIObject("under", &canvas->transform(), {0.5f, 0.5f}, {0, 0}, {400, 400}), Sprite(),
              [&] { ++under; });
    // Created after the other under the same parent, so it is drawn on top and must take the tap
    // alone, with nothing passed on to the one below.
    AddButton(CreateUIObject("over", &canvas->transform(), {0.5f, 0.5f}, {0, 0}, {200, 200}), Sprite(),
              [&] { ++over; });
    engine.StepFixed();
    Tap({540, 960});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    // This call takes screen pixels, not canvas units: {270, 480} is the middle of the 540 x 960
    // output.
    EXPECT_TRUE(EventSystem::Get().IsPointerOverUI({270, 480}));
    EXPECT_FALSE(EventSystem::Get().IsPointerOverUI({10, 10}));
}

TEST_F(UITest, FadeGroupThatBlocksNothingLetsPointersThrough) {
    int clicks = 0;
    GameObject* go = CreateUIObject("btn", &canvas->transform(), {0.5f, 0.5f}, {0, 0}, {300, 150});
    AddButton(go, Sprite(), [&] { ++clicks; });
    auto* group = go->AddComponent<CanvasGroup>();
    // The group sits on the button itself, so the button stops being a target although it is still
    // drawn.
    group->blocksRaycasts = false;
    engine.StepFixed();
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
}

TEST_F(UITest, SliderFollowsThePointerAndScrollListKeepsMoving) {
    GameObject* sgo = CreateUIObject("slider", &canvas->transform(), {0.5f, 0.5f}, {0, 0}, {800, 80});
    AddImage(sgo, Sprite());
    auto* slider = sgo->AddComponent<Slider>();
    engine.StepFixed();
    // The slider covers x 140..940, so 600 units from its left edge is 600 / 800 = 0.75.
    Tap({140 + 600, 960});
    EXPECT_NEAR(slider->value(), 0.75f, 0.01f);

    GameObject* view = CreateUIObject("view", &canvas->transform(), {0.5f, 0.5f}, {0, 0}, {600, 600});
    AddImage(view, Sprite());
    GameObject* content = CreateUIObject("content", &view->transform(), {0.5f, 1}, {0, 0}, {600, 3000});
    // With anchor and pivot both at the top, offset 0 shows the start of the list and a larger y
    // scrolls towards its end.
    content->GetComponent<RectTransform>()->pivot = {0.5f, 1};
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content->GetComponent<RectTransform>();
    // It shares the view's centre, so it is switched off to leave the drag to the list.
    slider->gameObject()->SetActive(false);
    engine.StepFixed();
    // Five moves of 60 units, 300 in all; the check below leaves 50 units of slack.
    Drag({540, 800}, {540, 1100}, 5);  // flick upwards
    float afterDrag = scroll->content->anchoredPosition().y;
    EXPECT_GT(afterDrag, 250);
    engine.StepFixed(10);
    EXPECT_GT(scroll->content->anchoredPosition().y, afterDrag);  // inertia
    engine.StepFixed(600);
    // Content of 3000 in a view of 600 can scroll by 2400 at most; the half unit is tolerance.
    EXPECT_LE(scroll->content->anchoredPosition().y, 2400.5f);  // never rests past the end
}

// Closed screens are not laid out while hidden; one that opens is laid out before its first frame is drawn, for the
// size its parent has now, children after their parents.
TEST_F(UITest, AScreenThatOpensIsDrawnWhereItsParentIsNow) {
    GameObject* frame = CreateUIObject("Frame", &canvas->transform(), {0.5f, 0.5f}, {0, 0}, {400, 400});
    GameObject* popup = CreateStretched("Popup", &frame->transform());
    GameObject* corner = CreateUIObject("Corner", &popup->transform(), {1, 1}, {0, 0}, {40, 40});  // pivot at the corner
    AddImage(corner, Sprite(), Color::Hex(0xFF0000));
    popup->SetActive(false);
    engine.StepFixed(2);

    // While it is closed its parent grows to the whole width.
    frame->GetComponent<RectTransform>()->sizeDelta = {1080, 400};
    // The popup misses this change of size, so it still holds its old layout when it opens.
    engine.StepFixed(2);
    popup->SetActive(true);
    // A single step on purpose: a layout that came one frame late would show in the pixels read
    // next.
    engine.StepFixed();

    // Its corner square is drawn at the new top-right corner: reference x 1040..1080 → pixels 520..540.
    Image shot = device->ReadPixels();
    // Low green is required too, which tells the square from white as well as from the blue-green
    // background.
    auto red = [&](int x, int y) { return shot.At(x, y)[0] > 200 && shot.At(x, y)[1] < 60; };
    // The middle row is 1140 in canvas units, so pixel row (1920 - 1140) / 2 = 390.
    const int y = (1920 - (960 + 200 - 20)) / 2;  // the square's middle row (reference y 1120..1160)
    EXPECT_TRUE(red(530, y)) << "at the grown frame's corner";
    EXPECT_FALSE(red(360, y)) << "not where the old frame's corner was (reference x 700..740)";
}
