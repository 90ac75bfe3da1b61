/*
 * Decodes sprite files into tightly packed RGBA pixels and caches them by source id. Get loads on
 * the first request, and AlphaAt then reads single pixels from the stored copy.
 */
#include "engine/ui/SpritePixels.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/ContentPath.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace kl {
namespace {
std::unordered_map<uint32_t, std::unique_ptr<PixelImage>>& Cache() {
    static std::unordered_map<uint32_t, std::unique_ptr<PixelImage>> cache;
    return cache;
}

bool EndsWith(const std::string& s, const char* tail) {
    std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

std::unique_ptr<PixelImage> Load(const std::string& path) {
    std::optional<std::string> file;
    if (EndsWith(path, ".svg") || EndsWith(path, ".png")) {
        // A path that already has an extension is tried as it stands before the content lookup.
        if (std::ifstream probe(path, std::ios::binary); probe) file = path;
    }
    if (!file) file = ResolveContentFile(path, {".svg", ".png"});
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) return nullptr;
    // SDL reads straight from this memory without copying it, so bytes must outlive the decoding.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* raw = EndsWith(*file, ".svg") ? IMG_LoadSVG_RW(rw) : IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (!raw) return nullptr;
    // RGBA32 fixes the byte order as R, G, B, A on every platform, which AlphaAt relies on when it
    // reads offset 3.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return nullptr;
    auto img = std::make_unique<PixelImage>();
    img->width = s->w;
    img->height = s->h;
    img->rgba.resize(static_cast<size_t>(s->w) * s->h * 4);
    SDL_LockSurface(s);
    // Copied row by row because a surface's pitch may be larger than width * 4.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&img->rgba[static_cast<size_t>(y) * s->w * 4], static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return img;
}
}  // namespace

bool PixelImage::AlphaAt(int x, int y, float& alpha) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    alpha = rgba[(static_cast<size_t>(y) * width + x) * 4 + 3] / 255.0f;
    return true;
}

const PixelImage* SpritePixels::Get(uint32_t sourceId) {
    if (sourceId == 0) return nullptr;
    auto& cache = Cache();
    auto it = cache.find(sourceId);
    if (it == cache.end()) {
        const std::string& path = Sprite::PathOf(sourceId);
        auto img = Load(path);
        if (!img) Log::Warning("ui: cannot read the pixels of sprite " + path);
        // A failed load is stored as null too, so the file is not tried again, nor the warning
        // repeated, until Clear.
        it = cache.emplace(sourceId, std::move(img)).first;
    }
    return it->second.get();
}

// Frees the images, so pointers handed out by Get must not be used afterwards.
void SpritePixels::Clear() { Cache().clear(); }

}  // namespace kl
