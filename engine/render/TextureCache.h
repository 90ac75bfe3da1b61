#pragma once
// Textures of sprite sources for one renderer. SVG sources are rasterised at the pixel size they are drawn at,
// rounded up to a scale bucket (steps of 2^(1/4)) so small size changes reuse a texture (a draw just
// over a bucket edge reuses the cached texture below it when that is at most 6 % smaller, a draw just under
// one the texture of the next bucket up when that is at most 25 % larger); PNG sources load once at
// their own size. Entries are keyed by (source, bucket, grey) and live until Clear() or the cache dies.
// A missing or unreadable source logs one line with its path and yields a magenta/black checker placeholder; so
// does an SVG that declares no size or would cost too much to rasterise (SvgHeader). No texture is ever larger
// than kMaxTextureSide a side, whatever size a picture declares.
// Rasterising a large SVG takes milliseconds: Preload() during loading screens, not in the frame. With
// `spreadRasters` on (the windowed game), a picture wanted at a size it has no texture for, while it has one at
// another size, is drawn with the nearest one it has until the new size has been asked for kSteadyFrames frames
// in a row; then that size is rasterised on a thread of its own and becomes a texture at the start of the frame
// after it is ready (BeginFrame). A popup growing in over many sizes, or a zoom, then rasterises once where it
// comes to rest, and never in a frame. A texture of any larger size also stands in for a smaller one (a picture
// growing in from nothing). With `deferFirstRasters` as well, while the game draws live (`addPagesWhileLive` off:
// not behind its loading cover), a picture with no texture at any size is made on a thread too and drawn from the
// frame after it is ready: until then its entry is `pending` and draws nothing.
// Off (headless runs), every draw gets its own size at once, so screenshots are exact.
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/SolidMiddle.h"
#include "engine/render/VerticalGradient.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace kl {

// A picture's texture: a texture of its own, or its place in an atlas page (x, y in the page).
struct TextureEntry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // the picture's pixels
    float scale = 1.0f;         // texture pixels per source pixel
    bool placeholder = false;
    // Not made yet (TextureCache::deferFirstRasters): no texture, draw nothing this frame.
    bool pending = false;
    bool opaque = false;  // every pixel fully opaque: drawn unfaded, it needs no blending
    int x = 0, y = 0;     // where the picture starts in `texture`
    int textureWidth = 0, textureHeight = 0;  // the whole texture's pixels
    bool inAtlas = false;                     // `texture` is an atlas page, not the entry's own
    // An opaque top-to-bottom blend (with TextureCache::gradientsAsGeometry): its stops, so a sprite of the
    // whole picture can be drawn as vertex-coloured quads. Empty for every other picture.
    std::vector<GradientStop> gradient;
    // Where the picture is one colour around its centre (with TextureCache::solidMiddlesAsGeometry), so the
    // stretched middle of a nine-sliced panel can be drawn as a plain quad. Empty for every other picture.
    SolidMiddle solidMiddle;
    // The part of the picture (its pixels, y down) outside which every pixel is fully transparent, widened by the
    // texel a filter reads beyond it (with TextureCache::trimTransparentEdges); a sprite draws only that part.
    // Empty: the whole picture.
    Rect visible;
    void PlaceIn(const AtlasRegion& r) {
        texture = r.page;
        x = r.x;
        y = r.y;
        textureWidth = textureHeight = TextureAtlas::kPageSide;
        inAtlas = true;
    }
    // A part of the picture (its pixels) as a part of the texture, cut to the picture (a part computed through a
    // scale can reach a hair past its edge, into a neighbour's pixels in an atlas page).
    Rect InTexture(Rect part) const {
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        const float x0 = std::clamp(part.x, 0.0f, w), y0 = std::clamp(part.y, 0.0f, h);
        const float x1 = std::clamp(part.x + part.w, x0, w), y1 = std::clamp(part.y + part.h, y0, h);
        return {x0 + static_cast<float>(x), y0 + static_cast<float>(y), x1 - x0, y1 - y0};
    }
    Rect Whole() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                                 static_cast<float>(height)}; }
    // A point of the picture, 0..1 across it, as texture coordinates.
    Vec2 TextureUv(Vec2 uv) const {
        return {(static_cast<float>(x) + Clamp01(uv.x) * static_cast<float>(width)) /
                    static_cast<float>(std::max(1, textureWidth)),
                (static_cast<float>(y) + Clamp01(uv.y) * static_cast<float>(height)) /
                    static_cast<float>(std::max(1, textureHeight))};
    }
};

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The source's own size in source pixels (an SVG's width/height, a PNG's pixels); 64 × 64 for a placeholder.
    Vec2 NaturalSize(uint32_t sourceId);
    // A texture of the source drawn at `scale` output pixels per source pixel (ignored for PNG), optionally the
    // grey variant. Never nullptr while the renderer lives.
    const TextureEntry& Get(uint32_t sourceId, float scale, bool grey = false);
    // Rasterises the source so that the whole picture is pixelWidth × pixelHeight (or fits it, keeping the
    // aspect ratio) ahead of time.
    void Preload(std::string_view path, int pixelWidth, int pixelHeight, bool grey = false);
    // As Preload, but on a thread of its own, for a draw expected soon (the next model on the scraping bench): the
    // picture becomes a texture at the start of the first frame after it is ready, and a draw that finds no
    // texture of the source before then waits for it instead of rasterising the picture a second time. SVG only.
    void PreloadInBackground(std::string_view path, int pixelWidth, int pixelHeight, bool grey = false);
    bool IsMissing(uint32_t sourceId);
    // True for sources whose texture does not depend on the drawn size (PNG, missing).
    bool IsFixedSize(uint32_t sourceId);

    // Where source bytes come from before the file system: e.g. asset bundles mounted by the resources module.
    // Given a sprite path, fill bytes and say whether it is SVG (else PNG), or return false to fall back to
    // files. Set it before the first draw; pass nullptr to remove it. Shared by every cache.
    using SourceReader = std::function<bool(const std::string& path, std::vector<uint8_t>& bytes, bool& svg)>;
    static void SetSourceReader(SourceReader reader);

    // The bucketed scale a draw at `scale` uses (≥ scale, at most 2^(1/4) above it).
    static float BucketScale(float scale);
    static constexpr int kMaxTextureSide = 4096;

    static constexpr uint64_t kSteadyFrames = 4;
    bool spreadRasters = false;
    // With spreadRasters, while live: a first sight is made off the frame as well (see above). Prepared screens,
    // preloads and what is drawn behind the loading cover are made at once whatever this says.
    bool deferFirstRasters = false;
    // Draws that found their picture pending, since the cache was made: a frame held for reuse that drew one is
    // drawn again once the picture is there.
    uint64_t pendingDraws() const { return pendingDraws_; }
    // A new frame (the render pass calls it): pictures rasterised in the background become textures.
    void BeginFrame();
    size_t backgroundRasters() const { return background_.size(); }  // still being made
    // While held (a screen's pictures prepared ahead), every draw is rasterised at its size at once.
    struct Immediate {
        explicit Immediate(TextureCache& cache) : cache_(cache), was_(cache.spreadRasters) {
            cache.spreadRasters = false;
        }
        ~Immediate() { cache_.spreadRasters = was_; }
        Immediate(const Immediate&) = delete;
        Immediate& operator=(const Immediate&) = delete;

    private:
        TextureCache& cache_;
        bool was_;
    };

    size_t textureCount() const { return entries_.size(); }
    int rasterCount() const { return rasterCount_; }  // SVG rasterisations and PNG decodes done so far
    // Pictures decoded small on this thread to learn whether they decode at all (a full parse, about a
    // millisecond for a creature's body): a picture first made in the background is checked by that raster instead.
    int decodeChecks() const { return decodeChecks_; }
    // The sources of the last rasterisations, oldest first (at most kRecentRasters): which picture a slow frame made.
    static constexpr size_t kRecentRasters = 16;
    const std::vector<uint32_t>& recentRasters() const { return recentRasters_; }
    uint64_t generation() const { return generation_; }  // changes when textures are freed; entries stay put until then
    void Clear();
    // Frees every texture of one source and forgets its bytes (a picture that is not coming back soon, such as the
    // model of a fish that was just scraped); the next draw of it loads it afresh.
    void ReleaseSource(uint32_t sourceId);
    // The textures one source has now, at every size.
    size_t TexturesOf(uint32_t sourceId) const;
    SDL_Renderer* renderer() const { return renderer_; }
    // Small pictures go into shared pages (GL renderers, where a draw call costs the main thread): off by default,
    // so the software renderer's screenshots stay exact to the pixel.
    bool useAtlas = false;
    // Opaque pictures that are a plain top-to-bottom blend keep their stops (TextureEntry::gradient), for GL
    // renderers to draw them untextured; off by default for the same reason.
    bool gradientsAsGeometry = false;
    // Pictures keep their plain middle (TextureEntry::solidMiddle), for GL renderers to draw a nine-sliced
    // panel's face untextured; off by default for the same reason.
    bool solidMiddlesAsGeometry = false;
    // Pictures keep where their transparent edges end (TextureEntry::visible), for GL renderers to leave those out
    // of a sprite's quad; off by default for the same reason.
    bool trimTransparentEdges = false;
    // With spreadRasters on: whether a picture that finds no room in the atlas pages may add one. Making a page
    // is a 16 MB texture, 13–16 ms on a software GL: a game turns this off where a frame must not stall (play)
    // and on behind its loading cover. Off, such a picture keeps a texture of its own.
    bool addPagesWhileLive = true;
    bool MayAddPage() const { return !spreadRasters || addPagesWhileLive; }
    TextureAtlas& atlas() { return atlas_; }
    // True for a texture of this cache whose every pixel is fully opaque (a backdrop): drawn unfaded it replaces
    // what is under it, which a software-rendered GL does at about two thirds of the cost of blending.
    bool IsOpaque(SDL_Texture* texture) const { return opaqueTextures_.count(texture) > 0; }
    // A white radial texture, alpha 0 inside (1 − softness) of the radius, rising smoothly to 1 at the radius
    // and beyond; used for the darkness hole.
    SDL_Texture* HoleTexture(float softness);

private:
    struct Source {
        bool loaded = false, missing = false, svg = false;
        // Found to decode, or marked missing. A picture being made in the background is checked by that raster.
        bool checked = false;
        std::vector<uint8_t> bytes;
        Vec2 natural{64, 64};
        std::string file;  // where the bytes came from, for the warning if they do not decode
    };
    // The bytes and the natural size, checked to decode (unless a background raster of it will tell).
    Source& LoadSource(uint32_t sourceId);
    // The bytes and the natural size only: an SVG's size is what it declares, read without decoding it.
    Source& ReadSource(uint32_t sourceId);
    // Decodes a small copy of an SVG: a picture that does not decode is marked missing, with a warning.
    void CheckDecodes(Source& src);
    // A raster of a picture not yet checked is its check: made, it decodes; not made, CheckDecodes says why.
    // False when the picture is missing.
    bool CheckedByRaster(Source& src, const SDL_Surface* raster);
    static void MarkMissing(Source& src, const std::string& warning);
    SDL_Surface* Rasterise(Source& src, uint32_t sourceId, float scale);
    void NoteRaster(uint32_t sourceId);
    // Makes the texture of a rasterised picture (frees the surface) and caches it under key.
    const TextureEntry& Insert(uint64_t key, uint32_t sourceId, SDL_Surface* surf, bool grey);
    // The picture under key, still in the texture `own`, moves to its place in the atlas; false when it is gone.
    bool MoveIntoAtlas(uint64_t key, SDL_Texture* own, const AtlasRegion& region);
    // Waits for and discards the background rasters of one source (or of all).
    void DropBackground(uint32_t sourceId, bool all);
    // Waits for the background rasters of one source (only the one under `key` unless it is 0) and makes them
    // textures; false when there were none.
    bool FinishBackground(uint32_t sourceId, bool grey, uint64_t key);
    bool InBackground(uint64_t key) const;
    bool SourceInBackground(uint32_t sourceId, bool grey) const;
    // Rasterises the source at the bucket's scale on a thread of its own (a copy of its bytes), for BeginFrame.
    void StartBackground(uint64_t key, uint32_t sourceId, bool grey, const Source& src, int bucket);
    struct Background {
        uint64_t key;
        uint32_t sourceId;
        bool grey;
        std::future<SDL_Surface*> result;
    };
    // Waits for a background raster and makes it a texture, unless one is there already or its source was
    // released; true when it made one.
    bool Adopt(Background& job);
    std::vector<Background> background_;
    static uint64_t Key(uint32_t sourceId, int bucket, bool grey) {
        return (static_cast<uint64_t>(sourceId) << 32) | (static_cast<uint64_t>(bucket + 512) << 1) | (grey ? 1u : 0u);
    }

    SDL_Renderer* renderer_;
    TextureAtlas atlas_;
    std::unordered_map<uint32_t, Source> sources_;
    std::unordered_map<uint64_t, TextureEntry> entries_;
    TextureEntry placeholder_;
    TextureEntry pending_;
    uint64_t pendingDraws_ = 0;
    struct Hole {
        int softnessKey;
        SDL_Texture* texture;
    };
    std::vector<Hole> holes_;
    int rasterCount_ = 0;
    int decodeChecks_ = 0;
    uint64_t frame_ = 0;
    // Sizes asked for that have no texture yet, with the first and last frame of the run of frames they were.
    struct Request {
        uint64_t first = 0, last = 0;
    };
    std::unordered_map<uint64_t, Request> requests_;
    std::vector<uint32_t> recentRasters_;
    std::unordered_set<SDL_Texture*> opaqueTextures_;
    // Unique across every cache of the process, so a sprite's memo of another (destroyed) device's cache never
    // matches this one.
    uint64_t generation_ = NextGeneration();
    static uint64_t NextGeneration();
};

}  // namespace kl
