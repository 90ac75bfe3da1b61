#include <SDL.h>

#include <fstream>
#include <iterator>

#include "engine/render/RenderFixture.h"
#include "engine/render/TextureCache.h"

namespace kl::test {
namespace {

TEST(TextureBuckets, BucketsRoundUpByAtMostAQuarterOctave) {
    for (float s : {0.1f, 0.37f, 0.5f, 0.99f, 1.0f, 1.01f, 1.3f, 2.0f, 3.7f}) {
        float b = TextureCache::BucketScale(s);
        EXPECT_GE(b, s * 0.9999f) << s;
        EXPECT_LE(b, s * 1.1893f) << s;  // 2^(1/4)
    }
    EXPECT_FLOAT_EQ(TextureCache::BucketScale(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(TextureCache::BucketScale(2.0f), 2.0f);
}

TEST_F(RenderFixture, SvgIsRasterisedAtTheDrawnSizeAndSmallChangesReuseTheTexture) {
    auto* r = AddSprite("fish.svg", {0, 0, 0}, {0, 0});
    TextureCache& cache = device->textures();
    // Natural size 2 × 1 units = 48 × 24 px at 24 px per unit: scale 0.24 of the 200 × 100 source.
    Frame();
    ASSERT_EQ(cache.textureCount(), 1u);
    int rasters = cache.rasterCount();
    const TextureEntry& first = cache.Get(r->sprite.sourceId(), 0.24f);
    EXPECT_GE(first.width, 48);
    EXPECT_LE(first.width, 58);

    r->transform().SetLocalScale({1.05f, 1.05f, 1});  // a gentle pulse stays in the bucket
    Frame();
    EXPECT_EQ(cache.rasterCount(), rasters);

    r->transform().SetLocalScale({4, 4, 1});  // a large zoom gets a sharp texture
    Frame();
    EXPECT_EQ(cache.rasterCount(), rasters + 1);
    EXPECT_GE(cache.Get(r->sprite.sourceId(), 0.96f).width, 192);

    r->transform().SetLocalScale({1, 1, 1});  // back to the first size: the cached texture again
    Frame();
    EXPECT_EQ(cache.rasterCount(), rasters + 1);

    r->transform().SetLocalScale({0.86f, 0.86f, 1});  // just under the first bucket's range: still no new texture
    Frame();
    EXPECT_EQ(cache.rasterCount(), rasters + 1);
}

// With rasters spread (the windowed game), a picture whose size keeps changing is drawn with the texture it has
// and gets its own size only once that size has held for a few frames; a first size, a preload and a prepared
// screen are made at once.
TEST_F(RenderFixture, SpreadRastersWaitForASizeToHoldBeforeMakingIt) {
    auto* r = AddSprite("fish.svg", {0, 0, 0}, {0, 0});
    TextureCache& cache = device->textures();
    cache.spreadRasters = true;
    Frame();
    ASSERT_EQ(cache.textureCount(), 1u) << "a picture with no texture yet is rasterised at once";
    const int rasters = cache.rasterCount();

    // A zoom that passes through sizes for a frame each, as a popup growing in does: nothing new is made.
    for (float s : {1.6f, 2.2f, 3.0f}) {
        r->transform().SetLocalScale({s, s, 1});
        Frame();
    }
    EXPECT_EQ(cache.rasterCount(), rasters);
    // It comes to rest: the size it rests at is made once it has held for kSteadyFrames frames, on another thread,
    // and drawn from the frame after it is ready; the stand-in is drawn meanwhile.
    r->transform().SetLocalScale({4, 4, 1});
    for (uint64_t i = 1; i < TextureCache::kSteadyFrames; ++i) Frame();
    EXPECT_EQ(cache.backgroundRasters(), 0u);
    Frame();
    EXPECT_EQ(cache.backgroundRasters(), 1u);
    EXPECT_EQ(cache.rasterCount(), rasters) << "not in the frame";
    for (int i = 0; i < 400 && cache.rasterCount() == rasters; ++i) {
        SDL_Delay(5);
        Frame();
    }
    EXPECT_EQ(cache.rasterCount(), rasters + 1);
    EXPECT_EQ(cache.backgroundRasters(), 0u);
    EXPECT_GE(cache.Get(r->sprite.sourceId(), 0.96f).width, 192);
    Frame();
    EXPECT_EQ(cache.rasterCount(), rasters + 1);

    // A picture released while its new size is being made is not brought back by it.
    r->transform().SetLocalScale({2, 2, 1});
    for (uint64_t i = 0; i < TextureCache::kSteadyFrames; ++i) Frame();
    EXPECT_EQ(cache.backgroundRasters(), 1u);
    r->gameObject()->SetActive(false);
    cache.ReleaseSource(r->sprite.sourceId());
    EXPECT_EQ(cache.backgroundRasters(), 0u);
    Frame();
    EXPECT_EQ(cache.textureCount(), 0u);
    r->gameObject()->SetActive(true);
    r->transform().SetLocalScale({4, 4, 1});
    Frame();
    const int afterRelease = cache.rasterCount();

    // Made ahead of time: a preload and a prepared screen never wait.
    cache.Preload(RenderData("fish.svg"), 20, 0);
    EXPECT_EQ(cache.rasterCount(), afterRelease + 1);
    {
        TextureCache::Immediate now(cache);
        cache.Get(r->sprite.sourceId(), 2.0f);
    }
    EXPECT_EQ(cache.rasterCount(), afterRelease + 2);
    EXPECT_TRUE(cache.spreadRasters) << "the setting comes back after a prepared screen";
}

// A released source loses its textures (and only its own); drawing it again rasterises it afresh.
TEST_F(RenderFixture, AReleasedSourceIsFreedAndLoadsAgainWhenDrawn) {
    auto* fish = AddSprite("fish.svg", {0, 0, 0}, {0, 0});
    auto* other = AddSprite("fish.svg", {3, 0, 0}, {4, 2});
    other->sprite = Sprite(RenderData("quad.svg"));
    TextureCache& cache = device->textures();
    Frame();
    const size_t both = cache.textureCount();
    const uint64_t generation = cache.generation();
    int rasters = cache.rasterCount();
    fish->gameObject()->SetActive(false);
    cache.ReleaseSource(fish->sprite.sourceId());
    EXPECT_EQ(cache.textureCount(), both - 1);
    EXPECT_NE(cache.generation(), generation);
    Frame();
    EXPECT_EQ(cache.rasterCount(), rasters);  // the other picture kept its texture
    fish->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(cache.rasterCount(), rasters + 1);
    EXPECT_EQ(cache.textureCount(), both);
}

TEST_F(RenderFixture, PreloadRasterisesAheadSoTheFrameDoesNot) {
    TextureCache& cache = device->textures();
    cache.Preload(RenderData("fish.svg"), 96, 48, true);
    int rasters = cache.rasterCount();
    EXPECT_EQ(rasters, 2);                               // colour and grey
    auto* r = AddSprite("fish.svg", {0, 0, 0}, {4, 2});  // 96 × 48 px on screen
    r->material().SetFloat("_GrayScale", 0.5f);
    Frame();
    EXPECT_EQ(cache.rasterCount(), rasters);
}

TEST_F(RenderFixture, HugeDrawsAreCappedAtTheLargestTexture) {
    TextureCache& cache = device->textures();
    uint32_t id = Sprite::InternPath(RenderData("fish.svg"));
    const TextureEntry& e = cache.Get(id, 1000.0f);
    EXPECT_LE(e.width, TextureCache::kMaxTextureSide);
    EXPECT_GT(e.width, TextureCache::kMaxTextureSide / 2);
}

TEST_F(RenderFixture, ACappedBackdropKeepsOneTextureThroughEveryZoom) {
    // 40 units wide at 24 px per unit would be a 960-pixel texture of the 200-pixel picture; capped at 2, it is 400.
    auto* r = AddSprite("fish.svg", {0, 0, 0}, {40, 0});
    r->maxRasterScale = 2.0f;
    TextureCache& cache = device->textures();
    cache.Preload(Sprite::PathOf(r->sprite.sourceId()), 400, 0);  // ahead, as a screen does under its cover
    const int rasters = cache.rasterCount();
    for (float size : {10.0f, 6.0f, 3.0f, 1.5f}) {  // zooming in: each step would be a larger texture
        camera->orthographicSize = size;
        Frame();
    }
    EXPECT_EQ(cache.rasterCount(), rasters) << "a zoom rasterised the capped backdrop again";
    EXPECT_EQ(cache.Get(r->sprite.sourceId(), 2.0f).width, 400);

    r->maxRasterScale = 0;  // uncapped, the same zoom asks for a sharper texture
    Frame();
    EXPECT_GT(cache.rasterCount(), rasters);
}

TEST_F(RenderFixture, PngSourcesLoadAtTheirOwnSize) {
    // Make a PNG from a frame of the quad picture, then draw it as a sprite.
    AddSprite("quad.svg", {0, 0, 0}, {2, 2});
    std::string png = std::string(KELPLINE_BINARY_DIR) + "/render_quad_source.png";
    Image frame = Frame();
    ASSERT_TRUE(SaveImagePng(frame, png));
    TextureCache& cache = device->textures();
    uint32_t id = Sprite::InternPath(png);
    EXPECT_EQ(cache.NaturalSize(id), Vec2(kWidth, kHeight));
    const TextureEntry& a = cache.Get(id, 0.25f);
    const TextureEntry& b = cache.Get(id, 3.0f);
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.width, kWidth);
    EXPECT_FALSE(a.placeholder);
}

TEST_F(RenderFixture, SourceReaderServesBundledPicturesBeforeFiles) {
    std::ifstream in(RenderData("quad.svg"), std::ios::binary);
    std::vector<uint8_t> svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> asked;
    TextureCache::SetSourceReader([&](const std::string& path, std::vector<uint8_t>& bytes, bool& isSvg) {
        asked.push_back(path);
        if (path != "bundle/quad") return false;
        bytes = svg;
        isSvg = true;
        return true;
    });
    auto* go = GameObject::Create("bundled");
    go->AddComponent<SpriteRenderer>(Sprite("bundle/quad"))->size = {4, 4};
    AddSprite("fish.svg", {0, 6, 0}, {2, 1});  // not in the bundle: read from its file
    Image img = Frame();
    TextureCache::SetSourceReader(nullptr);
    EXPECT_TRUE(Near(At(img, *camera, {-1, 1}), Color(1, 0, 0)));
    EXPECT_FALSE(device->textures().IsMissing(Sprite::InternPath(RenderData("fish.svg"))));
    EXPECT_EQ(asked.size(), 2u);
}

}  // namespace

// A backdrop with no transparent pixel is drawn without blending while unfaded; faded, it still blends.
TEST_F(RenderFixture, AnOpaquePictureReplacesWhatIsUnderItAndStillFades) {
    auto* quad = AddSprite("quad.svg", {0, 0, 0}, {4, 4});  // four solid squares: red top-left
    auto* fish = AddSprite("fish.svg", {6, 0, 0}, {2, 2});  // transparent around the fish
    Image shot = Frame();
    TextureCache& cache = device->textures();
    const TextureEntry& quadTexture = cache.Get(quad->sprite.sourceId(), 24 * 4 / 100.0f);
    EXPECT_TRUE(quadTexture.opaque);
    EXPECT_TRUE(cache.IsOpaque(quadTexture.texture));
    EXPECT_FALSE(cache.Get(fish->sprite.sourceId(), 24 * 2 / 100.0f).opaque);
    EXPECT_TRUE(Near(At(shot, *camera, {-1, 1}), Color::Hex(0xFF0000)));

    quad->color.a = 0.5f;
    shot = Frame();
    EXPECT_TRUE(Near(At(shot, *camera, {-1, 1}), {0.5f, 0, 0, 1})) << "half faded over black";
}

// A window never rasterises a picture it has never drawn in the frame that first wants it: the picture is made on
// a thread of its own, once whatever sizes are asked for meanwhile, nothing is drawn of it until the frame after it
// is ready, and a held picture that missed it is drawn again then. A texture of any larger size stands in for a
// small one at once; a prepared screen still gets every picture in its frame.
TEST_F(RenderFixture, APictureNeverDrawnIsMadeOffTheFrameAndShownWhenReady) {
    TextureCache& cache = device->textures();
    cache.spreadRasters = true;
    cache.deferFirstRasters = true;
    cache.addPagesWhileLive = false;  // live, not behind the loading cover
    camera->holdFrame = true;
    auto* r = AddSprite("quad.svg", {0, 0, 0}, {4, 4});
    const uint32_t id = r->sprite.sourceId();
    const Vec2 redQuarter{-1, 1};  // the picture's top-left quarter is red

    const int rasters = cache.rasterCount();
    Image img = Frame();
    EXPECT_EQ(cache.rasterCount(), rasters) << "not in the frame";
    EXPECT_EQ(cache.backgroundRasters(), 1u);
    EXPECT_TRUE(Near(At(img, *camera, redQuarter), Color::Black())) << "nothing drawn while it is being made";
    EXPECT_EQ(system->heldFrame().captures(), 1);
    for (float s : {1.5f, 2.0f, 0.5f}) {  // other sizes meanwhile: still the one raster
        r->transform().SetLocalScale({s, s, 1});
        cache.Get(id, s * 0.96f);
        EXPECT_EQ(cache.backgroundRasters(), 1u) << s;
    }
    r->transform().SetLocalScale({1, 1, 1});
    for (int i = 0; i < 400 && cache.rasterCount() == rasters; ++i) {
        SDL_Delay(5);
        img = Frame();
    }
    ASSERT_EQ(cache.rasterCount(), rasters + 1);
    img = Frame();
    EXPECT_TRUE(Near(At(img, *camera, redQuarter), Color::Red())) << "the held picture is drawn again with it";
    const int captures = system->heldFrame().captures();
    EXPECT_GE(captures, 2);
    Frame();
    EXPECT_EQ(system->heldFrame().captures(), captures) << "and then held as it is";
    camera->holdFrame = false;

    // Far smaller than the texture it has: drawn from it, with no wait and no new raster.
    r->transform().SetLocalScale({0.05f, 0.05f, 1});
    const uint64_t pending = cache.pendingDraws();
    Frame();
    EXPECT_EQ(cache.rasterCount(), rasters + 1);
    EXPECT_EQ(cache.pendingDraws(), pending);

    // A screen prepared ahead rasterises what it shows at once, and so does a draw behind the loading cover.
    const uint32_t fish = Sprite::InternPath(RenderData("fish.svg"));
    {
        TextureCache::Immediate now(cache);
        EXPECT_FALSE(cache.Get(fish, 0.5f).pending);
    }
    EXPECT_EQ(cache.rasterCount(), rasters + 2);
    cache.addPagesWhileLive = true;
    EXPECT_FALSE(cache.Get(Sprite::InternPath(RenderData("scale.svg")), 0.5f).pending);
    EXPECT_EQ(cache.rasterCount(), rasters + 3);
    cache.spreadRasters = false;
    cache.deferFirstRasters = false;
}

// A picture prepared in the background for a draw expected soon: the draw that comes before it is ready waits for
// it instead of rasterising the same picture again, exactly at its size without spreading and as the stand-in of a
// nearby size with it; one that is never drawn is dropped with its source.
TEST_F(RenderFixture, APictureRasterisedInTheBackgroundIsWhatTheNextDrawUses) {
    TextureCache& cache = device->textures();
    const uint32_t id = Sprite::InternPath(RenderData("fish.svg"));
    const float prepared = 96 / cache.NaturalSize(id).x;
    struct Case {
        bool spread;
        float drawnScale;  // of the prepared one
    };
    for (Case c : {Case{false, 1}, Case{true, 1}, Case{true, 1.5f}}) {
        SCOPED_TRACE(testing::Message() << (c.spread ? "spreading, " : "exact sizes, ") << c.drawnScale);
        cache.Clear();
        cache.spreadRasters = c.spread;
        const int before = cache.rasterCount();
        cache.PreloadInBackground(RenderData("fish.svg"), 96, 0);
        cache.PreloadInBackground(RenderData("fish.svg"), 96, 0);
        EXPECT_EQ(cache.backgroundRasters(), 1u) << "asked twice, made once";
        // Drawn at once, before any frame could take the picture in.
        const TextureEntry& e = cache.Get(id, prepared * c.drawnScale);
        EXPECT_EQ(cache.backgroundRasters(), 0u);
        EXPECT_EQ(cache.rasterCount(), before + 1) << "the draw took the picture made in the background";
        EXPECT_EQ(e.width, cache.Get(id, prepared).width);
        EXPECT_EQ(cache.textureCount(), 1u);
    }
    cache.spreadRasters = false;
    cache.PreloadInBackground(RenderData("fish.svg"), 200, 0);
    cache.ReleaseSource(id);
    EXPECT_EQ(cache.backgroundRasters(), 0u);
    Frame();
    EXPECT_EQ(cache.textureCount(), 0u);
}

// A picture is not decoded on the frame only to learn whether it decodes: the raster made of it, in the
// background (a creature about to be scraped) or for the draw, is that check. Only asking whether it is missing,
// before anything made it, decodes a small copy, once.
TEST_F(RenderFixture, APictureIsCheckedByTheRasterMadeOfIt) {
    TextureCache& cache = device->textures();
    const uint32_t prepared = Sprite::InternPath(RenderData("scale.svg"));
    const uint32_t drawn = Sprite::InternPath(RenderData("fish.svg"));
    const uint32_t asked = Sprite::InternPath(RenderData("quad.svg"));
    const int checks = cache.decodeChecks();
    cache.PreloadInBackground(RenderData("scale.svg"), 96, 0);
    EXPECT_EQ(cache.backgroundRasters(), 1u);
    EXPECT_FALSE(cache.IsMissing(prepared));
    EXPECT_GT(cache.NaturalSize(prepared).x, 0);
    EXPECT_EQ(cache.decodeChecks(), checks) << "nothing decoded on this thread while the raster is being made";
    const int before = cache.rasterCount();
    for (int i = 0; i < 200 && cache.backgroundRasters() > 0; ++i) {
        SDL_Delay(1);
        Frame();
    }
    EXPECT_EQ(cache.backgroundRasters(), 0u);
    EXPECT_EQ(cache.rasterCount(), before + 1);
    EXPECT_FALSE(cache.Get(prepared, 96 / cache.NaturalSize(prepared).x).placeholder);
    EXPECT_FALSE(cache.IsMissing(prepared));

    EXPECT_FALSE(cache.Get(drawn, 0.5f).placeholder);
    EXPECT_FALSE(cache.IsMissing(drawn));
    EXPECT_EQ(cache.decodeChecks(), checks) << "the rasters were the checks";

    EXPECT_FALSE(cache.IsMissing(asked));
    EXPECT_FALSE(cache.IsMissing(asked));
    EXPECT_FALSE(cache.Get(asked, 0.5f).placeholder);
    EXPECT_EQ(cache.decodeChecks(), checks + 1);
}

}  // namespace kl::test
