#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/core/ContentPath.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SvgHeader.h"
#include "engine/render/UploadOrderTexture.h"
#include "engine/storage/WholeFile.h"

namespace kl {
namespace {

constexpr int kBucketsPerOctave = 4;
constexpr int kMinBucket = -40, kMaxBucket = 40;
// The decode check of an SVG rasterises it to fit this square.
constexpr float kProbeSide = 64;
// No picture file is read beyond this (the shipped PNGs and SVGs are far below a megabyte).
constexpr std::size_t kMaxSourceBytes = std::size_t{16} << 20;

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::optional<std::string> FindSourceFile(const std::string& path) {
    if (EndsWith(path, ".svg") || EndsWith(path, ".png")) {
        std::ifstream probe(path, std::ios::binary);
        if (probe) return path;
    }
    return ResolveContentFile(path, {".svg", ".png"});
}

int BucketOf(float scale) {
    float b = std::ceil(std::log2(std::max(scale, 1e-6f)) * kBucketsPerOctave - 1e-3f);
    return Clamp(static_cast<int>(b), kMinBucket, kMaxBucket);
}

TextureCache::SourceReader& Reader() {
    static TextureCache::SourceReader reader;
    return reader;
}

float ScaleOfBucket(int bucket) { return std::exp2(static_cast<float>(bucket) / kBucketsPerOctave); }

SDL_Surface* ToArgb(SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Surface* out = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return out;
}

// True when every pixel of an ARGB8888 surface has alpha 255.
bool AllOpaque(SDL_Surface* s) {
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    SDL_LockSurface(s);
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 255) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(s);
    return opaque;
}

// The pixels of an ARGB8888 surface outside which alpha is 0, widened by one pixel on each side (kept inside the
// picture); an empty rectangle when nothing shows. Scans the transparent edges only, from the outside in.
Rect VisiblePart(SDL_Surface* s) {
    const Rect whole{0, 0, static_cast<float>(s->w), static_cast<float>(s->h)};
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || s->w < 1 || s->h < 1) return whole;
    SDL_LockSurface(s);
    auto row = [&](int y) {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    };
    auto rowShows = [&](int y) {
        const uint32_t* r = row(y);
        for (int x = 0; x < s->w; ++x)
            if (r[x] >> 24) return true;
        return false;
    };
    int top = 0, bottom = s->h - 1;
    while (top <= bottom && !rowShows(top)) ++top;
    while (bottom > top && !rowShows(bottom)) --bottom;
    int left = s->w, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const uint32_t* r = row(y);
        for (int x = 0; x < left; ++x)
            if (r[x] >> 24) {
                left = x;
                break;
            }
        for (int x = s->w - 1; x > right; --x)
            if (r[x] >> 24) {
                right = x;
                break;
            }
    }
    SDL_UnlockSurface(s);
    if (top > bottom || right < left) return {};
    const int x0 = std::max(0, left - 1), y0 = std::max(0, top - 1);
    const int x1 = std::min(s->w, right + 2), y1 = std::min(s->h, bottom + 2);
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)};
}

void MakeGrey(SDL_Surface* s) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            uint32_t p = row[x];
            uint32_t r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // Rec. 601 luma in integers so the result is the same everywhere.
            uint32_t l = (r * 299 + g * 587 + b * 114 + 500) / 1000;
            row[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
        }
    }
    SDL_UnlockSurface(s);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer), atlas_(renderer) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_LockSurface(s);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] =
                ((x / 2 + y / 2) % 2) ? 0xFF000000u : 0xFFFF00FFu;
    SDL_UnlockSurface(s);
    placeholder_.texture = CreateTextureFromSurfaceInUploadOrder(renderer_, s);
    SDL_FreeSurface(s);
    if (placeholder_.texture) {
        SDL_SetTextureBlendMode(placeholder_.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(placeholder_.texture, SDL_ScaleModeNearest);
    }
    placeholder_.width = placeholder_.height = 8;
    placeholder_.textureWidth = placeholder_.textureHeight = 8;
    placeholder_.scale = 8.0f / 64.0f;
    placeholder_.placeholder = true;
    pending_.pending = true;
}

TextureCache::~TextureCache() {
    Clear();
    if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
}

uint64_t TextureCache::NextGeneration() {
    static uint64_t next = 0;
    return ++next;
}

void TextureCache::Clear() {
    DropBackground(0, true);
    for (auto& [key, e] : entries_)
        if (!e.inAtlas) SDL_DestroyTexture(e.texture);
    entries_.clear();
    atlas_.Clear();
    requests_.clear();
    opaqueTextures_.clear();
    for (auto& h : holes_) SDL_DestroyTexture(h.texture);
    holes_.clear();
    generation_ = NextGeneration();
}

void TextureCache::ReleaseSource(uint32_t sourceId) {
    DropBackground(sourceId, false);
    bool freed = false;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (static_cast<uint32_t>(it->first >> 32) == sourceId) {
            const TextureEntry& e = it->second;
            if (e.inAtlas) {
                atlas_.Remove({e.texture, e.x, e.y, e.width, e.height});
            } else {
                opaqueTextures_.erase(e.texture);
                if (e.texture) SDL_DestroyTexture(e.texture);
            }
            it = entries_.erase(it);
            freed = true;
        } else {
            ++it;
        }
    }
    sources_.erase(sourceId);
    if (freed) generation_ = NextGeneration();
}

void TextureCache::SetSourceReader(SourceReader reader) { Reader() = std::move(reader); }

float TextureCache::BucketScale(float scale) { return ScaleOfBucket(BucketOf(scale)); }

TextureCache::Source& TextureCache::LoadSource(uint32_t sourceId) {
    Source& src = ReadSource(sourceId);
    if (!src.checked && !SourceInBackground(sourceId, false) && !SourceInBackground(sourceId, true))
        CheckDecodes(src);
    return src;
}

TextureCache::Source& TextureCache::ReadSource(uint32_t sourceId) {
    Source& src = sources_[sourceId];
    if (src.loaded) return src;
    src.loaded = true;
    const std::string& path = Sprite::PathOf(sourceId);
    std::optional<std::string> file;
    std::string refused;
    if (Reader() && Reader()(path, src.bytes, src.svg)) {
        file = path;
    } else if ((file = FindSourceFile(path))) {
        WholeFile read = WholeFile::Read(*file, kMaxSourceBytes);
        if (read.ok())
            src.bytes.assign(read.text.begin(), read.text.end());
        else
            refused = read.error;
        src.svg = EndsWith(*file, ".svg");
    }
    if (file) src.file = *file;
    if (!src.bytes.empty() && src.svg) {
        // The natural size comes from what the picture declares: a picture declaring 30000 x 30000 would
        // otherwise be rasterised whole just to learn its size. Whether it decodes is checked apart (a full
        // parse of the picture, the dearer part).
        SvgHeader header =
            SvgHeader::Read(std::string_view(reinterpret_cast<const char*>(src.bytes.data()), src.bytes.size()));
        if (header.ok()) {
            src.natural = {header.width, header.height};
            return src;
        }
        refused = *file + " " + header.problem;
    } else if (!src.bytes.empty()) {
        SDL_RWops* rw = SDL_RWFromConstMem(src.bytes.data(), static_cast<int>(src.bytes.size()));
        SDL_Surface* decoded = IMG_LoadPNG_RW(rw);
        SDL_RWclose(rw);
        const bool ok = decoded && decoded->w > 0 && decoded->h > 0;
        if (ok) src.natural = {static_cast<float>(decoded->w), static_cast<float>(decoded->h)};
        if (decoded) SDL_FreeSurface(decoded);
        if (ok) {
            src.checked = true;
            return src;
        }
    }
    src.checked = true;
    if (!refused.empty())
        MarkMissing(src, "render: refused sprite " + refused);
    else
        MarkMissing(src, file ? "render: cannot decode sprite " + *file : "render: missing sprite " + path);
    return src;
}

void TextureCache::CheckDecodes(Source& src) {
    src.checked = true;
    if (src.missing) return;
    ++decodeChecks_;
    const float fit = kProbeSide / std::max(src.natural.x, src.natural.y);
    SDL_RWops* rw = SDL_RWFromConstMem(src.bytes.data(), static_cast<int>(src.bytes.size()));
    SDL_Surface* probe = IMG_LoadSizedSVG_RW(rw, std::max(1, static_cast<int>(src.natural.x * fit)),
                                             std::max(1, static_cast<int>(src.natural.y * fit)));
    SDL_RWclose(rw);
    const bool ok = probe && probe->w > 0 && probe->h > 0;
    if (probe) SDL_FreeSurface(probe);
    if (!ok) MarkMissing(src, "render: cannot decode sprite " + src.file);
}

bool TextureCache::CheckedByRaster(Source& src, const SDL_Surface* raster) {
    if (!src.checked) {
        if (raster)
            src.checked = true;  // made whole: it decodes
        else
            CheckDecodes(src);  // says why, and marks it missing
    }
    return !src.missing;
}

void TextureCache::MarkMissing(Source& src, const std::string& warning) {
    src.missing = true;
    src.bytes.clear();
    src.natural = {64, 64};
    Log::Warning(warning);
}

// What the picture declares: learning it decodes nothing.
Vec2 TextureCache::NaturalSize(uint32_t sourceId) { return ReadSource(sourceId).natural; }

bool TextureCache::IsMissing(uint32_t sourceId) { return LoadSource(sourceId).missing; }

bool TextureCache::IsFixedSize(uint32_t sourceId) {
    Source& s = ReadSource(sourceId);
    return s.missing || !s.svg;
}

// The picture's pixels at `scale` (SVG) or as stored (PNG), ARGB; nullptr when it cannot be read. Touches no
// cache state, so it may run off the main thread.
static SDL_Surface* RasteriseBytes(const std::vector<uint8_t>& bytes, bool svg, Vec2 natural, float scale) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = nullptr;
    if (svg) {
        // Never larger than the texture limit, whatever the picture declares and the bucket asks.
        float w = natural.x * scale, h = natural.y * scale;
        float over = std::max(w, h) / TextureCache::kMaxTextureSide;
        if (over > 1) w /= over, h /= over;
        s = IMG_LoadSizedSVG_RW(rw, std::max(1, static_cast<int>(std::lround(w))),
                                std::max(1, static_cast<int>(std::lround(h))));
    } else {
        s = IMG_LoadPNG_RW(rw);
    }
    SDL_RWclose(rw);
    return ToArgb(s);
}

SDL_Surface* TextureCache::Rasterise(Source& src, uint32_t sourceId, float scale) {
    NoteRaster(sourceId);
    return RasteriseBytes(src.bytes, src.svg, src.natural, scale);
}

void TextureCache::NoteRaster(uint32_t sourceId) {
    if (recentRasters_.size() == kRecentRasters) recentRasters_.erase(recentRasters_.begin());
    recentRasters_.push_back(sourceId);
    ++rasterCount_;
}

const TextureEntry& TextureCache::Insert(uint64_t key, uint32_t sourceId, SDL_Surface* surf, bool grey) {
    if (!surf) {
        Log::Warning("render: cannot rasterise sprite " + Sprite::PathOf(sourceId));
        return placeholder_;
    }
    if (grey) MakeGrey(surf);
    TextureEntry e;
    e.width = e.textureWidth = surf->w;
    e.height = e.textureHeight = surf->h;
    e.scale = static_cast<float>(surf->w) / sources_[sourceId].natural.x;
    e.opaque = AllOpaque(surf);
    if (gradientsAsGeometry && e.opaque) e.gradient = FindVerticalGradient(surf);
    if (solidMiddlesAsGeometry && e.gradient.empty()) e.solidMiddle = FindSolidMiddle(surf);
    if (trimTransparentEdges && !e.opaque) {
        e.visible = VisiblePart(surf);
        // Nothing left out (or nothing shows, which a draw leaves alone): the whole picture.
        if (e.visible.w <= 0 || (e.visible.w == static_cast<float>(surf->w) && e.visible.h == static_cast<float>(surf->h)))
            e.visible = {};
    }
    // Opaque pictures (backdrops) keep their own texture: drawn unblended, they replace what is under them.
    if (useAtlas && !e.opaque) {
        if (AtlasRegion r = atlas_.Add(surf, MayAddPage())) e.PlaceIn(r);
    }
    if (!e.texture) {
        e.texture = CreateTextureFromSurfaceInUploadOrder(renderer_, surf);
        // Made while the pages with room are drawn from: it moves into one at the start of the next frame.
        if (e.texture && useAtlas && !e.opaque && TextureAtlas::Fits(surf->w, surf->h))
            atlas_.AddLater(SDL_DuplicateSurface(surf), [this, key, own = e.texture](const AtlasRegion& r) {
                return MoveIntoAtlas(key, own, r);
            });
    }
    SDL_FreeSurface(surf);
    if (!e.texture) {
        Log::Warning("render: cannot make a texture for " + Sprite::PathOf(sourceId) + ": " + SDL_GetError());
        return placeholder_;
    }
    if (!e.inAtlas) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    if (e.opaque) opaqueTextures_.insert(e.texture);
    return entries_.emplace(key, e).first->second;
}

bool TextureCache::MoveIntoAtlas(uint64_t key, SDL_Texture* own, const AtlasRegion& r) {
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.texture != own || it->second.inAtlas) return false;
    TextureEntry& e = it->second;
    SDL_DestroyTexture(own);
    e.PlaceIn(r);
    return true;
}

void TextureCache::BeginFrame() {
    ++frame_;
    atlas_.BeginFrame(MayAddPage());
    // Pictures rasterised in the background since the last frame become textures now.
    for (auto it = background_.begin(); it != background_.end();) {
        if (it->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        Adopt(*it);
        it = background_.erase(it);
    }
}

bool TextureCache::Adopt(Background& job) {
    SDL_Surface* surf = job.result.get();
    if (entries_.count(job.key) || !sources_.count(job.sourceId)) {
        if (surf) SDL_FreeSurface(surf);
        return false;
    }
    if (!CheckedByRaster(sources_[job.sourceId], surf)) {
        if (surf) SDL_FreeSurface(surf);
        return false;
    }
    NoteRaster(job.sourceId);
    Insert(job.key, job.sourceId, surf, job.grey);
    return true;
}

void TextureCache::DropBackground(uint32_t sourceId, bool all) {
    for (auto it = background_.begin(); it != background_.end();) {
        if (!all && it->sourceId != sourceId) {
            ++it;
            continue;
        }
        if (SDL_Surface* surf = it->result.get()) SDL_FreeSurface(surf);
        it = background_.erase(it);
    }
}

const TextureEntry& TextureCache::Get(uint32_t sourceId, float scale, bool grey) {
    // Read, not checked: the raster made for this draw, here or in the background, is the check that it decodes.
    Source& src = ReadSource(sourceId);
    if (src.missing) return placeholder_;
    int bucket = 0;
    float maxScale = kMaxTextureSide / std::max(src.natural.x, src.natural.y);
    if (src.svg) {
        bucket = BucketOf(scale);
        // Never make a texture larger than the GPU limit: drop to the largest bucket that fits.
        while (bucket > kMinBucket && ScaleOfBucket(bucket) > maxScale) --bucket;
    }
    uint64_t key = Key(sourceId, bucket, grey);
    if (auto it = entries_.find(key); it != entries_.end()) return it->second;
    // A size just over a bucket edge reuses the texture below it (at most 6 % upscaled) so a gentle pulse
    // around the edge does not rasterise again.
    if (src.svg && bucket > kMinBucket && scale <= ScaleOfBucket(bucket - 1) * 1.06f)
        if (auto it = entries_.find(Key(sourceId, bucket - 1, grey)); it != entries_.end()) return it->second;
    // Shrinking a little below a bucket edge keeps the texture above it (at most 25 % larger than wanted).
    if (src.svg && bucket < kMaxBucket && ScaleOfBucket(bucket + 1) <= std::min(maxScale, scale * 1.25f))
        if (auto it = entries_.find(Key(sourceId, bucket + 1, grey)); it != entries_.end()) return it->second;

    // A size still changing (asked for only in the last few frames) makes do with the nearest one there is: any
    // larger one (drawn smaller, it only loses detail), a smaller one up to two octaves away.
    if (src.svg && spreadRasters) {
        Request& r = requests_[key];
        if (r.last + 1 < frame_ || r.first == 0) r.first = frame_;
        r.last = frame_;
        const TextureEntry* standIn = nullptr;
        for (int d = 1; d <= kMaxBucket - kMinBucket && !standIn; ++d)
            for (int b : {bucket + d, bucket - d}) {
                if (b < bucket && d > 2 * kBucketsPerOctave) continue;
                if (auto it = entries_.find(Key(sourceId, b, grey)); it != entries_.end()) {
                    standIn = &it->second;
                    break;
                }
            }
        if (standIn) {
            // Come to rest: made in the background, the stand-in shown until it is ready.
            if (frame_ - r.first + 1 >= kSteadyFrames && !InBackground(key))
                StartBackground(key, sourceId, grey, src, bucket);
            return *standIn;
        }
        requests_.erase(key);
        // Never seen: made off the frame (once, whatever sizes are asked for meanwhile), nothing drawn until then.
        // Behind the loading cover it is made at once, so that all is there when the cover lifts.
        if (deferFirstRasters && !addPagesWhileLive) {
            if (!SourceInBackground(sourceId, grey))
                StartBackground(key, sourceId, grey, src, bucket);
            ++pendingDraws_;
            return pending_;
        }
    }

    ScopedProfile timed(ProfileSection::Rasterise);
    // Being made in the background already (a preload): wait for it rather than make it twice. Spreading, any size
    // of it will do as a stand-in; otherwise only this size.
    if (src.svg && FinishBackground(sourceId, grey, spreadRasters ? 0 : key)) return Get(sourceId, scale, grey);
    float s = src.svg ? ScaleOfBucket(bucket) : 1.0f;
    SDL_Surface* surf = Rasterise(src, sourceId, s);
    if (!CheckedByRaster(src, surf)) return placeholder_;
    return Insert(key, sourceId, surf, grey);
}

size_t TextureCache::TexturesOf(uint32_t sourceId) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) {
        return static_cast<uint32_t>(e.first >> 32) == sourceId;
    }));
}

bool TextureCache::InBackground(uint64_t key) const {
    return std::any_of(background_.begin(), background_.end(), [&](const Background& b) { return b.key == key; });
}

void TextureCache::StartBackground(uint64_t key, uint32_t sourceId, bool grey, const Source& src, int bucket) {
    background_.push_back({key, sourceId, grey,
                           std::async(std::launch::async,
                                      [bytes = src.bytes, svg = src.svg, natural = src.natural,
                                       scale = ScaleOfBucket(bucket)] {
                                          // Work for later frames: it yields to the frame thread it came from.
                                          SDL_SetThreadPriority(SDL_THREAD_PRIORITY_NORMAL);
                                          return RasteriseBytes(bytes, svg, natural, scale);
                                      })});
}

bool TextureCache::SourceInBackground(uint32_t sourceId, bool grey) const {
    return std::any_of(background_.begin(), background_.end(),
                       [&](const Background& b) { return b.sourceId == sourceId && b.grey == grey; });
}

bool TextureCache::FinishBackground(uint32_t sourceId, bool grey, uint64_t key) {
    bool made = false;
    for (auto it = background_.begin(); it != background_.end();) {
        if (it->sourceId != sourceId || it->grey != grey || (key != 0 && it->key != key)) {
            ++it;
            continue;
        }
        made = Adopt(*it) || made;
        it = background_.erase(it);
    }
    return made;
}

// The scale at which the whole picture is w × h pixels, or fits them keeping its aspect ratio (0 = free).
static float FitScale(Vec2 natural, int w, int h) {
    float sx = w > 0 ? w / natural.x : 0, sy = h > 0 ? h / natural.y : 0;
    float scale = (sx > 0 && sy > 0) ? std::min(sx, sy) : std::max(sx, sy);
    return scale > 0 ? scale : 1;
}

void TextureCache::PreloadInBackground(std::string_view path, int pixelWidth, int pixelHeight, bool grey) {
    const uint32_t id = Sprite::InternPath(path);
    // Read only: the raster made in the background is the check that it decodes, off the frame.
    Source& src = ReadSource(id);
    if (src.missing || !src.svg) return;
    int bucket = BucketOf(FitScale(src.natural, pixelWidth, pixelHeight));
    const float maxScale = kMaxTextureSide / std::max(src.natural.x, src.natural.y);
    while (bucket > kMinBucket && ScaleOfBucket(bucket) > maxScale) --bucket;
    const uint64_t key = Key(id, bucket, grey);
    if (entries_.count(key) || InBackground(key)) return;
    StartBackground(key, id, grey, src, bucket);
}

void TextureCache::Preload(std::string_view path, int pixelWidth, int pixelHeight, bool grey) {
    uint32_t id = Sprite::InternPath(path);
    const float scale = FitScale(NaturalSize(id), pixelWidth, pixelHeight);
    Immediate now(*this);  // made ahead of time is the point: never a stand-in
    Get(id, scale, false);
    if (grey) Get(id, scale, true);
}

SDL_Texture* TextureCache::HoleTexture(float softness) {
    int key = static_cast<int>(std::lround(Clamp01(softness) * 100));
    for (auto& h : holes_)
        if (h.softnessKey == key) return h.texture;
    constexpr int kSide = 256;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    float soft = std::max(key / 100.0f, 1.0f / kSide);
    float inner = 1.0f - soft;
    SDL_LockSurface(s);
    for (int y = 0; y < kSide; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kSide; ++x) {
            float dx = (x + 0.5f) / (kSide * 0.5f) - 1.0f, dy = (y + 0.5f) / (kSide * 0.5f) - 1.0f;
            float t = Clamp01((std::sqrt(dx * dx + dy * dy) - inner) / soft);
            float a = t * t * (3 - 2 * t);
            row[x] = (static_cast<uint32_t>(std::lround(a * 255)) << 24) | 0x00FFFFFFu;
        }
    }
    SDL_UnlockSurface(s);
    SDL_Texture* tex = CreateTextureFromSurfaceInUploadOrder(renderer_, s);
    SDL_FreeSurface(s);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    holes_.push_back({key, tex});
    return tex;
}

}  // namespace kl
