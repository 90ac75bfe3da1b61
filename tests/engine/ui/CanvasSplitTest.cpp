// A canvas held under a popup: what it draws before the popup's board stays as it was when the hold began, the
// board and what follows are drawn live, and every graphic that catches pointers is still listed.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"

using namespace kl;

namespace {

Color PixelAt(const Image& img, int x, int y) {
    const uint8_t* p = img.At(x, y);
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, 1};
}

bool Near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.08f && std::fabs(a.g - b.g) < 0.08f && std::fabs(a.b - b.b) < 0.08f;
}

// The deck's counters live in one canvas and the popup in another drawn over it: a counter under the popup that
// changes makes the picture again, the popup's own label (drawn live) does not.
TEST(CanvasSplit, ALabelOfACanvasHeldWholeUnderThePopupMakesThePictureAgain) {
    Engine engine;
    auto device = RenderDevice::CreateHeadless(270, 480);
    RenderSystem render(engine, *device);
    GameObject* hud = CreateUIRoot("Hud", 0);
    Text* counter = AddText(CreateUIObject("Counter", &hud->transform(), {0.5f, 1}, {0, -100}, {400, 120}), "0", 40,
                            Color::White());
    GameObject* over = CreateUIRoot("Over", 10);
    GameObject* board = CreateUIObject("Board", &over->transform(), {0.5f, 0.5f}, {0, 0}, {600, 600});
    AddImage(board, Sprite(), Color(0, 1, 0));
    Text* own = AddText(board, "a", 40, Color::White());
    Camera* ui = Camera::all().front();
    ui->holdFrame = true;
    ui->liveFrom = board;
    engine.StepFixed();
    EXPECT_TRUE(render.stats().heldCaptured);
    engine.StepFixed();
    EXPECT_FALSE(render.stats().heldCaptured);
    counter->SetText("3");
    engine.StepFixed();
    EXPECT_TRUE(render.stats().heldCaptured) << "the counter under the popup";
    own->SetText("b");
    engine.StepFixed();
    EXPECT_FALSE(render.stats().heldCaptured) << "the popup's own label is drawn live";
}

TEST(CanvasSplit, WhatIsDrawnBeforeTheMarkerIsHeldAndTheRestStaysLive) {
    Engine engine;
    auto device = RenderDevice::CreateHeadless(270, 480);  // a quarter of the reference canvas
    RenderSystem render(engine, *device);
    auto* world = GameObject::Create("Main Camera")->AddComponent<Camera>();
    world->backgroundColor = Color::Black();
    GameObject* root = CreateUIRoot();
    auto* canvas = root->GetComponent<Canvas>();
    Camera* ui = nullptr;
    for (Camera* c : Camera::all())
        if (c != world) ui = c;
    ASSERT_NE(ui, nullptr);
    // A counter at the top of the deck, a popup's dim that swallows taps, the popup's board in the middle and a
    // toast drawn after it.
    GameObject* counter = CreateUIObject("Counter", &root->transform(), {0.5f, 1}, {0, -100}, {400, 120});
    UIImage* counterImg = AddImage(counter, Sprite(), Color::Red());
    counterImg->raycastTarget = true;
    GameObject* popup = CreateStretched("Popup", &root->transform());
    GameObject* dim = CreateStretched("Dim", &popup->transform());
    UIImage* dimImg = AddImage(dim, Sprite(), Color{0, 0, 0, 0.5f});
    dimImg->raycastTarget = true;
    GameObject* board = CreateUIObject("Board", &popup->transform(), {0.5f, 0.5f}, {0, 0}, {600, 600});
    UIImage* boardImg = AddImage(board, Sprite(), Color(0, 1, 0));
    GameObject* toast = CreateUIObject("Toast", &root->transform(), {0.5f, 0}, {0, 160}, {400, 120});
    UIImage* toastImg = AddImage(toast, Sprite(), Color(0, 0, 1));
    const int counterY = 40, boardY = 240, toastY = 425;  // output rows of each, 270 × 480

    world->holdFrame = true;
    ui->holdFrame = true;
    ui->liveFrom = board;
    engine.StepFixed();
    Image img = device->ReadPixels();
    EXPECT_TRUE(Near(PixelAt(img, 135, counterY), Color(0.5f, 0, 0)));
    EXPECT_TRUE(render.stats().heldCaptured);

    // Changed while held: the counter under the dim keeps its look, the board and the toast show theirs.
    counterImg->color = Color(1, 1, 1);
    boardImg->color = Color(1, 1, 0);
    toastImg->color = Color(1, 0, 1);
    engine.StepFixed();
    img = device->ReadPixels();
    EXPECT_FALSE(render.stats().heldCaptured);
    EXPECT_TRUE(Near(PixelAt(img, 135, counterY), Color(0.5f, 0, 0)));
    EXPECT_TRUE(Near(PixelAt(img, 135, boardY), Color(1, 1, 0)));
    EXPECT_TRUE(Near(PixelAt(img, 135, toastY), Color(1, 0, 1)));
    const auto& hits = canvas->raycastList();
    EXPECT_NE(std::find(hits.begin(), hits.end(), dimImg), hits.end()) << "the held dim still swallows taps";
    EXPECT_NE(std::find(hits.begin(), hits.end(), counterImg), hits.end());

    // A label that appears under the dim is drawn into the picture a frame later; one that changes (a counter) is
    // drawn again at once; setting the same text is not a change, and a label drawn live (the toast's) changing
    // leaves the picture alone.
    Text* label = AddText(counter, "0", 40, Color::White());
    Text* live = AddText(toast, "a", 40, Color::White());
    engine.StepFixed();
    engine.StepFixed();
    EXPECT_TRUE(render.stats().heldCaptured) << "the new label is in the picture";
    engine.StepFixed();
    EXPECT_FALSE(render.stats().heldCaptured);
    label->SetText("12");
    engine.StepFixed();
    EXPECT_TRUE(render.stats().heldCaptured);
    label->SetText("12");
    live->SetText("b");
    engine.StepFixed();
    EXPECT_FALSE(render.stats().heldCaptured);
    label->gameObject()->SetActive(false);  // gone from under the dim: a frame later, gone from the picture
    engine.StepFixed();
    engine.StepFixed();
    EXPECT_TRUE(render.stats().heldCaptured);
    label->gameObject()->SetActive(true);

    // Another marker (a popup over it) makes a new picture; none draws it all live again.
    ui->liveFrom = toast;
    engine.StepFixed();
    EXPECT_TRUE(render.stats().heldCaptured);
    ui->holdFrame = false;
    ui->liveFrom.Reset();
    world->holdFrame = false;
    engine.StepFixed();
    img = device->ReadPixels();
    EXPECT_TRUE(Near(PixelAt(img, 135, counterY), Color(0.5f, 0.5f, 0.5f)));
    EXPECT_EQ(render.stats().heldCameras, 0);
}

// Under an opaque board the held picture need not be copied: leaving a hole there changes no pixel of the frame.
TEST(CanvasSplit, AHoleUnderAnOpaqueBoardChangesNoPixel) {
    Engine engine;
    auto device = RenderDevice::CreateHeadless(270, 480);
    RenderSystem render(engine, *device);
    auto* world = GameObject::Create("Main Camera")->AddComponent<Camera>();
    world->backgroundColor = Color(0.2f, 0.4f, 0.6f);
    GameObject* root = CreateUIRoot();
    Camera* ui = nullptr;
    for (Camera* c : Camera::all())
        if (c != world) ui = c;
    ASSERT_NE(ui, nullptr);
    // A striped deck under a dim, so any strip copied to the wrong place would show.
    for (int i = 0; i < 12; ++i) {
        GameObject* stripe = CreateUIObject("Stripe", &root->transform(), {0, 0}, {40.0f + 90.0f * i, 200}, {50, 1600});
        stripe->GetComponent<RectTransform>()->pivot = {0, 0};
        AddImage(stripe, Sprite(), Color(0.1f * i, 1 - 0.08f * i, 0.5f));
    }
    AddImage(CreateStretched("Dim", &root->transform()), Sprite(), Color{0, 0, 0, 0.5f});
    GameObject* board = CreateUIObject("Board", &root->transform(), {0.5f, 0.5f}, {0, 0}, {600, 600});
    AddImage(board, Sprite(), Color(0.8f, 0.5f, 0.2f));
    world->holdFrame = true;
    ui->holdFrame = true;
    ui->liveFrom = board;
    engine.StepFixed(2);
    const Image whole = device->ReadPixels();
    const double wholeCovered = render.stats().coveredPixels;
    ui->heldHole = {61, 167, 147, 145};  // inside the board's 150 × 150 pixels, not on the picture's pixel grid
    engine.StepFixed();
    const Image holed = device->ReadPixels();
    EXPECT_LT(render.stats().coveredPixels, wholeCovered - 100 * 100);
    int worst = 0;
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x)
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(whole.At(x, y)[c] - holed.At(x, y)[c]));
    EXPECT_LE(worst, 1);
}

}  // namespace
