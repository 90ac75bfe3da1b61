/*
 * Builds one fixed scene, advances the engine through thirty fixed steps while moving the trail,
 * and reads the finished pixels back from the device. One test compares them with a stored PNG
 * within a tolerance, or rewrites that PNG when an environment variable asks for it. The other
 * renders the scene twice from scratch and demands identical files. Both go through the fixture's
 * RenderScene, which adds a fresh set of objects on each call, so the old ones must be destroyed
 * before it is called again.
 */
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TrailRenderer.h"

namespace kl::test {
namespace {

// A small scene with every kind of drawing: rotated, mirrored, tinted and grey sprites, a tilemap of scales
// with per-cell colours and turns, a fishing line, a trail and the darkness with its lamp hole on the hook.
void BuildScene() {
    auto sprite = [](const char* name, Vec3 pos, float rot, Vec3 scale) {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition(pos);
        go->transform().SetRotationZ(rot);
        go->transform().SetLocalScale(scale);
        return go->AddComponent<SpriteRenderer>(Sprite(RenderData("fish.svg")));
    };
    sprite("plain", {-2.5f, 6.5f, 0}, 0, {1.4f, 1.4f, 1});
    sprite("rotated", {2.5f, 6.5f, 0}, 30, {1.2f, 1.2f, 1});
    // Turned 180 degrees about the vertical axis instead of using a flip flag, so the transform's
    // own mirroring gets drawn; flipY is covered by the tinted sprite.
    auto* mirrored = sprite("mirrored", {-2.5f, 3, 0}, -15, {1.2f, 1.2f, 1});
    mirrored->transform().SetLocalYaw(180);
    auto* tinted = sprite("tinted", {2.5f, 3, 0}, 0, {1, 1, 1});
    tinted->color = Color(0.5f, 1, 0.6f, 0.8f);
    tinted->flipY = true;
    auto* grey = sprite("grey", {0, 0.5f, 0}, 0, {1.6f, 0.9f, 1});
    grey->material().SetFloat("_GrayScale", 1);
    grey->sortingOrder = 1;

    auto* mapGo = GameObject::Create("scales");
    mapGo->transform().SetPosition({-3, -6, 0});
    mapGo->transform().SetRotationZ(10);
    auto* map = mapGo->AddComponent<Tilemap>();
    map->cellSize = {0.6f, 0.6f};
    // All 24 cells share this one tile; only their colour and matrix differ.
    auto tile = std::make_shared<Tile>(Sprite(RenderData("scale.svg"), 80));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            map->SetTile({x, y}, tile);
            // Channels stay within 0 to 1 over the grid: the last cell (5, 3) gets red 0.5 and
            // green 0.95.
            map->SetColor({x, y}, Color(1 - 0.1f * x, 0.8f + 0.05f * y, 1, 1));
            // Gives each cell a repeatable turn between -60 and 59 degrees: cell (5, 3) has 185 +
            // 33 = 218, which leaves 98 after the modulo and so turns 38 degrees.
            map->SetTransformMatrix({x, y}, Affine2::TRS({}, (x * 37 + y * 11) % 120 - 60.0f, {1, 1}));
        }
    // Has to follow the loop, which would otherwise overwrite this cell's colour.
    map->SetColor({2, 1}, Color::Red());

    auto* lineGo = GameObject::Create("line");
    auto* line = lineGo->AddComponent<LineRenderer>();
    line->SetPositions({{4.5f, 9.5f, 0}, {4, 2, 0}, {3.2f, -3, 0}, {3.5f, -6.5f, 0}});
    line->startWidth = 0.08f;
    line->endWidth = 0.2f;
    line->startColor = Color(1, 1, 1, 1);
    line->endColor = Color(1, 0.85f, 0.3f, 0.6f);
    line->sortingOrder = 2;

    auto* trailGo = GameObject::Create("trail");
    trailGo->transform().SetPosition({-4, -1, 0});
    auto* trail = trailGo->AddComponent<TrailRenderer>();
    trail->time = 1;
    trail->startWidth = 0.4f;
    trail->startColor = Color(0.6f, 0.9f, 1, 0.9f);
    trail->endColor = Color(0.6f, 0.9f, 1, 0);

    auto* darkGo = GameObject::Create("darkness");
    auto* dark = darkGo->AddComponent<SpriteRenderer>();
    dark->size = {40, 40};
    dark->sortingLayer = 1;
    auto& m = dark->material();
    m.effect = MaterialEffect::Darkness;
    m.SetColor("_Color", Color(1, 1, 1, 0.6f));
    m.SetFloat("_Radius", 0.12f);
    // The hole's centre is a fraction of the 40-unit quad, with 0.5 as its middle: x 3.5 becomes
    // 0.5875 and y -5 becomes 0.375, beside the lower end of the line.
    m.SetFloat("_CenterX", 3.5f / 40 + 0.5f);
    m.SetFloat("_CenterY", -5.0f / 40 + 0.5f);
}

class GoldenSceneTest : public RenderFixture {
protected:
    // Renders the scene after half a second of the trail swimming in a curve.
    Image RenderScene() {
        camera->backgroundColor = Color::Hex(0x0E6E80);
        BuildScene();
        // The trail is moved before each step so that the step sees the new position; x runs from
        // -4.5 to -1.6, as t ends at 29/30.
        for (int i = 0; i < 30; ++i) {
            float t = i / 30.0f;
            for (auto* r : Renderable::all())
                if (r->gameObject()->name == "trail")
                    r->transform().SetPosition({-4.5f + 3 * t, -1.5f + std::sin(t * 6) * 1.2f, 0});
            engine.StepFixed();
        }
        return device->ReadPixels();
    }
};

std::string GoldenPath() { return std::string(KELPLINE_SOURCE_DIR) + "/tests/engine/render/golden/scene_software.png"; }

TEST_F(GoldenSceneTest, MatchesTheGoldenScreenshot) {
    Image img = RenderScene();
    // Saved before any comparison, so a failing run leaves its picture in the build directory to
    // look at.
    std::string actual = std::string(KELPLINE_BINARY_DIR) + "/render_scene_actual.png";
    ASSERT_TRUE(SaveImagePng(img, actual));
    const char* update = std::getenv("KELPLINE_UPDATE_GOLDENS");
    // Only the exact value "1" overwrites the golden in the source tree. The test then reports
    // itself skipped, since nothing was compared.
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(SaveImagePng(img, GoldenPath()));
        GTEST_SKIP() << "golden refreshed: " << GoldenPath();
    }
    Image golden = LoadImagePng(GoldenPath());
    // Both sizes must match before the loop below, which uses offsets from one image to index the
    // other.
    ASSERT_EQ(golden.width, img.width) << "no golden at " << GoldenPath() << " (KELPLINE_UPDATE_GOLDENS=1 makes it)";
    ASSERT_EQ(golden.height, img.height);
    // Edges may move by a shade between library builds: allow small channel differences on a few pixels.
    constexpr int kChannelTolerance = 12;
    constexpr double kMaxDifferingFraction = 0.005;
    size_t differing = 0;
    // Steps over RGBA pixels and ignores alpha. A difference of 12 passes and 13 counts, and the
    // break keeps a pixel with several differing channels from counting more than once.
    for (size_t i = 0; i < img.rgba.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(img.rgba[i + c] - golden.rgba[i + c]) > kChannelTolerance) {
                ++differing;
                break;
            }
    double fraction = static_cast<double>(differing) / (img.width * img.height);
    EXPECT_LE(fraction, kMaxDifferingFraction) << differing << " pixels differ; see " << actual;
}

TEST_F(GoldenSceneTest, ScreenshotsAreByteIdenticalAcrossRuns) {
    std::string first = std::string(KELPLINE_BINARY_DIR) + "/render_scene_run1.png";
    std::string second = std::string(KELPLINE_BINARY_DIR) + "/render_scene_run2.png";
    RenderScene();
    ASSERT_TRUE(device->SavePng(first));
    // A second run from scratch: new engine objects, new device and texture cache.
    TearDown();
    // Without this the second BuildScene would add its objects to those of the first run. The
    // SetUp that follows also pairs with the TearDown the test framework calls at the end.
    engine.scenes().DestroyAll();
    SetUp();
    RenderScene();
    ASSERT_TRUE(device->SavePng(second));
    auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    std::string a = bytes(first), b = bytes(second);
    // A file that cannot be opened reads as an empty string, and two empty strings would compare
    // equal.
    ASSERT_GT(a.size(), 1000u);
    EXPECT_TRUE(a == b);
}

}  // namespace
}  // namespace kl::test
