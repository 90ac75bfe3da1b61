// A hidden part of a canvas prepared ahead: its pictures are rasterised in the next draw without a pixel on screen,
// at each size asked for, so showing it (also growing through those sizes) rasterises nothing more.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"

using namespace kl;

TEST(CanvasPrewarm, AHiddenSubtreeIsRasterisedUnseenAtEachSizeAndShowsWithoutRasterising) {
    // The process id in the name keeps test processes running at the same time from sharing a
    // file.
    const auto file = std::filesystem::temp_directory_path() / ("kelpline_warm_" + std::to_string(::getpid()) + ".svg");
    std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                        << R"(<rect width="100" height="100" fill="#FF0000"/></svg>)";
    // Locals are destroyed in reverse order, so the render system goes before the device and the
    // engine it was built with.
    Engine engine;
    auto device = RenderDevice::CreateHeadless(540, 960);
    RenderSystem render(engine, *device);
    GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = Color::Black();
    GameObject* canvas = CreateUIRoot();
    GameObject* popup = CreateStretched("Popup", &canvas->transform());
    GameObject* panel = CreateUIObject("Panel", &popup->transform(), {0.5f, 0.5f}, {0, 0}, {600, 600});
    GameObject* icon = CreateUIObject("Icon", &panel->transform(), {0.5f, 0.5f}, {0, 0}, {300, 300});
    AddImage(icon, Sprite(file.string()));
    icon->SetActive(false);  // an inactive part of the hidden popup is prepared too
    popup->SetActive(false);
    // Drawn before the baseline count is taken, so whatever the visible scene rasterises is not
    // charged to Prewarm.
    engine.StepFixed(2);
    TextureCache& cache = device->textures();
    const int before = cache.rasterCount();

    // Each size is about 1.19 times the one before (the fourth root of 2), so four steps go from
    // half size to full.
    const float sizes[] = {0.5f, 0.5946f, 0.7071f, 0.8409f, 1.0f};
    canvas->GetComponent<Canvas>()->Prewarm(popup, {std::begin(sizes), std::end(sizes)});
    // Prewarm's pictures are counted after this one step, with the popup still inactive.
    engine.StepFixed();
    EXPECT_EQ(cache.rasterCount() - before, 5) << "one picture per size";
    Image frame = device->ReadPixels();
    int red = 0;
    // The background is black and the icon pure red, so a red channel above 128 can come only from
    // the icon.
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x) red += frame.At(x, y)[0] > 128 ? 1 : 0;
    EXPECT_EQ(red, 0) << "nothing of the hidden popup reaches the screen";

    // Shown and grown from half size to full, it finds every picture ready.
    const int warmed = cache.rasterCount();
    popup->SetActive(true);
    // The icon was switched off on its own as well, so activating the popup alone would leave it
    // hidden and the check below would prove nothing.
    icon->SetActive(true);
    // The scales mostly fall between the prepared sizes, such as 0.55 between 0.5 and 0.5946, and
    // must still be served by a picture already made.
    for (float s = 0.5f; s <= 1.0f; s += 0.05f) {
        panel->transform().SetLocalScale({s, s, 1});
        engine.StepFixed();
    }
    EXPECT_EQ(cache.rasterCount(), warmed);
    std::filesystem::remove(file);
}

// An image that switches pictures (a page of a gallery, a button's other state) has the others prepared with it.
TEST(CanvasPrewarm, ThePicturesAnImageSwitchesToArePreparedWithIt) {
    const auto dir = std::filesystem::temp_directory_path();
    const std::string pid = std::to_string(::getpid());
    std::vector<std::string> files;
    for (const char* fill : {"#FF0000", "#00FF00", "#0000FF"}) {
        // Adding 1 to the pointer skips the # of the colour, so the name ends in FF0000.svg for
        // the first file.
        files.push_back((dir / ("kelpline_page_" + pid + "_" + std::string(fill + 1) + ".svg")).string());
        // The temporary stream closes at the end of the statement, so the picture is completely
        // written before a sprite loads it.
        std::ofstream(files.back()) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                                    << R"(<rect width="100" height="100" fill=")" << fill << R"("/></svg>)";
    }
    Engine engine;
    auto device = RenderDevice::CreateHeadless(540, 960);
    RenderSystem render(engine, *device);
    GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = Color::Black();
    GameObject* canvas = CreateUIRoot();
    GameObject* popup = CreateStretched("Gallery", &canvas->transform());
    GameObject* page = CreateUIObject("Page", &popup->transform(), {0.5f, 0.5f}, {0, 0}, {500, 500});
    UIImage* picture = AddImage(page, Sprite(files[0]));
    // These two are never the image's current sprite before Prewarm runs; this list is how it
    // learns of them.
    picture->alsoShows = {Sprite(files[1]), Sprite(files[2])};
    popup->SetActive(false);
    engine.StepFixed(2);
    TextureCache& cache = device->textures();
    const int before = cache.rasterCount();
    // Called without sizes, it makes one picture per sprite, hence the three counted below.
    canvas->GetComponent<Canvas>()->Prewarm(popup);
    engine.StepFixed();
    EXPECT_EQ(cache.rasterCount() - before, 3) << "the shown page and the two others";
    EXPECT_EQ(picture->sprite.sourceId(), Sprite(files[0]).sourceId()) << "the image keeps its own picture";

    const int warmed = cache.rasterCount();
    popup->SetActive(true);
    for (const std::string& file : files) {
        // A new Sprite from the same path has the same source id, as checked above, so it finds
        // the picture prepared earlier.
        picture->sprite = Sprite(file);
        engine.StepFixed();
    }
    EXPECT_EQ(cache.rasterCount(), warmed) << "turning the pages rasterised nothing";
    for (const std::string& file : files) std::filesystem::remove(file);
}
