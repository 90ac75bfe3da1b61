#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/TextureCache.h"

namespace kl::test {
namespace {

// quad.svg has four quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
const Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kWhite{1, 1, 1}, kBlack{0, 0, 0};

struct QuadrantCase {
    const char* name;
    float rotation;
    bool yaw;  // mirror through the transform (yaw 180)
    bool flipX, flipY;
    Vec2 scale;
    Color topLeft, topRight, bottomLeft, bottomRight;
};

class QuadrantTest : public RenderFixture, public ::testing::WithParamInterface<QuadrantCase> {};

TEST_P(QuadrantTest, PictureLandsWhereTheTransformPutsIt) {
    const QuadrantCase& c = GetParam();
    auto* r = AddSprite("quad.svg", {0, 0, 0});
    r->transform().SetRotationZ(c.rotation);
    r->transform().SetLocalScale({c.scale.x, c.scale.y, 1});
    if (c.yaw) r->transform().SetLocalYaw(180);
    r->flipX = c.flipX;
    r->flipY = c.flipY;
    Image img = Frame();
    EXPECT_TRUE(Near(At(img, *camera, {-1, 1}), c.topLeft)) << "top-left";
    EXPECT_TRUE(Near(At(img, *camera, {1, 1}), c.topRight)) << "top-right";
    EXPECT_TRUE(Near(At(img, *camera, {-1, -1}), c.bottomLeft)) << "bottom-left";
    EXPECT_TRUE(Near(At(img, *camera, {1, -1}), c.bottomRight)) << "bottom-right";
    EXPECT_TRUE(Near(At(img, *camera, {0, 3 * std::max(c.scale.x, c.scale.y)}), kBlack)) << "outside";
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, QuadrantTest,
    ::testing::Values(QuadrantCase{"Upright", 0, false, false, false, {1, 1}, kRed, kGreen, kBlue, kWhite},
                      // Counter-clockwise quarter turn: the top-right quadrant moves to the top-left.
                      QuadrantCase{"Rotated90", 90, false, false, false, {1, 1}, kGreen, kWhite, kRed, kBlue},
                      QuadrantCase{"Rotated180", 180, false, false, false, {1, 1}, kWhite, kBlue, kGreen, kRed},
                      QuadrantCase{"FlipX", 0, false, true, false, {1, 1}, kGreen, kRed, kWhite, kBlue},
                      QuadrantCase{"FlipY", 0, false, false, true, {1, 1}, kBlue, kWhite, kRed, kGreen},
                      QuadrantCase{"Yaw180", 0, true, false, false, {1, 1}, kGreen, kRed, kWhite, kBlue},
                      QuadrantCase{"YawAndFlipCancel", 0, true, true, false, {1, 1}, kRed, kGreen, kBlue, kWhite},
                      QuadrantCase{"NegativeScaleX", 0, false, false, false, {-1, 1}, kGreen, kRed, kWhite, kBlue},
                      QuadrantCase{"Stretched", 0, false, false, false, {1.5f, 0.6f}, kRed, kGreen, kBlue, kWhite},
                      QuadrantCase{"RotatedMirrored", 90, true, false, false, {1, 1}, kWhite, kGreen, kBlue, kRed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderFixture, ASpriteDrawnByOneDeviceDrawsAgainOnTheNextDeviceAfterTheFirstIsGone) {
    // A screenshot at two sizes: the sprite's texture memo of the first device must not be taken for the second's.
    AddSprite("quad.svg", {0, 0, 0});
    EXPECT_TRUE(Near(At(Frame(), *camera, {-1, 1}), kRed));
    system.reset();
    device = RenderDevice::CreateHeadless(kWidth, kHeight);
    ASSERT_NE(device, nullptr);
    device->clearColor = Color::Black();
    system = std::make_unique<RenderSystem>(engine, *device);
    EXPECT_TRUE(Near(At(Frame(), *camera, {-1, 1}), kRed));
    EXPECT_TRUE(Near(At(Frame(), *camera, {1, -1}), kWhite));
}

TEST_F(RenderFixture, ShearedParentsDrawThroughTexturedTriangles) {
    // A rotated child under a non-uniformly scaled parent is sheared; it must still cover its corners.
    auto* parent = GameObject::Create("Parent");
    parent->transform().SetLocalScale({2, 0.5f, 1});
    auto* r = AddSprite("quad.svg", {0, 0, 0}, {2, 2});
    r->transform().SetParent(&parent->transform(), false);
    r->transform().SetLocalRotationZ(45);
    Image img = Frame();
    // Local (+0.5, +0.5) of the picture (white... top-right is green) maps to world (2·(0.5cos45−0.5sin45), ...).
    Vec2 topRight = parent->transform().localToWorld().Apply(Affine2::TRS({}, 45, {1, 1}).Apply({0.5f, 0.5f}));
    Vec2 bottomLeft = parent->transform().localToWorld().Apply(Affine2::TRS({}, 45, {1, 1}).Apply({-0.5f, -0.5f}));
    EXPECT_TRUE(Near(At(img, *camera, topRight), kGreen));
    EXPECT_TRUE(Near(At(img, *camera, bottomLeft), kBlue));
}

TEST_F(RenderFixture, TintAlphaAndMaterialColourMultiply) {
    auto* tinted = AddSprite("quad.svg", {-3, 5, 0});
    tinted->color = Color(1, 0.5f, 0.5f, 1);
    auto* faded = AddSprite("quad.svg", {3, 5, 0});
    faded->color = Color(1, 1, 1, 0.5f);
    auto* matTinted = AddSprite("quad.svg", {0, -5, 0});
    matTinted->material().SetColor("_Color", Color(0, 1, 1, 1));
    Image img = Frame();
    EXPECT_TRUE(Near(At(img, *camera, {-2, 4}), Color(1, 0.5f, 0.5f)));    // white quadrant × tint
    EXPECT_TRUE(Near(At(img, *camera, {-4, 6}), Color(1, 0, 0)));          // red stays red
    EXPECT_TRUE(Near(At(img, *camera, {4, 4}), Color(0.5f, 0.5f, 0.5f)));  // half white over black
    EXPECT_TRUE(Near(At(img, *camera, {1, -6}), Color(0, 1, 1)));          // white × cyan
    EXPECT_TRUE(Near(At(img, *camera, {-1, -4}), kBlack));                 // red × cyan
}

TEST_F(RenderFixture, GrayScaleBlendsTowardTheGreyVariant) {
    auto* full = AddSprite("quad.svg", {-3, 0, 0});
    full->material().SetFloat("_GrayScale", 1);
    auto* half = AddSprite("quad.svg", {3, 0, 0});
    half->material().SetFloat("_GrayScale", 0.5f);
    Image img = Frame();
    float redLuma = 0.299f;
    EXPECT_TRUE(Near(At(img, *camera, {-4, 1}), Color(redLuma, redLuma, redLuma)));
    EXPECT_TRUE(Near(At(img, *camera, {-2, -1}), kWhite));
    EXPECT_TRUE(Near(At(img, *camera, {2, 1}), Color(Lerp(1, redLuma, 0.5f), redLuma / 2, redLuma / 2)));
    EXPECT_EQ(device->textures().textureCount(), 2u);  // the colour and grey textures, shared by both sprites
}

TEST_F(RenderFixture, GridRevealShowsCellsInReadingOrder) {
    auto* r = AddSprite("quad.svg", {0, 0, 0});
    auto& m = r->material();
    m.effect = MaterialEffect::GridReveal;
    m.SetFloat("_GridX", 2);
    m.SetFloat("_GridY", 2);
    struct Step {
        float progress;
        bool tl, tr, bl, br;
    };
    // 0.74 of 4 cells is 2.96: only whole cells show.
    for (Step s : {Step{0, false, false, false, false}, Step{0.25f, true, false, false, false},
                   Step{0.74f, true, true, false, false}, Step{0.75f, true, true, true, false},
                   Step{1, true, true, true, true}}) {
        m.SetFloat("_Progress", s.progress);
        Image img = Frame();
        SCOPED_TRACE(s.progress);
        EXPECT_TRUE(Near(At(img, *camera, {-1, 1}), s.tl ? kRed : kBlack));
        EXPECT_TRUE(Near(At(img, *camera, {1, 1}), s.tr ? kGreen : kBlack));
        EXPECT_TRUE(Near(At(img, *camera, {-1, -1}), s.bl ? kBlue : kBlack));
        EXPECT_TRUE(Near(At(img, *camera, {1, -1}), s.br ? kWhite : kBlack));
    }
}

TEST_F(RenderFixture, TextureOffsetScrollsAndWrapsThePicture) {
    auto* r = AddSprite("quad.svg", {0, 0, 0});
    struct Case {
        Vec2 offset;
        Color tl, tr, bl, br;  // colours at the centres of the quad's quadrants
    };
    // Half a picture to the right shows the right half on the left; half up (v up) brings the bottom row up;
    // whole turns wrap back to the picture itself.
    for (Case c : {Case{{0.5f, 0}, kGreen, kRed, kWhite, kBlue}, Case{{0, 0.5f}, kBlue, kWhite, kRed, kGreen},
                   Case{{-1.5f, 2.5f}, kWhite, kBlue, kGreen, kRed}, Case{{3, -2}, kRed, kGreen, kBlue, kWhite}}) {
        r->material().mainTextureOffset = c.offset;
        Image img = Frame();
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
        EXPECT_TRUE(Near(At(img, *camera, {-1, 1}), c.tl));
        EXPECT_TRUE(Near(At(img, *camera, {1, 1}), c.tr));
        EXPECT_TRUE(Near(At(img, *camera, {-1, -1}), c.bl));
        EXPECT_TRUE(Near(At(img, *camera, {1, -1}), c.br));
    }
    // A quarter shift splits the quad: the left quarter column shows the green picture's left edge moving in.
    r->material().mainTextureOffset = {0.25f, 0};
    Image img = Frame();
    EXPECT_TRUE(Near(At(img, *camera, {-1.5f, 1}), kRed));   // picture u 0.375
    EXPECT_TRUE(Near(At(img, *camera, {0.5f, 1}), kGreen));  // picture u 0.875
    EXPECT_TRUE(Near(At(img, *camera, {1.75f, 1}), kRed));   // wrapped: picture u 0.125
}

TEST_F(RenderFixture, DarknessCoversItsQuadExceptASoftHoleThatFollowsTheCentre) {
    camera->backgroundColor = kWhite;
    auto* go = GameObject::Create("Darkness");
    auto* dark = go->AddComponent<SpriteRenderer>();
    dark->size = {40, 40};  // larger than the view, centred on the camera
    auto& m = dark->material();
    m.effect = MaterialEffect::Darkness;
    m.SetColor("_DarkColor", kBlack);
    m.SetColor("_Color", Color(1, 1, 1, 0.9f));
    m.SetFloat("_Radius", 0.1f);  // 4 world units
    m.SetFloat("_Softness", 0.5f);
    // The hole at world (2, -4): centre = offset / 40 + 0.5.
    m.SetFloat("_CenterX", 2.0f / 40 + 0.5f);
    m.SetFloat("_CenterY", -4.0f / 40 + 0.5f);
    Image img = Frame();
    EXPECT_TRUE(Near(At(img, *camera, {2, -4}), kWhite));                          // lit centre
    EXPECT_TRUE(Near(At(img, *camera, {2, -4 + 4.5f}), Color(0.1f, 0.1f, 0.1f)));  // beyond the radius
    EXPECT_TRUE(Near(At(img, *camera, {-5, 9}), Color(0.1f, 0.1f, 0.1f)));         // far corner
    Color rim = At(img, *camera, {2 + 3, -4});                                     // inside the soft rim
    EXPECT_GT(rim.r, 0.15f);
    EXPECT_LT(rim.r, 0.95f);

    // Alpha 0 switches the darkness off.
    m.SetColor("_Color", Color(1, 1, 1, 0));
    img = Frame();
    EXPECT_TRUE(Near(At(img, *camera, {-5, 9}), kWhite));
}

TEST_F(RenderFixture, DarknessHoleAtTheEdgeLeavesNoUncoveredBand) {
    camera->backgroundColor = kWhite;
    auto* go = GameObject::Create("Darkness");
    auto* dark = go->AddComponent<SpriteRenderer>();
    dark->size = {40, 40};
    auto& m = dark->material();
    m.effect = MaterialEffect::Darkness;
    m.SetColor("_DarkColor", kBlack);
    m.SetFloat("_Radius", 0.05f);
    for (float cx : {0.0f, 0.36f, 0.5f, 1.0f}) {
        m.SetFloat("_CenterX", cx);
        m.SetFloat("_CenterY", 0.5f);
        Image img = Frame();
        // Away from the hole every pixel is fully dark: count the bright ones on rows far above it.
        int bright = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < img.width; ++x) bright += img.At(x, y)[0] > 8;
        EXPECT_EQ(bright, 0) << "centre x " << cx;
    }
}

TEST_F(RenderFixture, MissingSpriteLogsItsPathOnceAndDrawsAPlaceholder) {
    std::vector<std::string> lines;
    auto previous = Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto* a = AddSprite("no_such_fish.svg", {-2, 0, 0}, {2, 2});
    AddSprite("no_such_fish.svg", {2, 0, 0}, {2, 2});
    Image img = Frame();
    Frame();
    Log::SetSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no_such_fish.svg"), std::string::npos);
    // Magenta and black checks fill the sprite's quad.
    int magenta = 0;
    Rect b;
    a->GetWorldBounds(b);
    for (float y = b.y + 0.05f; y < b.y + b.h; y += 0.1f)
        for (float x = b.x + 0.05f; x < b.x + b.w; x += 0.1f) magenta += Near(At(img, *camera, {x, y}), Color(1, 0, 1));
    EXPECT_GT(magenta, 100);
    EXPECT_LT(magenta, 300);
}

TEST_F(RenderFixture, NaturalSizeComesFromTheSourceAndPixelsPerUnit) {
    auto* r = AddSprite("fish.svg", {0, 0, 0}, {0, 0});
    EXPECT_EQ(r->DrawnSize(), Vec2(2, 1));  // 200 × 100 at 100 px per unit
    r->sprite.pixelsPerUnit = 50;
    EXPECT_EQ(r->DrawnSize(), Vec2(4, 2));
    r->sprite.rect = Rect{0, 0, 100, 50};
    EXPECT_EQ(r->DrawnSize(), Vec2(2, 1));
}

}  // namespace
// A picture many screens tall and wide (the sea's backdrops) draws the part in view, in the right place: its
// quadrants meet at its centre and its left edge stays where it is.
TEST_F(RenderFixture, APictureFarLargerThanTheScreenDrawsItsVisiblePartInPlace) {
    auto* r = AddSprite("quad.svg", {0, 0, 0}, {400, 400});
    Image img = Frame();
    EXPECT_TRUE(Near(At(img, *camera, {-1, 1}), kRed));
    EXPECT_TRUE(Near(At(img, *camera, {1, 1}), kGreen));
    EXPECT_TRUE(Near(At(img, *camera, {-1, -1}), kBlue));
    EXPECT_TRUE(Near(At(img, *camera, {1, -1}), kWhite));

    r->transform().SetPosition({195, 0, 0});  // its left edge at x = -5, inside the view
    img = Frame();
    EXPECT_TRUE(Near(At(img, *camera, {-5.3f, 3}), kBlack)) << "drawn left of its edge";
    EXPECT_TRUE(Near(At(img, *camera, {-4.7f, 3}), kRed)) << "its edge moved right";
    EXPECT_TRUE(Near(At(img, *camera, {-4.7f, -3}), kBlue));

    r->transform().SetPosition({0, 300, 0});  // wholly above the view
    img = Frame();
    EXPECT_TRUE(Near(At(img, *camera, {0, 0}), kBlack));
}

}  // namespace kl::test

namespace kl::test {

// Templates often give only a width: the height follows the picture, in the bounds and in the drawing.
TEST_F(RenderFixture, ASizeWithOneSideKeepsThePicturesAspectRatio) {
    Vec2 natural = device->textures().NaturalSize(Sprite(RenderData("fish.svg")).sourceId());
    ASSERT_GT(natural.x, 0);
    auto* wide = AddSprite("fish.svg", {0, 4, 0}, {6, 0});
    auto* tall = AddSprite("quad.svg", {0, -4, 0}, {0, 3});
    EXPECT_NEAR(wide->DrawnSize().y, 6 * natural.y / natural.x, 1e-3f);
    EXPECT_NEAR(tall->DrawnSize().x, 3.0f, 1e-3f);  // the quad is square
    Image img = Frame();
    EXPECT_FALSE(Near(At(img, *camera, {0, 4}), Color::Black())) << "the width-only sprite was not drawn";
    EXPECT_FALSE(Near(At(img, *camera, {0, -4}), Color::Black())) << "the height-only sprite was not drawn";
}

}  // namespace kl::test
