// Small pictures share atlas pages: where they go, when a page may be written, and what comes back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TextureCache.h"

namespace kl::test {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A w × h picture whose pixel (x, y) is 0xFF000000 | seed << 16 | y << 8 | x: every pixel tells where it came from.
Surface Picture(int w, int h, uint32_t seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] =
                0xFF000000u | (seed << 16) | (static_cast<uint32_t>(y) << 8) | static_cast<uint32_t>(x);
    return Surface(s);
}

bool Overlap(const AtlasRegion& a, const AtlasRegion& b) {
    // With the one-pixel border each keeps around it.
    return a.page == b.page && a.x - 1 < b.x + b.width + 1 && b.x - 1 < a.x + a.width + 1 &&
           a.y - 1 < b.y + b.height + 1 && b.y - 1 < a.y + a.height + 1;
}

class TextureAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = RenderDevice::CreateHeadless(64, 64);
        ASSERT_NE(device, nullptr);
        atlas = std::make_unique<TextureAtlas>(device->renderer());
    }
    // The page's pixels of a region and its border, as drawn 1:1 to the output.
    std::vector<uint32_t> Read(const AtlasRegion& r) {
        SDL_Renderer* renderer = device->renderer();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(r.page, SDL_BLENDMODE_NONE);
        SDL_Rect src{r.x - 1, r.y - 1, r.width + 2, r.height + 2}, dst{0, 0, r.width + 2, r.height + 2};
        SDL_RenderCopy(renderer, r.page, &src, &dst);
        std::vector<uint32_t> px(static_cast<size_t>(dst.w * dst.h));
        SDL_RenderReadPixels(renderer, &dst, SDL_PIXELFORMAT_ARGB8888, px.data(), dst.w * 4);
        return px;
    }
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<TextureAtlas> atlas;
};

TEST_F(TextureAtlasTest, PicturesArePackedApartWithTheirEdgesRepeatedAroundThem) {
    std::vector<AtlasRegion> placed;
    const int sizes[][2] = {{20, 10}, {7, 30}, {1, 1}, {40, 40}, {20, 10}, {300, 9}, {64, 256}, {1022, 3}};
    for (uint32_t i = 0; i < std::size(sizes); ++i) {
        Surface s = Picture(sizes[i][0], sizes[i][1], i + 1);
        AtlasRegion r = atlas->Add(s.get());
        ASSERT_TRUE(r) << i;
        EXPECT_EQ(r.width, sizes[i][0]);
        EXPECT_EQ(r.height, sizes[i][1]);
        EXPECT_GE(r.x, 1);
        EXPECT_LE(r.x + r.width + 1, TextureAtlas::kPageSide);
        for (const AtlasRegion& other : placed) EXPECT_FALSE(Overlap(r, other)) << i;
        placed.push_back(r);
    }
    EXPECT_EQ(atlas->pageCount(), 1u);
    // The 20 × 10 picture: itself inside, its edge pixels once more around it.
    const std::vector<uint32_t> px = Read(placed[0]);
    const int w = 22;
    auto at = [&](int x, int y) { return px[static_cast<size_t>(y * w + x)] & 0x00FFFFFFu; };
    EXPECT_EQ(at(1, 1), 0x010000u);
    EXPECT_EQ(at(20, 10), 0x010913u);
    EXPECT_EQ(at(0, 0), at(1, 1)) << "corner";
    EXPECT_EQ(at(21, 5), at(20, 5)) << "right edge";
    EXPECT_EQ(at(7, 11), at(7, 10)) << "bottom edge";
}

TEST_F(TextureAtlasTest, TooLargeOrWrongFormatPicturesStayOut) {
    Surface wide = Picture(TextureAtlas::kMaxWidth + 1, 4, 1);
    Surface tall = Picture(4, TextureAtlas::kMaxHeight + 1, 2);
    EXPECT_FALSE(atlas->Add(wide.get()));
    EXPECT_FALSE(atlas->Add(tall.get()));
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24);
    EXPECT_FALSE(atlas->Add(rgb));
    SDL_FreeSurface(rgb);
    EXPECT_FALSE(atlas->Add(nullptr));
    EXPECT_EQ(atlas->pageCount(), 0u);
}

// Writing a page the GPU still reads would stall the frame: a page drawn from takes nothing until the frame is
// presented, and no page is added meanwhile; a picture made then moves in at the start of the next frame.
TEST_F(TextureAtlasTest, APageDrawnFromIsNotWrittenUntilTheFrameIsPresented) {
    Surface first = Picture(16, 16, 1);
    AtlasRegion a = atlas->Add(first.get());
    ASSERT_TRUE(a);
    atlas->NoteDrawn(a.page);
    Surface second = Picture(16, 16, 2);
    EXPECT_FALSE(atlas->Add(second.get()));
    EXPECT_EQ(atlas->pageCount(), 1u);

    AtlasRegion later;
    atlas->AddLater(Picture(16, 16, 3).release(), [&](const AtlasRegion& r) {
        later = r;
        return true;
    });
    atlas->BeginFrame();  // not presented yet: still in use, the picture waits no longer and stays out
    EXPECT_FALSE(later);
    EXPECT_EQ(atlas->waiting(), 0u);

    atlas->AddLater(Picture(16, 16, 3).release(), [&](const AtlasRegion& r) {
        later = r;
        return true;
    });
    atlas->Presented();
    atlas->BeginFrame();
    ASSERT_TRUE(later);
    EXPECT_EQ(later.page, a.page);
    EXPECT_FALSE(Overlap(later, a));
    EXPECT_EQ(Read(later)[1 + 18 * 1] & 0x00FFFFFFu, 0x030000u);
}

TEST_F(TextureAtlasTest, OnceAFrameStartsDrawingNoPageIsWrittenUntilItIsPresented) {
    Surface s = Picture(40, 30, 1);
    ASSERT_TRUE(atlas->Add(s.get()));
    atlas->DrawingStarted();  // the first camera's draws are on their way to the GPU
    EXPECT_FALSE(atlas->Add(s.get())) << "even a page nothing drew from this frame";
    atlas->Presented();
    EXPECT_TRUE(atlas->Add(s.get()));
}

TEST_F(TextureAtlasTest, SpaceGivenBackIsUsedAgainAndUnwantedPlacementsReturnTheirs) {
    Surface s = Picture(100, 50, 1);
    AtlasRegion a = atlas->Add(s.get());
    AtlasRegion b = atlas->Add(s.get());
    const size_t used = atlas->usedPixels();
    atlas->Remove(a);
    EXPECT_LT(atlas->usedPixels(), used);
    AtlasRegion c = atlas->Add(s.get());
    EXPECT_EQ(c.x, a.x);
    EXPECT_EQ(c.y, a.y);
    EXPECT_FALSE(Overlap(c, b));

    const size_t before = atlas->usedPixels();
    atlas->AddLater(Picture(100, 50, 2).release(), [](const AtlasRegion&) { return false; });
    atlas->BeginFrame();
    EXPECT_EQ(atlas->usedPixels(), before) << "a picture released meanwhile keeps no space";

    // A region of another atlas, or one given back twice, changes nothing.
    TextureAtlas other(device->renderer());
    AtlasRegion foreign = other.Add(s.get());
    atlas->Remove(foreign);
    EXPECT_EQ(atlas->usedPixels(), before);
}

TEST_F(TextureAtlasTest, PagesAreAddedAsTheyFillUpToTheLimit) {
    // Pictures of the largest size, a pixel of border around each: a page holds 7 rows of 2; the limit then says no.
    Surface s = Picture(TextureAtlas::kMaxWidth, TextureAtlas::kMaxHeight, 1);
    int added = 0;
    while (atlas->Add(s.get())) ++added;
    EXPECT_EQ(atlas->pageCount(), static_cast<size_t>(TextureAtlas::kMaxPages));
    EXPECT_EQ(added, TextureAtlas::kMaxPages * 14);
    const uint64_t generation = atlas->generation();
    atlas->Clear();
    EXPECT_EQ(atlas->pageCount(), 0u);
    EXPECT_NE(atlas->generation(), generation);
}

// A live game adds no page in a frame (making one stalls it): the picture keeps a texture of its own, and a
// waiting one stays where it is, until the game lets the atlas grow again (behind its loading cover).
TEST_F(RenderFixture, NoPageIsAddedWhileTheGameDrawsLiveUnlessAllowed) {
    TextureCache& cache = device->textures();
    cache.useAtlas = true;
    cache.spreadRasters = true;
    cache.addPagesWhileLive = false;
    const uint32_t fish = Sprite::InternPath(RenderData("fish.svg"));
    const TextureEntry& live = cache.Get(fish, 0.5f);
    EXPECT_FALSE(live.inAtlas);
    EXPECT_EQ(cache.atlas().pageCount(), 0u);
    cache.BeginFrame();
    EXPECT_FALSE(live.inAtlas) << "no page to move into";
    EXPECT_EQ(cache.atlas().pageCount(), 0u);

    cache.addPagesWhileLive = true;  // the loading cover is up
    const uint32_t scale = Sprite::InternPath(RenderData("scale.svg"));
    EXPECT_TRUE(cache.Get(scale, 0.5f).inAtlas);
    EXPECT_EQ(cache.atlas().pageCount(), 1u);
    cache.spreadRasters = false;
}

// The cache puts small pictures in a page and keeps large and opaque ones in their own; a picture made while the
// page is in use gets its own texture and moves into the page at the next frame, under the same entry.
TEST_F(RenderFixture, TheCachePacksSmallPicturesAndMovesLateOnesIn) {
    TextureCache& cache = device->textures();
    cache.useAtlas = true;
    const uint32_t fish = Sprite::InternPath(RenderData("fish.svg"));
    const uint32_t scale = Sprite::InternPath(RenderData("scale.svg"));
    const TextureEntry& small = cache.Get(fish, 0.5f);
    ASSERT_TRUE(small.inAtlas);
    EXPECT_EQ(small.textureWidth, TextureAtlas::kPageSide);
    const TextureEntry& large = cache.Get(fish, 8.0f);  // 1600 × 800
    EXPECT_FALSE(large.inAtlas);
    EXPECT_EQ(large.textureWidth, large.width);

    cache.atlas().NoteDrawn(small.texture);
    const TextureEntry& late = cache.Get(scale, 0.5f);
    EXPECT_FALSE(late.inAtlas) << "the page is drawn from this frame";
    EXPECT_EQ(cache.atlas().waiting(), 1u);
    cache.atlas().Presented();
    cache.BeginFrame();
    EXPECT_TRUE(late.inAtlas);
    EXPECT_EQ(late.texture, small.texture);

    cache.ReleaseSource(scale);
    const size_t used = cache.atlas().usedPixels();
    cache.ReleaseSource(fish);
    EXPECT_LT(cache.atlas().usedPixels(), used);
}

}  // namespace
}  // namespace kl::test
