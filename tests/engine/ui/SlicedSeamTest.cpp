// A nine-sliced panel at a scale that puts its slice borders between output pixels: its pieces still meet, with no
// line of background between them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"

using namespace kl;

TEST(SlicedSeam, PiecesOfASlicedPanelMeetAtEveryScale) {
    // A solid panel picture, so any background showing inside the panel is a seam.
    const auto file =
        std::filesystem::temp_directory_path() / ("kelpline_solid_" + std::to_string(::getpid()) + ".svg");
    std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                        << R"(<rect width="100" height="100" fill="#FF0000"/></svg>)";
    for (auto [w, h] : {std::pair{720, 1280}, std::pair{900, 1200}, std::pair{1080, 2340}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Engine engine;
        auto device = RenderDevice::CreateHeadless(w, h);
        RenderSystem render(engine, *device);
        GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = Color::Black();
        GameObject* canvas = CreateUIRoot();
        GameObject* panel =
            CreateUIObject("panel", &canvas->transform(), {0.5f, 0.5f}, {17.3f, 9.9f}, {533.3f, 211.7f});
        UIImage* image = AddImage(panel, Sprite(file.string()));
        image->type = UIImage::Type::Sliced;
        for (float& b : image->border) b = 31.3f;
        image->borderScale = 1.37f;
        engine.StepFixed(2);

        Image frame = device->ReadPixels();
        // The panel's pixel rectangle, found from the frame itself; then every pixel inside it must be paint.
        int x0 = w, x1 = -1, y0 = h, y1 = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (frame.At(x, y)[0] > 128)
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        ASSERT_LT(x0, x1) << "the panel did not draw";
        int gaps = 0;
        for (int y = y0 + 1; y < y1; ++y)
            for (int x = x0 + 1; x < x1; ++x) gaps += frame.At(x, y)[0] < 128 ? 1 : 0;
        EXPECT_EQ(gaps, 0) << "background shows between the pieces";
    }
    std::filesystem::remove(file);
}

// A wide panel stretches its middle: the picture is still rasterised once, at the size its corners are drawn at,
// not at the many times larger size the stretched middle would ask for.
TEST(SlicedSeam, AStretchedPanelIsRasterisedAtItsCornersSize) {
    const auto file =
        std::filesystem::temp_directory_path() / ("kelpline_wide_" + std::to_string(::getpid()) + ".svg");
    std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                        << R"(<rect width="100" height="100" fill="#FF0000"/></svg>)";
    Engine engine;
    auto device = RenderDevice::CreateHeadless(1080, 1920);
    RenderSystem render(engine, *device);
    GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = Color::Black();
    GameObject* canvas = CreateUIRoot();
    GameObject* panel = CreateUIObject("panel", &canvas->transform(), {0.5f, 0.5f}, {0, 0}, {1000, 1400});
    UIImage* image = AddImage(panel, Sprite(file.string()));
    image->type = UIImage::Type::Sliced;
    for (float& b : image->border) b = 40;
    TextureCache& cache = device->textures();
    const int before = cache.rasterCount();
    engine.StepFixed(2);
    EXPECT_EQ(cache.rasterCount() - before, 1) << "one texture for the nine parts";
    // The corners are drawn at about one pixel per picture pixel: that texture is there, nothing near 50x wider.
    const int again = cache.rasterCount();
    EXPECT_LE(cache.Get(image->sprite.sourceId(), 1.0f).width, 120);
    EXPECT_EQ(cache.rasterCount(), again) << "the texture drawn was not the corners' size";
    std::filesystem::remove(file);
}

// On GL a board whose face is one colour draws its stretched middle as a plain quad: the same pixels as the
// filtered texture, tinted and faded alike, with the rim still drawn from the picture. A button-sized one keeps
// its middle in the picture's draw.
TEST(SlicedSeam, APlainFaceDrawnWithoutItsTexturePaintsWhatThePictureDoes) {
    const auto file =
        std::filesystem::temp_directory_path() / ("kelpline_face_" + std::to_string(::getpid()) + ".svg");
    std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120">)"
                        << R"(<rect x="4" y="4" width="112" height="112" rx="24" fill="#C98A4B" stroke="#1B2A41")"
                        << R"( stroke-width="6"/><rect x="16" y="10" width="88" height="10" rx="5" fill="#E3AE72"/>)"
                        << "</svg>";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    struct Run {
        Image image;
        int drawCalls = 0;
    };
    auto draw = [&](bool plainFaces) {
        Engine engine;
        auto device = RenderDevice::CreateWindowed("face", 720, 1280, false, false);
        if (!device) return Run{};
        device->textures().solidMiddlesAsGeometry = plainFaces;
        device->textures().spreadRasters = false;
        RenderSystem render(engine, *device);
        render.presentOnRender = false;
        GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = Color::Hex(0x203040);
        GameObject* canvas = CreateUIRoot();
        // A plain panel, a tinted and faded one, one at a scale that puts its borders between pixels, and a small
        // one.
        struct Panel {
            Vec2 position, size;
            Color tint;
            float borderScale;
        };
        for (const Panel& p : {Panel{{-200, 400}, {500, 600}, Color::White(), 1.0f},
                               Panel{{250, 300}, {420, 500}, {0.6f, 0.9f, 1.0f, 0.7f}, 1.0f},
                               Panel{{0, -450}, {913.7f, 577.3f}, Color::White(), 1.37f},
                               Panel{{0, -50}, {200, 120}, Color::White(), 1.0f}}) {
            GameObject* go = CreateUIObject("panel", &canvas->transform(), {0.5f, 0.5f}, p.position, p.size);
            UIImage* image = AddImage(go, Sprite(file.string()), p.tint);
            image->type = UIImage::Type::Sliced;
            for (float& b : image->border) b = 36;
            image->borderScale = p.borderScale;
        }
        engine.StepFixed(2);
        return Run{device->ReadPixels(), render.context().drawCalls()};
    };
    const Run textured = draw(false);
    if (textured.image.width == 0) GTEST_SKIP() << "no GL window on this machine";
    const Run plain = draw(true);
    ASSERT_EQ(plain.image.width, textured.image.width);
    EXPECT_EQ(plain.drawCalls, textured.drawCalls + 3) << "each large panel's face is a draw of its own";
    int worst = 0;
    for (int y = 0; y < plain.image.height; ++y)
        for (int x = 0; x < plain.image.width; ++x)
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(plain.image.At(x, y)[c] - textured.image.At(x, y)[c]));
    // A software GL may filter the picture and tint it in 8-bit steps: a level of rounding either way.
    EXPECT_LE(worst, 2);
    std::filesystem::remove(file);
}
