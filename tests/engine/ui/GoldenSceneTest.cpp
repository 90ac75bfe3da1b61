// One small scene drawn by the software renderer and compared with a stored picture: world sprites rotated and
// tinted, a grey-scale sprite, the darkness with its lamp hole, a nine-sliced panel with rich text in English
// and Chinese (bold, colour, size, inline sprite) and a filled bar. Run with KELPLINE_UPDATE_GOLDENS=1 to store
// a new picture after an intended change, then look at it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIBuild.h"

using namespace kl;

namespace {
// Holds both the source pictures of the scene and the stored result, under the source tree, so an
// update rewrites the file kept there.
const std::string kGoldenDir = std::string(KELPLINE_SOURCE_DIR) + "/tests/engine/ui/golden/";

Sprite Fixture(const char* name) { return Sprite(kGoldenDir + name, 100.0f); }

// The name labels only the GameObject; the picture is the same fish each time. The renderer is
// returned so that the caller can go on to change its material.
SpriteRenderer* AddSprite(const char* name, Vec2 at, float degrees, Color tint) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetLocalPosition({at.x, at.y, 0});
    go->transform().SetLocalRotationZ(degrees);
    auto* r = go->AddComponent<SpriteRenderer>(Fixture("fish.svg"));
    r->color = tint;
    return r;
}

// Builds everything from constants, with no random or time-based input, so that two runs give
// comparable pictures. Any change to a position, colour or text here calls for a new stored
// picture.
void BuildScene() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = Color::Hex(0x2EC4D6);

    AddSprite("plain", {-3, 6}, 30, Color::White());
    AddSprite("blue", {2.5f, 5.5f}, -45, Color::Hex(0x70B0FF));
    AddSprite("grey", {0, 2.5f}, 0, Color::White())->material().SetFloat("_GrayScale", 1);

    // The deep: a fish lit only inside the lamp's circle.
    AddSprite("deep", {1, -6}, 10, Color::Hex(0x90FFC0));
    GameObject* dark = GameObject::Create("darkness");
    dark->transform().SetLocalPosition({0, -6, 0});
    auto* d = dark->AddComponent<SpriteRenderer>();
    d->size = {11.25f, 6};
    // Draws the darkness over the fish, which keeps the default order.
    d->sortingOrder = 10;
    Material& m = d->material();
    m.effect = MaterialEffect::Darkness;
    m.SetColor("_Color", Color{1, 1, 1, 0.92f});
    m.SetFloat("_Radius", 0.22f);
    // Read as a share of the 11.25 width, whose left edge is at -5.625, 0.58 puts the hole at x =
    // 0.9, close to the fish at x = 1. Move one and the other has to follow.
    m.SetFloat("_CenterX", 0.58f);
    m.SetFloat("_CenterY", 0.5f);

    GameObject* canvas = CreateUIRoot();
    GameObject* panel = CreateUIObject("panel", &canvas->transform(), {0.5f, 0.5f}, {0, -60}, {900, 360});
    UIImage* p = AddImage(panel, Fixture("panel.svg"));
    p->type = UIImage::Type::Sliced;
    // Taken by reference so that the loop writes into the image's own border.
    for (float& b : p->border) b = 36;
    p->borderScale = 1.5f;

    GameObject* en = CreateUIObject("english", &panel->transform(), {0.5f, 1}, {0, -70}, {780, 110});
    // The inner colour covers only "x3"; closing it returns to the outer dark colour for "for
    // 120". The sprite tag refers to entry 0 of the atlas, which is filled right after, before the
    // first frame is drawn.
    Text* t = AddText(en, "<color=#1B2A41><b>Catch</b> <color=#0080FF>x3</color> for 120</color> <sprite index=0>", 56,
                      Color::White());
    t->spriteAtlas.push_back(Fixture("diamond.svg"));
    GameObject* zh = CreateUIObject("chinese", &panel->transform(), {0.5f, 0}, {0, 70}, {780, 110});
    Text* c = AddText(zh,
                      "<color=#1B2A41>钓到</color><size=64><color=#E0301E>大鱼</color></size><color=#1B2A41>了</color> "
                      "<sprite index=0>",
                      52, Color::White());
    c->style.chinese = true;
    c->spriteAtlas.push_back(Fixture("diamond.svg"));

    GameObject* bar = CreateUIObject("bar back", &canvas->transform(), {0.5f, 1}, {0, -120}, {800, 70});
    AddImage(bar, Sprite(), Color::Hex(0x1B2A41));
    // The insets of 8 on every side leave 784 × 54 of the 800 × 70 bar, so a dark rim stays
    // visible around the fill.
    GameObject* fill = CreateStretched("bar fill", &bar->transform(), {8, 8}, {-8, -8});
    UIImage* f = AddImage(fill, Fixture("bar.svg"), Color::Hex(0x7CD65A));
    f->type = UIImage::Type::Filled;
    f->fillAmount = 0.62f;
}

struct Difference {
    int differing = 0;  // pixels with some channel off by more than the tolerance
    int worst = 0;      // largest channel difference
};

// Both images must have the same size, since b is read at a's coordinates. Alpha is ignored. A
// pixel's error is its largest channel gap: (10, 20, 30) against (10, 50, 25) gives 30, which
// counts as differing at a tolerance of 24, while a gap of exactly 24 does not.
Difference Compare(const Image& a, const Image& b, int tolerance) {
    Difference d;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const uint8_t *p = a.At(x, y), *q = b.At(x, y);
            int off = 0;
            for (int ch = 0; ch < 3; ++ch) off = std::max(off, std::abs(int(p[ch]) - int(q[ch])));
            // Kept for every pixel, even those within tolerance, so it can be above 0 when
            // differing is 0.
            d.worst = std::max(d.worst, off);
            if (off > tolerance) ++d.differing;
        }
    return d;
}
}  // namespace

TEST(GoldenScene, MatchesTheStoredPictureWithinTolerance) {
    constexpr int kChannelTolerance = 24;        // anti-aliasing and font hinting wobble
    // For 540 × 960 that is 5184 of 518400 pixels.
    constexpr double kMaxDifferingShare = 0.01;  // of all pixels
    // The render system is built on the engine and the device, so it is declared last and
    // destroyed first.
    Engine engine;
    auto device = RenderDevice::CreateHeadless(540, 960);
    RenderSystem render(engine, *device);
    BuildScene();
    engine.StepFixed(2);
    Image actual = device->ReadPixels();
    const std::string golden = kGoldenDir + "scene.png";
    // Any value other than exactly "1" leaves the comparison on. An update ends as skipped, not
    // passed, because nothing was compared.
    if (const char* update = std::getenv("KELPLINE_UPDATE_GOLDENS"); update && std::string(update) == "1") {
        ASSERT_TRUE(SaveImagePng(actual, golden));
        GTEST_SKIP() << "stored " << golden;
    }
    Image expected = LoadImagePng(golden);
    // These have to be ASSERTs: going on with a different size would let Compare read outside the
    // stored picture.
    ASSERT_EQ(expected.width, actual.width) << "no stored picture at " << golden;
    ASSERT_EQ(expected.height, actual.height);
    Difference d = Compare(actual, expected, kChannelTolerance);
    double share = double(d.differing) / (actual.width * actual.height);
    if (share > kMaxDifferingShare) {
        // Goes to the build tree, so a failed run leaves the stored picture untouched and both can
        // be viewed side by side.
        std::string out = std::string(KELPLINE_BINARY_DIR) + "/golden_scene_actual.png";
        SaveImagePng(actual, out);
        ADD_FAILURE() << d.differing << " pixels differ (worst channel " << d.worst << "); this run's picture: " << out;
    }
}
