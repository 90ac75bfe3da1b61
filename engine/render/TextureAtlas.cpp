/*
 * Packs pictures into pages divided into horizontal shelves, each with a sorted list of free
 * spans. Add finds a place through Allocate and uploads the picture with its border; Remove
 * returns the span through Release, which merges neighbours. Pages marked in use are passed over,
 * so a caller whose picture found no room can queue it with AddLater, and BeginFrame tries it
 * again. Presented must clear the marks before such pages take pictures again.
 */
#include "engine/render/TextureAtlas.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/UploadOrderTexture.h"

namespace kl {
namespace {

constexpr int kShelfStep = 8;  // shelf heights are multiples of this: a picture wastes at most 7 rows
constexpr int kBorder = 1;

}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureAtlas::~TextureAtlas() { Clear(); }

// The counter is shared by all atlases, so two of them never hold the same generation, and 0 is
// never given out.
uint64_t TextureAtlas::NextGeneration() {
    static uint64_t next = 0;
    return ++next;
}

void TextureAtlas::Clear() {
    // Surfaces still waiting belong to the atlas and are freed here; their callbacks are not
    // called.
    for (Later& l : later_) SDL_FreeSurface(l.surface);
    later_.clear();
    for (Page& p : pages_)
        if (p.texture) SDL_DestroyTexture(p.texture);
    if (!pages_.empty()) generation_ = NextGeneration();
    pages_.clear();
    usedPixels_ = 0;
    lastNoted_ = nullptr;
}

bool TextureAtlas::IsPage(SDL_Texture* texture) const {
    return texture && std::any_of(pages_.begin(), pages_.end(), [&](const Page& p) { return p.texture == texture; });
}

bool TextureAtlas::NewPage() {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSide,
                                       kPageSide);
    if (!t) {
        if (!warned_) Log::Warning(std::string("render: cannot make an atlas page: ") + SDL_GetError());
        warned_ = true;
        return false;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    KeepUploadOrder(renderer_, t);
    Page page;
    page.texture = t;
    // The white square sits at the page's corner, inside a white border of its own like every picture.
    const int side = kWhiteSide + 2 * kBorder;
    // The first box on an empty page lands at 0, 0, so the white texels inside the border start at
    // 1, 1, as kWhiteX and kWhiteY promise. This box is never released, so the first shelf never
    // becomes empty.
    int x = 0, y = 0;
    Allocate(page, side, side, x, y);
    const std::vector<uint32_t> white(static_cast<size_t>(side * side), 0xFFFFFFFFu);
    SDL_Rect r{x, y, side, side};
    SDL_UpdateTexture(t, &r, white.data(), side * 4);
    pages_.push_back(std::move(page));
    return true;
}

bool TextureAtlas::Allocate(Page& page, int w, int h, int& x, int& y) {
    // Rounds up to the shelf step: a box 34 high goes on a shelf of 40.
    const int height = (h + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto take = [&](Shelf& shelf) {
        for (auto it = shelf.free.begin(); it != shelf.free.end(); ++it) {
            // The first span wide enough is used and cut from its left end, so the list stays
            // sorted.
            if (it->width < w) continue;
            x = it->x;
            y = shelf.y;
            it->x += w;
            it->width -= w;
            if (it->width == 0) shelf.free.erase(it);
            return true;
        }
        return false;
    };
    // Shelves of exactly this height come first, then a new shelf, and last an emptied one up to
    // twice as tall. This keeps low pictures from filling tall shelves while the page still has
    // rows.
    for (Shelf& shelf : page.shelves)
        if (shelf.height == height && take(shelf)) return true;
    if (page.top + height <= kPageSide) {
        page.shelves.push_back({page.top, height, {{0, kPageSide}}});
        page.top += height;
        return take(page.shelves.back());
    }
    // A shelf emptied since, not much taller than needed.
    for (Shelf& shelf : page.shelves) {
        // Release merges neighbouring spans, so an empty shelf shows as one span of the full page
        // width.
        const bool empty = shelf.free.size() == 1 && shelf.free[0].width == kPageSide;
        if (empty && shelf.height >= height && shelf.height <= 2 * height && take(shelf)) return true;
    }
    return false;
}

AtlasRegion TextureAtlas::Add(SDL_Surface* surface, bool mayAddPage) {
    if (!surface || surface->w <= 0 || surface->h <= 0 || !Fits(surface->w, surface->h)) return {};
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) return {};
    // The place includes the border on both sides: a picture 1022 wide takes 1024, half a page.
    const int w = surface->w + 2 * kBorder, h = surface->h + 2 * kBorder;
    Page* into = nullptr;
    int x = 0, y = 0;
    bool inUse = false;
    for (Page& p : pages_) {
        inUse = inUse || p.inUse;
        if (!p.inUse && Allocate(p, w, h, x, y)) {
            into = &p;
            break;
        }
    }
    // A new page only when every page is free to take it and none has room: a page in use may have room for it
    // in the next frame (AddLater).
    if (!into && !inUse && mayAddPage && pages_.size() < kMaxPages && NewPage() &&
        Allocate(pages_.back(), w, h, x, y))
        into = &pages_.back();
    if (!into) return {};
    // The picture with its edge pixels repeated once around it.
    staging_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    SDL_LockSurface(surface);
    for (int row = 0; row < h; ++row) {
        // Clamping makes the first and last staging rows repeat the picture's own first and last
        // rows.
        const int sy = std::clamp(row - kBorder, 0, surface->h - 1);
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            static_cast<ptrdiff_t>(sy) * surface->pitch);
        uint32_t* dst = staging_.data() + static_cast<size_t>(row) * static_cast<size_t>(w);
        dst[0] = src[0];
        std::copy(src, src + surface->w, dst + kBorder);
        dst[w - 1] = src[surface->w - 1];
    }
    SDL_UnlockSurface(surface);
    SDL_Rect r{x, y, w, h};
    if (SDL_UpdateTexture(into->texture, &r, staging_.data(), w * 4) != 0) {
        // The upload failed, so the span goes back. Shelves do not overlap, so y alone identifies
        // the one used; usedPixels_ has not been raised yet.
        Release(*std::find_if(into->shelves.begin(), into->shelves.end(), [&](const Shelf& s) { return s.y == y; }),
                x, w);
        return {};
    }
    usedPixels_ += static_cast<size_t>(w) * static_cast<size_t>(h);
    return {into->texture, x + kBorder, y + kBorder, surface->w, surface->h};
}

// A null surface is dropped without calling the callback.
void TextureAtlas::AddLater(SDL_Surface* surface, Placed placed) {
    if (!surface) return;
    later_.push_back({surface, std::move(placed)});
}

void TextureAtlas::Presented() {
    for (Page& p : pages_) p.inUse = false;
    // Cleared together with the marks: otherwise NoteDrawn would return early for the same texture
    // in the next frame and leave its page unmarked.
    lastNoted_ = nullptr;
}

void TextureAtlas::BeginFrame(bool mayAddPages) {
    lastNoted_ = nullptr;
    std::vector<Later> later;
    // The queue is emptied before any callback runs, so a callback that calls AddLater adds to the
    // next frame's queue and does not disturb this loop.
    later.swap(later_);
    for (Later& l : later) {
        // When Add finds no room the callback is not called, and the picture is not queued again.
        if (AtlasRegion r = Add(l.surface, mayAddPages); r && !l.placed(r)) Remove(r);
        SDL_FreeSurface(l.surface);
    }
}

void TextureAtlas::Release(Shelf& shelf, int x, int width) {
    // The span goes in at its sorted place, which makes its only possible neighbours the entries
    // beside it. With {0, 10} and {30, 20} free, releasing x 10, width 20 joins all three into {0,
    // 50}.
    auto it = std::lower_bound(shelf.free.begin(), shelf.free.end(), x, [](const Span& s, int v) { return s.x < v; });
    it = shelf.free.insert(it, {x, width});
    // Merge with the free space right after, then right before.
    if (auto next = it + 1; next != shelf.free.end() && it->x + it->width == next->x) {
        it->width += next->width;
        shelf.free.erase(next);
    }
    if (it != shelf.free.begin()) {
        auto prev = it - 1;
        if (prev->x + prev->width == it->x) {
            prev->width += it->width;
            shelf.free.erase(it);
        }
    }
}

void TextureAtlas::Remove(const AtlasRegion& region) {
    if (!region) return;
    // Page textures are compared by pointer; a region whose page is not here changes nothing.
    auto page = std::find_if(pages_.begin(), pages_.end(), [&](const Page& p) { return p.texture == region.page; });
    if (page == pages_.end()) return;
    // Undoes the border offset that Add put on the region, giving back the box as it was
    // allocated.
    const int x = region.x - kBorder, y = region.y - kBorder;
    const int w = region.width + 2 * kBorder, h = region.height + 2 * kBorder;
    auto shelf = std::find_if(page->shelves.begin(), page->shelves.end(), [&](const Shelf& s) { return s.y == y; });
    if (shelf == page->shelves.end()) return;
    Release(*shelf, x, w);
    // The minimum keeps the unsigned count from wrapping below zero.
    usedPixels_ -= std::min(usedPixels_, static_cast<size_t>(w) * static_cast<size_t>(h));
    // An emptied top shelf gives its rows back to the page.
    while (!page->shelves.empty()) {
        const Shelf& last = page->shelves.back();
        if (!(last.free.size() == 1 && last.free[0].width == kPageSide)) break;
        // Only shelves at the end can go, because top is a single mark with everything below it
        // unused. An emptied shelf between others stays and can be reused by Allocate.
        page->top = last.y;
        page->shelves.pop_back();
    }
}

}  // namespace kl
