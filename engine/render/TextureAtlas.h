#pragma once
// Small pictures (UI parts, icons, words) packed into a few large textures, the pages. SDL sends a run of draws
// from one texture to the GPU as one draw call, and on a software-rendered GL each draw call costs the main thread
// about 50 µs: a screen of 150 parts drawn from their own textures spends 7 ms issuing them, from a few pages
// about 1 ms. Each picture keeps a one-pixel border copied from its own edge, so filtered sampling at its edge
// reads only its own pixels, as a texture of its own clamped at the edge would.
// A page is written only while no frame in flight draws from it: writing a texture the GPU still reads makes the
// driver wait for the whole frame (14 ms measured on llvmpipe). A page drawn from is in use until the frame is
// presented. A picture made while the pages with room are in use (a word first drawn in the middle of a frame)
// gets a texture of its own for now and moves into a page at the start of the next frame (AddLater). Each page
// also holds a white square, so a small flat fill can join the batch of the draws around it. Pages live until
// Clear() or the atlas dies; the renderer must outlive it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace kl {

struct AtlasRegion {
    SDL_Texture* page = nullptr;  // nullptr: not in the atlas
    int x = 0, y = 0;             // top-left of the picture in the page, inside its border
    int width = 0, height = 0;
    explicit operator bool() const { return page != nullptr; }
};

class TextureAtlas {
public:
    static constexpr int kPageSide = 2048;
    // The largest picture packed, in pixels; larger ones keep a texture of their own.
    static constexpr int kMaxWidth = 1022, kMaxHeight = 256;  // two of the widest side by side
    static constexpr int kMaxPages = 16;  // 16 MB a page

    explicit TextureAtlas(SDL_Renderer* renderer);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    static bool Fits(int width, int height) { return width <= kMaxWidth && height <= kMaxHeight; }
    // Copies an ARGB8888 surface (not freed) into a page no frame in flight draws from; an empty region when it
    // is too large, the pages with room are in use, or all kMaxPages are full. A page is added only while none is
    // in use, and only with mayAddPage: making one is a 16 MB texture, 13–16 ms on a software GL, so a game
    // drawing live passes false and a picture that finds no room keeps a texture of its own.
    AtlasRegion Add(SDL_Surface* surface, bool mayAddPage = true);
    // For a picture that got a texture of its own because Add() said no: at the start of the next frame the
    // surface (taken over) goes into a page, and `placed` is told where. It returns false when the picture is no
    // longer wanted there (released meanwhile), and the space is given back.
    using Placed = std::function<bool(const AtlasRegion&)>;
    void AddLater(SDL_Surface* surface, Placed placed);
    size_t waiting() const { return later_.size(); }
    // Gives the region's space back (its pixels stay until overwritten); regions of another atlas are ignored.
    void Remove(const AtlasRegion& region);
    // The draws of a frame report their textures: a page drawn from is in use until Presented().
    void NoteDrawn(SDL_Texture* texture) {
        if (texture == lastNoted_) return;
        lastNoted_ = texture;
        for (Page& p : pages_)
            if (p.texture == texture) p.inUse = true;
    }
    // The frame's draws start going to the GPU. A software GL makes a write into any texture it has ever drawn
    // from wait for every draw in flight (8 ms measured behind a few screens of fill), so from now until
    // Presented() every page counts as in use: pictures made meanwhile get textures of their own and move in at
    // the next frame's start, when nothing is in flight.
    void DrawingStarted() {
        for (Page& p : pages_) p.inUse = true;
    }
    // The frame is on screen: the GPU is done with every page.
    void Presented();
    // A new frame: the pictures waiting for a page get one (a new page only with mayAddPages, as in Add).
    void BeginFrame(bool mayAddPages = true);
    bool IsPage(SDL_Texture* texture) const;
    // A square of white texels of the page, in page pixels, whose filtered samples are pure white.
    static constexpr int kWhiteX = 1, kWhiteY = 1, kWhiteSide = 2;
    void Clear();

    // Changes when the pages are destroyed (Clear), and differs between atlases: a region kept elsewhere is valid
    // while the generation it was added under is the atlas's.
    uint64_t generation() const { return generation_; }
    size_t pageCount() const { return pages_.size(); }
    size_t usedPixels() const { return usedPixels_; }

private:
    struct Span {
        int x, width;
    };
    struct Shelf {
        int y, height;
        std::vector<Span> free;  // left to right, never touching
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        std::vector<Shelf> shelves;
        int top = 0;  // where the next shelf starts
        bool inUse = false;  // drawn from since the last frame was presented
    };
    bool NewPage();
    // A place for a w × h box (border included) in the page, or false.
    static bool Allocate(Page& page, int w, int h, int& x, int& y);
    static void Release(Shelf& shelf, int x, int width);

    static uint64_t NextGeneration();
    SDL_Renderer* renderer_;
    uint64_t generation_ = NextGeneration();
    std::vector<Page> pages_;
    SDL_Texture* lastNoted_ = nullptr;
    struct Later {
        SDL_Surface* surface;
        Placed placed;
    };
    std::vector<Later> later_;
    size_t usedPixels_ = 0;
    bool warned_ = false;
    std::vector<uint32_t> staging_;
};

}  // namespace kl
