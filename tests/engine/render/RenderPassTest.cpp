#include <algorithm>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Renderable.h"

namespace kl::test {
namespace {

// A renderable that only records that it was drawn.
class Probe : public Renderable {
public:
    Rect bounds{-0.5f, -0.5f, 1, 1};
    bool hasBounds = true;
    int draws = 0;
    void Draw(RenderContext&) override { ++draws; }
    bool GetWorldBounds(Rect& out) const override {
        out = {transform().position().x + bounds.x, transform().position().y + bounds.y, bounds.w, bounds.h};
        return hasBounds;
    }
};

// A square of one colour at its object's position, one world unit wide: what the held picture shows can be read
// back by its colour.
class Block : public Renderable {
public:
    Color color = Color::Red();
    int draws = 0;
    void Draw(RenderContext& ctx) override {
        ++draws;
        Vec2 c = ctx.WorldToPixel(transform().position().xy());
        float half = 0.5f * ctx.pixelsPerUnit();
        ctx.FillRectPixels({c.x - half, c.y - half, 2 * half, 2 * half}, color);
    }
    bool GetWorldBounds(Rect& out) const override {
        out = {transform().position().x - 0.5f, transform().position().y - 0.5f, 1, 1};
        return true;
    }
};

class RenderPassTest : public RenderFixture {
protected:
    Probe* AddProbe(const char* name, Vec3 pos, int layer = 0, int order = 0) {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition(pos);
        auto* p = go->AddComponent<Probe>();
        p->sortingLayer = layer;
        p->sortingOrder = order;
        return p;
    }
    std::vector<std::string> DrawOrder() {
        std::vector<std::string> names;
        for (Renderable* r : system->lastDrawList()) names.push_back(r->gameObject()->name);
        return names;
    }
};

TEST_F(RenderPassTest, SortsByLayerThenOrderThenFartherZThenCreation) {
    AddProbe("front-z", {0, 0, -2}, 0, 1);
    AddProbe("back-z", {0, 0, 3}, 0, 1);
    AddProbe("ui", {0, 0, 0}, 5, -100);
    AddProbe("low-order", {0, 0, -50}, 0, -1);
    AddProbe("tie-first", {1, 0, 0}, 0, 2);
    AddProbe("tie-second", {-1, 0, 0}, 0, 2);
    AddProbe("back-layer", {0, 0, 0}, -1, 99);
    engine.StepFixed();
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"back-layer", "low-order", "back-z", "front-z", "tie-first",
                                                     "tie-second", "ui"}));
    // The order is the same on the next frame (no drift from an unstable sort).
    engine.StepFixed();
    EXPECT_EQ(DrawOrder().front(), "back-layer");
    EXPECT_EQ(DrawOrder()[4], "tie-first");
}

TEST_F(RenderPassTest, CullsByBoundsLayerMaskActivityAndEnabledState) {
    // The view is 11.25 × 20 around the origin.
    auto* inside = AddProbe("inside", {0, 0, 0});
    auto* edge = AddProbe("edge", {6.0f, 0, 0});  // bounds reach x = 5.5, the view ends at 5.625
    auto* outside = AddProbe("outside", {7.0f, 0, 0});
    auto* above = AddProbe("above", {0, 11, 0});
    auto* overlay = AddProbe("overlay", {500, 500, 0});
    overlay->hasBounds = false;  // screen-space: never culled
    auto* masked = AddProbe("masked", {0, 0, 0});
    masked->gameObject()->layer = 5;
    camera->cullingMask = ~(1u << 5);
    auto* disabled = AddProbe("disabled", {0, 0, 0});
    disabled->SetEnabled(false);
    auto* hidden = AddProbe("hidden", {0, 0, 0});
    hidden->gameObject()->SetActive(false);

    engine.StepFixed();
    EXPECT_EQ(inside->draws, 1);
    EXPECT_EQ(edge->draws, 1);
    EXPECT_EQ(outside->draws, 0);
    EXPECT_EQ(above->draws, 0);
    EXPECT_EQ(overlay->draws, 1);
    EXPECT_EQ(masked->draws, 0);
    EXPECT_EQ(disabled->draws, 0);
    EXPECT_EQ(hidden->draws, 0);
    EXPECT_EQ(system->stats().culled, 2);

    // Moving the camera brings the culled one into view.
    camera->transform().SetPosition({7, 0, -10});
    engine.StepFixed();
    EXPECT_EQ(outside->draws, 1);
    EXPECT_EQ(inside->draws, 1);
}

TEST_F(RenderPassTest, RotatedSpriteIsCulledByItsRotatedBoundsNotItsCentre) {
    // A long thin sprite whose centre is off screen but which reaches into view once turned 90°.
    auto* r = AddSprite("quad.svg", {0, 12.5f, 0}, {0.5f, 6});
    engine.StepFixed();
    EXPECT_EQ(system->stats().culled, 0);  // upright it spans y 9.5..15.5, touching the view's top (10)
    r->transform().SetRotationZ(90);       // now it spans y 12.25..12.75
    engine.StepFixed();
    EXPECT_EQ(system->stats().culled, 1);
}

TEST_F(RenderPassTest, CamerasDrawInDepthOrderIntoTheirViewports) {
    auto* overlayGo = GameObject::Create("Overlay Camera");
    overlayGo->transform().SetPosition({100, 0, -10});
    auto* overlay = overlayGo->AddComponent<Camera>();
    overlay->depth = 1;
    overlay->viewport = {0, 0, 0.5f, 0.5f};  // bottom-left quarter
    overlay->backgroundColor = Color::Red();
    camera->backgroundColor = Color(0, 0, 1);
    Image img = Frame();
    EXPECT_EQ(system->stats().cameras, 2);
    auto px = [&](int x, int y) {
        const uint8_t* p = img.At(x, y);
        return Color(p[0] / 255.f, p[1] / 255.f, p[2] / 255.f);
    };
    EXPECT_TRUE(Near(px(10, kHeight - 10), Color::Red()));   // bottom-left: the later camera on top
    EXPECT_TRUE(Near(px(kWidth - 10, 10), Color(0, 0, 1)));  // top-right: the main camera only
    EXPECT_TRUE(Near(px(kWidth / 2 + 2, kHeight - 10), Color(0, 0, 1)));
}

TEST_F(RenderPassTest, ACameraUnderOneThatClearsTheWholeOutputIsNotDrawn) {
    auto* under = AddProbe("under", {0, 0, 0});
    auto* topGo = GameObject::Create("Top Camera");
    topGo->transform().SetPosition({0, 0, -10});
    auto* top = topGo->AddComponent<Camera>();
    top->depth = 1;
    top->cullingMask = 0;
    struct Case {
        const char* what;
        CameraClear clear;
        Rect viewport;
        bool post;
        bool underDrawn;
    };
    const Case cases[] = {
        {"clears the whole output", CameraClear::SolidColor, {0, 0, 1, 1}, false, false},
        {"clears part of it", CameraClear::SolidColor, {0, 0, 0.5f, 1}, false, true},
        {"clears nothing", CameraClear::Nothing, {0, 0, 1, 1}, false, true},
        {"draws through a pass", CameraClear::SolidColor, {0, 0, 1, 1}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        top->clearFlags = c.clear;
        top->viewport = c.viewport;
        top->postProcess = c.post ? std::make_shared<Material>() : nullptr;
        under->draws = 0;
        Frame();
        EXPECT_EQ(under->draws, c.underDrawn ? 1 : 0);
        EXPECT_EQ(system->stats().hiddenCameras, c.underDrawn ? 0 : 1);
    }
}

TEST_F(RenderPassTest, AHeldCameraIsDrawnOnceAndItsPictureShownUntilItIsReleased) {
    // The world camera holds; a camera over it (clearing nothing, as the UI's does) stays live.
    auto* world = GameObject::Create("world")->AddComponent<Block>();
    world->transform().SetPosition({-3, 0, 0});
    camera->cullingMask = ~(1u << 5);
    auto* uiCamGo = GameObject::Create("UI Camera");
    uiCamGo->transform().SetPosition({0, 0, -10});
    auto* uiCam = uiCamGo->AddComponent<Camera>();
    uiCam->depth = 1;
    uiCam->clearFlags = CameraClear::Nothing;
    uiCam->cullingMask = 1u << 5;
    auto* ui = GameObject::Create("ui")->AddComponent<Block>();
    ui->gameObject()->layer = 5;
    ui->color = Color(0, 1, 0);
    ui->transform().SetPosition({0, 5, 0});

    camera->holdFrame = true;
    Image img = Frame();
    EXPECT_TRUE(system->stats().heldCaptured);
    EXPECT_TRUE(Near(At(img, *camera, {-3, 0}), Color::Red()));
    EXPECT_TRUE(Near(At(img, *camera, {0, 5}), Color(0, 1, 0)));

    // Moved while held: the world still shows where it was and is not drawn; the live camera shows the move.
    world->transform().SetPosition({3, 0, 0});
    ui->transform().SetPosition({0, -5, 0});
    img = Frame();
    img = Frame();
    EXPECT_EQ(world->draws, 1);
    EXPECT_EQ(ui->draws, 3);
    EXPECT_FALSE(system->stats().heldCaptured);
    EXPECT_EQ(system->stats().heldCameras, 1);
    EXPECT_TRUE(Near(At(img, *camera, {-3, 0}), Color::Red()));
    EXPECT_TRUE(Near(At(img, *camera, {3, 0}), Color::Black()));
    EXPECT_TRUE(Near(At(img, *camera, {0, -5}), Color(0, 1, 0)));
    EXPECT_TRUE(Near(At(img, *camera, {0, 5}), Color::Black()));

    // Released: drawn live again, where it is now.
    camera->holdFrame = false;
    img = Frame();
    EXPECT_EQ(world->draws, 2);
    EXPECT_TRUE(Near(At(img, *camera, {3, 0}), Color::Red()));
    EXPECT_TRUE(Near(At(img, *camera, {-3, 0}), Color::Black()));

    // Held again later: a new picture, not the one of the first hold.
    world->transform().SetPosition({0, 0, 0});
    camera->holdFrame = true;
    img = Frame();
    EXPECT_EQ(system->heldFrame().captures(), 2);
    EXPECT_TRUE(Near(At(img, *camera, {0, 0}), Color::Red()));
    EXPECT_TRUE(Near(At(img, *camera, {3, 0}), Color::Black()));

    // Another camera joining the held ones makes the picture again; one that is drawn after a live camera, or
    // draws through a pass, stays live.
    auto* secondGo = GameObject::Create("Second World Camera");
    secondGo->transform().SetPosition({0, 0, -10});
    auto* second = secondGo->AddComponent<Camera>();
    second->clearFlags = CameraClear::Nothing;
    second->cullingMask = 0;
    second->holdFrame = true;
    Frame();
    EXPECT_EQ(system->heldFrame().captures(), 3);
    EXPECT_EQ(system->stats().heldCameras, 2);
    second->depth = 2;
    Frame();
    EXPECT_EQ(system->stats().heldCameras, 1);
    camera->postProcess = std::make_shared<Material>();
    Frame();
    EXPECT_EQ(system->stats().heldCameras, 0);
    EXPECT_EQ(world->draws, 6);
}

}  // namespace
}  // namespace kl::test
