#include <algorithm>
#include <vector>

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

}  // namespace
}  // namespace kl::test
