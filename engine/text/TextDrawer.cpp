#include "engine/text/TextDrawer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <unordered_map>

#include "engine/core/FrameProfile.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UploadOrderTexture.h"

namespace kl {
namespace {

struct TexKey {
    int role, size, outline;
    std::string text;
    bool operator==(const TexKey&) const = default;
};
struct TexHash {
    size_t operator()(const TexKey& k) const {
        return std::hash<std::string>()(k.text) ^ (static_cast<size_t>(k.role) << 24) ^
               (static_cast<size_t>(k.size) << 8) ^ static_cast<size_t>(k.outline);
    }
};
struct TexValue {
    SDL_Texture* texture = nullptr;  // its own, or an atlas page (inAtlas)
    int x = 0, y = 0, w = 0, h = 0;  // the words' pixels in the texture
    uint64_t lastUse = 0;
    bool inAtlas = false;
};
struct Cache {
    SDL_Renderer* renderer = nullptr;
    std::unordered_map<TexKey, TexValue, TexHash> map;
    uint64_t tick = 0;
    uint64_t atlasGeneration = 0;  // the atlas the inAtlas entries are in
    // Atlas pages belong to the atlas: only the textures of our own are destroyed.
    void Clear() {
        for (auto& [k, v] : map)
            if (v.texture && !v.inAtlas) SDL_DestroyTexture(v.texture);
        map.clear();
    }
    void Release(TexValue& v, TextureAtlas* atlas) {
        if (v.inAtlas) {
            if (atlas) atlas->Remove({v.texture, v.x, v.y, v.w, v.h});
        } else if (v.texture) {
            SDL_DestroyTexture(v.texture);
        }
    }
};
Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The renderer is going away: its textures are destroyed now, while they are still valid, so none of them is
// destroyed twice or drawn by a later renderer that happens to get the same address.
void ForgetRenderer(SDL_Renderer* renderer) {
    Cache& cache = TheCache();
    if (cache.renderer != renderer) return;
    cache.Clear();
    cache.renderer = nullptr;
}

// The words under key, still in the texture `own`, move to their place in the atlas; false when they are gone.
bool MoveIntoAtlas(const TexKey& key, SDL_Texture* own, const AtlasRegion& r) {
    Cache& cache = TheCache();
    auto it = cache.map.find(key);
    if (it == cache.map.end() || it->second.texture != own || it->second.inAtlas) return false;
    SDL_DestroyTexture(own);
    it->second.texture = r.page;
    it->second.x = r.x;
    it->second.y = r.y;
    it->second.inAtlas = true;
    return true;
}

const TexValue& GetTexture(RenderContext& ctx, const TextPiece& piece, int outline) {
    Cache& cache = TheCache();
    SDL_Renderer* renderer = ctx.renderer();
    if (cache.renderer != renderer) {
        cache.Clear();
        cache.renderer = renderer;
        RenderDevice::AddTeardownHook(&ForgetRenderer);
    }
    TextureCache& textures = ctx.textures();
    TextureAtlas* atlas = textures.useAtlas ? &textures.atlas() : nullptr;
    if (atlas && cache.atlasGeneration != atlas->generation()) {
        // Another atlas, or its pages were destroyed: what was in the old one is gone.
        for (auto i = cache.map.begin(); i != cache.map.end();)
            i = i->second.inAtlas ? cache.map.erase(i) : std::next(i);
        cache.atlasGeneration = atlas->generation();
    }
    ++cache.tick;
    TexKey key{static_cast<int>(piece.role), piece.size, outline, piece.text};
    auto it = cache.map.find(key);
    if (it != cache.map.end()) {
        it->second.lastUse = cache.tick;
        return it->second;
    }
    if (cache.map.size() > 1500) {
        // Drop the older half; labels that are on screen come back at once.
        uint64_t cutoff = cache.tick - 750;
        for (auto i = cache.map.begin(); i != cache.map.end();) {
            if (i->second.lastUse < cutoff) {
                cache.Release(i->second, atlas);
                i = cache.map.erase(i);
            } else {
                ++i;
            }
        }
    }
    ScopedProfile timed(ProfileSection::TextRender);
    TexValue value;
    value.lastUse = cache.tick;
    if (TTF_Font* font = FontLibrary::Shared().Get(piece.role, piece.size, outline)) {
        SDL_Surface* surf = TTF_RenderUTF8_Blended(font, piece.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (surf) {
            value.w = surf->w;
            value.h = surf->h;
            if (atlas)
                if (AtlasRegion r = atlas->Add(surf, textures.MayAddPage())) {
                    value.texture = r.page;
                    value.x = r.x;
                    value.y = r.y;
                    value.inAtlas = true;
                }
            if (!value.texture) {
                value.texture = CreateTextureFromSurfaceInUploadOrder(renderer, surf);
                if (value.texture) SDL_SetTextureBlendMode(value.texture, SDL_BLENDMODE_BLEND);
                // Made while the pages with room are drawn from: it moves into one at the start of the next frame.
                if (value.texture && atlas && TextureAtlas::Fits(surf->w, surf->h))
                    atlas->AddLater(SDL_DuplicateSurface(surf), [key, own = value.texture](const AtlasRegion& r) {
                        return MoveIntoAtlas(key, own, r);
                    });
            }
            SDL_FreeSurface(surf);
        }
    }
    return cache.map.emplace(std::move(key), value).first->second;
}

}  // namespace

void DrawTextLayout(RenderContext& ctx, const TextLayout& layout, const TextDrawOptions& o) {
    int outlinePx = static_cast<int>(o.outlineWidth + 0.5f);
    for (int pass = outlinePx > 0 ? 0 : 1; pass < 2; ++pass) {
        for (const TextPiece& p : layout.pieces) {
            float px = o.origin.x + p.x * o.scale, py = o.origin.y + p.y * o.scale;
            if (p.spriteIndex >= 0) {
                if (pass == 1 && o.spriteForIndex) {
                    if (const Sprite* sprite = o.spriteForIndex(p.spriteIndex); sprite && !sprite->empty()) {
                        float side = p.size * o.scale;
                        float scale = side / std::max(1.0f, ctx.textures().NaturalSize(sprite->sourceId()).y);
                        const TextureEntry& tex = ctx.textures().Get(sprite->sourceId(), scale);
                        Color c = Color::White();
                        c.a *= o.alpha;
                        const Rect part = tex.Whole();
                        ctx.DrawTexturePixels(tex.texture, &part, {px, py + side * 0.1f, side, side}, c);
                    }
                }
                continue;
            }
            if (p.text.empty()) continue;
            const TexValue& tex = GetTexture(ctx, p, pass == 0 ? outlinePx : 0);
            if (!tex.texture) continue;
            const Rect part{static_cast<float>(tex.x), static_cast<float>(tex.y), static_cast<float>(tex.w),
                            static_cast<float>(tex.h)};
            Color c = pass == 0 ? o.outlineColor : p.color;
            c.a *= o.alpha;
            float inset = pass == 0 ? static_cast<float>(outlinePx) : 0.0f;
            ctx.DrawTexturePixels(tex.texture, &part,
                                  {px - inset * o.scale, py - inset * o.scale, tex.w * o.scale, tex.h * o.scale}, c);
        }
    }
}

void ClearTextTextures() { TheCache().Clear(); }
size_t TextTextureCount() { return TheCache().map.size(); }
size_t TextTexturePixels() {
    size_t n = 0;
    for (const auto& [key, value] : TheCache().map) n += static_cast<size_t>(value.w) * static_cast<size_t>(value.h);
    return n;
}

}  // namespace kl
