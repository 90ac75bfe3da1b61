/*
 * Turns sprites, materials, fills and triangle meshes into SDL draws in output pixels for one
 * camera at a time. BeginCamera sets the transform and the bottom of the clip stack, and EndCamera
 * hands over what was drawn and clears both. Sprite calls compute a matrix and a texture part,
 * then end in DrawTexture, or in DrawGeometry for plain gradients. On GL renderers with batching
 * on, these and the flat fills go into a queue, so it must be flushed before renderer state
 * changes or anything is drawn directly. The counters for draws, texture runs and covered pixels
 * are kept along the way.
 */
#include "engine/render/RenderContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/FrameProfile.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/TextureCache.h"

namespace kl {
namespace {

// Rounds to the nearest step after clamping, so 0.5 gives 128 and values outside 0..1 saturate. An
// alpha just under 1, such as 0.999, still gives 255 and so counts as unfaded wherever the byte is
// compared.
Uint8 ToByte(float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); }

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The part [u0,u0+du] × [v0,v0+dv] of the unit square, as a map from the unit square.
Affine2 SubSquare(Rect uv) { return {uv.w, 0, 0, uv.h, uv.x, uv.y}; }

}  // namespace

RenderContext::RenderContext(SDL_Renderer* renderer, TextureCache& textures)
    : renderer_(renderer), textures_(textures) {
    clips_.reserve(16);
    SDL_RendererInfo info;
    const std::string name = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "";
    software_ = name == "software";
    // "opengl" and "opengles2": the renderer's context is current, so its glFlush is the one returned.
    if (name.rfind("opengl", 0) == 0) glFlush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    batching_ = batchOnGl && name.rfind("opengl", 0) == 0;
}

// Keeps a pointer to the camera, not a copy, so the camera must outlive the matching EndCamera.
void RenderContext::BeginCamera(const Camera& camera, int outputWidth, int outputHeight) {
    if (batching_) textures_.atlas().DrawingStarted();
    camera_ = &camera;
    outputW_ = outputWidth;
    outputH_ = outputHeight;
    worldToPixel_ = camera.WorldToPixelMatrix();
    pixelsPerUnit_ = camera.PixelsPerUnit();
    viewRect_ = camera.ViewRect();
    Rect px = camera.pixelRect();
    // The camera's rectangle is measured from the bottom of the output and is turned to a top-left
    // origin here: with an output 600 high, y 100 and h 200 give a top edge at 300.
    viewportPx_ = {px.x, static_cast<float>(outputHeight) - px.y - px.h, px.w, px.h};
    viewportPx_ = Intersect(viewportPx_, {0, 0, static_cast<float>(outputWidth), static_cast<float>(outputHeight)});
    // The viewport is the bottom of the stack, so every clip pushed during the camera is cut to
    // it.
    clips_.clear();
    clips_.push_back(viewportPx_);
    ApplyClip();
}

void RenderContext::Flush() {
    if (queue_.empty()) return;
    ScopedProfile timed(ProfileSection::GpuSubmit);
    queue_.Flush(renderer_);
}

// No clip is remembered as four zeros. The -1 values that ApplyClip stores match no rectangle
// SendClip can ask for, so they force the next call through. The flush must come before the clip
// is changed, or queued draws would be cut by the new rectangle.
void RenderContext::SetRendererClip(const SDL_Rect* clip) {
    const int want[4] = {clip ? clip->x : 0, clip ? clip->y : 0, clip ? clip->w : 0, clip ? clip->h : 0};
    if (std::equal(want, want + 4, appliedClip_)) return;
    Flush();  // the held draws were made under the old clip
    std::copy(want, want + 4, appliedClip_);
    SDL_RenderSetClipRect(renderer_, clip);
}

// Work passes through three stages in order: this context's queue goes to SDL, SDL's own pending
// commands go to GL, and glFlush has the driver start on them. Without a glFlush pointer only the
// first stage happens.
void RenderContext::SubmitQueued() {
    drawsSinceSubmit_ = 0;
    Flush();
    if (!glFlush_) return;
    ScopedProfile timed(ProfileSection::GpuHandOver);
    SDL_RenderFlush(renderer_);
    glFlush_();
}

void RenderContext::EndCamera() {
    // Handed over by camera, not more often: each hand-over costs the GPU a pass of its own over the output.
    if (drawsSinceSubmit_ > 0) SubmitQueued();
    // The stack is emptied along with the renderer's clip, so a draw made between cameras is
    // neither clipped nor counted against an old viewport.
    clips_.clear();
    SetRendererClip(nullptr);
    camera_ = nullptr;
}

// Unlike SendClip, this reaches the renderer even when the clip is unchanged, because the
// remembered one is first made invalid.
void RenderContext::ApplyClip() {
    Flush();
    std::fill(appliedClip_, appliedClip_ + 4, -1);  // the renderer's clip may have been reset under us
    SendClip();
}

void RenderContext::SendClip() {
    if (clips_.empty()) {
        SetRendererClip(nullptr);
        return;
    }
    const Rect& r = clips_.back();
    // No scissor at all when the clip is the whole output: GL drivers then skip the per-draw scissor work.
    if (r.x <= 0 && r.y <= 0 && r.x + r.w >= outputW_ && r.y + r.h >= outputH_) {
        SetRendererClip(nullptr);
        return;
    }
    // Rounds the edges, not the size, so two clips that share a fractional edge meet on the same
    // pixel. For x 10.4 and w 5.4 the edges are 10 and 16, a width of 6, where rounding the width
    // alone would give 5.
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    SDL_Rect sr{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    // SDL treats an empty clip rectangle as "no clipping"; a 0-size clip must hide everything instead.
    if (sr.w == 0 || sr.h == 0) sr = {-10, -10, 1, 1};
    SetRendererClip(&sr);
}

// Adds only the area inside the top clip, in fractional pixels. It suits axis-aligned boxes;
// rotated draws add their own area instead.
void RenderContext::CountCovered(float x, float y, float w, float h) {
    Rect r = clips_.empty() ? Rect{x, y, w, h} : Intersect(clips_.back(), {x, y, w, h});
    coveredPixels_ += static_cast<double>(r.w) * static_cast<double>(r.h);
}

// Each entry is already the intersection of everything below it, so the top alone describes the
// clip and a pop needs no recomputing.
void RenderContext::PushClip(Rect pixels) {
    clips_.push_back(clips_.empty() ? pixels : Intersect(clips_.back(), pixels));
    SendClip();
}

// Balanced calls leave the viewport at the bottom of the stack. With the stack empty, SendClip
// turns clipping off altogether.
void RenderContext::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    SendClip();
}

// A pixelsPerUnit of zero or less counts as 100, so a 200 by 50 picture is 2 by 0.5 units.
// DrawSpriteTinted applies the same default, and the two must agree or the darkness overlay would
// differ in size from the sprite.
Vec2 RenderContext::NaturalWorldSize(const Sprite& sprite) {
    if (sprite.empty()) return {};
    Vec2 n = sprite.rect ? Vec2{sprite.rect->w, sprite.rect->h} : textures_.NaturalSize(sprite.sourceId());
    float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100.0f;
    return n / ppu;
}

// Takes one of three routes: a queued quad when batching, two triangles when the map is sheared,
// or an SDL copy with optional rotation and flip.
void RenderContext::DrawTexture(SDL_Texture* texture, const Rect* src, const Affine2& m, Color color) {
    if (!texture || color.a <= 0) return;
    // The lengths of the matrix columns are the drawn width and height in pixels, whatever the
    // rotation. Skipping tiny ones also keeps collapsed quads out of the counters.
    float w = std::sqrt(m.a * m.a + m.b * m.b), h = std::sqrt(m.c * m.c + m.d * m.d);
    if (w < 1e-3f || h < 1e-3f) return;
    NoteDrawn(texture);
    CountDraw();
    // An opaque picture drawn unfaded replaces what is under it: no blending, a third cheaper on a software GL.
    const bool replaces = ToByte(color.a) == 255 && textures_.IsOpaque(texture);
    if (batching_) {
        int tw = 1, th = 1;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        const Rect s = src ? *src : Rect{0, 0, static_cast<float>(tw), static_cast<float>(th)};
        // Texel edges become fractions of the whole texture: a part from 64 to 128 in a texture
        // 256 wide gives u 0.25 to 0.5.
        const float u0 = s.x / tw, v0 = s.y / th, u1 = (s.x + s.w) / tw, v1 = (s.y + s.h) / th;
        const Rect box = QueueQuad(texture, !replaces, m, {u0, v0, u1 - u0, v1 - v0}, color);
        // An axis-aligned quad equals its box, so its overlap with the clip can be counted
        // exactly. A turned one adds its full area, the determinant, with no clipping.
        if (std::fabs(m.b) < 1e-4f * w && std::fabs(m.c) < 1e-4f * h)
            CountCovered(box.x, box.y, box.w, box.h);
        else
            coveredPixels_ += std::fabs(static_cast<double>(m.Determinant()));
        return;
    }
    // Colour, alpha and blend mode are state of the texture and stay from draw to draw, so they
    // are set each time. An opaque picture needs blending put back when it is drawn faded after an
    // unfaded draw.
    SDL_SetTextureColorMod(texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
    SDL_SetTextureAlphaMod(texture, ToByte(color.a));
    if (textures_.IsOpaque(texture)) SDL_SetTextureBlendMode(texture, replaces ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

    // The dot product of the two columns is zero when they are perpendicular, as under any
    // rotation. Dividing out w times h, in effect, makes the tolerance independent of the drawn
    // size.
    bool sheared = std::fabs(m.a * m.c + m.b * m.d) > 1e-3f * w * h;
    if (sheared) {
        int tw = 1, th = 1;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        Rect s = src ? *src : Rect{0, 0, static_cast<float>(tw), static_cast<float>(th)};
        float u0 = s.x / tw, v0 = s.y / th, u1 = (s.x + s.w) / tw, v1 = (s.y + s.h) / th;
        SDL_Vertex v[4];
        const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            Vec2 p = m.Apply(corners[i]);
            v[i].position = {p.x, p.y};
            v[i].color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};  // per vertex
            v[i].tex_coord = {corners[i].x ? u1 : u0, corners[i].y ? v1 : v0};
        }
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, texture, v, 4, idx, 6);
        coveredPixels_ += std::fabs(static_cast<double>(m.Determinant()));
        return;
    }

    // SDL turns a copy about the centre of its destination when given no other point, so the
    // unrotated rectangle is placed around the mapped centre of the unit square.
    Vec2 c = m.Apply({0.5f, 0.5f});
    SDL_FRect dst{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
    SDL_Rect srcRect{0, 0, 0, 0};
    const SDL_Rect* sp = nullptr;
    if (src) {
        int x0 = static_cast<int>(std::lround(src->x)), y0 = static_cast<int>(std::lround(src->y));
        int x1 = static_cast<int>(std::lround(src->x + src->w)), y1 = static_cast<int>(std::lround(src->y + src->h));
        // Edges are rounded to whole texels, and at least one texel is kept so that a very thin
        // part still has something to copy.
        srcRect = {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
        sp = &srcRect;
    }
    // The angle is that of the picture's u axis on screen; with y down, a positive one turns
    // clockwise, as SDL expects. A mirrored map adds a vertical flip: a = -10, d = 5 gives 180
    // degrees and a negative determinant, and the half turn plus the vertical flip make a
    // left-right mirror.
    double angle = std::atan2(m.b, m.a) * kRad2Deg;
    bool mirrored = m.Determinant() < 0;
    if (!mirrored && std::fabs(angle) < 1e-4) {
        // May narrow dst and point sp at srcRect, so both must be final before this call and are
        // used only as it leaves them.
        if (!clips_.empty() && !TrimToClip(texture, sp, srcRect, dst)) return;
        if (software_) {
            // The software renderer cuts a rectangle's position and size to whole pixels separately, so two pieces
            // that meet on a fractional edge can leave a one-pixel seam. Round the edges instead: pieces that
            // share an edge share the pixel it lands on.
            const float x0 = std::round(dst.x), y0 = std::round(dst.y);
            const float x1 = std::round(dst.x + dst.w), y1 = std::round(dst.y + dst.h);
            dst = {x0, y0, std::max(1.0f, x1 - x0), std::max(1.0f, y1 - y0)};  // never thinner than a pixel
        }
        SDL_RenderCopyF(renderer_, texture, sp, &dst);
        CountCovered(dst.x, dst.y, dst.w, dst.h);
    } else {
        SDL_RenderCopyExF(renderer_, texture, sp, &dst, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        coveredPixels_ += static_cast<double>(dst.w) * static_cast<double>(dst.h);
    }
}

// The clip stack must not be empty, as its top is read without a check. When nothing needs
// trimming, the arguments are left as they were and the result is true.
bool RenderContext::TrimToClip(SDL_Texture* texture, const SDL_Rect*& sp, SDL_Rect& srcRect, SDL_FRect& dst) const {
    // Only pictures far larger than what shows (the sea's backdrops): the software renderer scales the whole
    // picture into a temporary surface before clipping, which for a backdrop hundreds of screens tall fails (it
    // is not drawn at all) or costs a frame's time. Copy just the whole texels that reach the clip instead.
    const Rect& clip = clips_.back();
    if (dst.w <= 2 * clip.w && dst.h <= 2 * clip.h) return true;
    SDL_Rect base;
    if (sp) {
        // Copied by value because sp may already point at srcRect, which is overwritten below.
        base = *sp;
    } else {
        base = {0, 0, 0, 0};
        SDL_QueryTexture(texture, nullptr, nullptr, &base.w, &base.h);
    }
    if (base.w <= 0 || base.h <= 0) return true;
    const float vx0 = std::max(dst.x, clip.x), vx1 = std::min(dst.x + dst.w, clip.x + clip.w);
    const float vy0 = std::max(dst.y, clip.y), vy1 = std::min(dst.y + dst.h, clip.y + clip.h);
    if (vx1 <= vx0 || vy1 <= vy0) return false;  // nothing of it shows
    const float kx = dst.w / static_cast<float>(base.w), ky = dst.h / static_cast<float>(base.h);
    // Rounds outward so that partly visible texels are kept, and always leaves at least one. Take
    // 100 texels drawn 1000 pixels wide from x -250, with a clip of 0..205: k is 10, the span
    // 250..455 gives texels 25 to 46, and the new destination starts at 0 and is 210 wide.
    auto texels = [](float from, float to, float k, int count, int& first, int& last) {
        first = std::clamp(static_cast<int>(std::floor(from / k)), 0, count - 1);
        last = std::clamp(static_cast<int>(std::ceil(to / k)), first + 1, count);
    };
    int x0, x1, y0, y1;
    texels(vx0 - dst.x, vx1 - dst.x, kx, base.w, x0, x1);
    texels(vy0 - dst.y, vy1 - dst.y, ky, base.h, y0, y1);
    srcRect = {base.x + x0, base.y + y0, x1 - x0, y1 - y0};
    sp = &srcRect;
    // Rebuilt from whole texels at the same scale, so the picture does not shift or stretch. It
    // may overhang the clip by part of a texel, which the renderer's clip cuts off.
    dst = {dst.x + static_cast<float>(x0) * kx, dst.y + static_cast<float>(y0) * ky, static_cast<float>(x1 - x0) * kx,
           static_cast<float>(y1 - y0) * ky};
    return true;
}

// The tint goes into the vertices instead of the texture's colour state, since a held draw would
// otherwise be sent with whatever tint was set last.
Rect RenderContext::QueueQuad(SDL_Texture* texture, bool blend, const Affine2& m, Rect uv, Color color) {
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    DrawQueue::Vertex v[4];
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = m.Apply(corners[i]);
        v[i] = {p.x, p.y, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a),
                uv.x + corners[i].x * uv.w, uv.y + corners[i].y * uv.h};
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    const Rect box{x0, y0, x1 - x0, y1 - y0};
    queue_.Add(texture, blend, v, 4, kQuad, 6, box);
    return box;
}

// Untextured draws each start a run of their own, even one after another, and make the next
// textured draw start one too.
void RenderContext::NoteDrawn(SDL_Texture* texture) {
    if (texture != lastTexture_ || !texture) ++textureRuns_;
    lastTexture_ = texture;
    if (texture && textures_.useAtlas) textures_.atlas().NoteDrawn(texture);
}

void RenderContext::DrawTexturePixels(SDL_Texture* texture, const Rect* src, Rect dst, Color color) {
    DrawTexture(texture, src, Affine2{dst.w, 0, 0, dst.h, dst.x, dst.y}, color);
}

// Has three routes: a textured quad from the current atlas page, a queued flat quad, or a direct
// SDL fill.
void RenderContext::FillRectPixels(Rect px, Color color) {
    if (color.a <= 0 || px.w <= 0 || px.h <= 0) return;
    // A small fill between draws of an atlas page is drawn from the page's white square: it stays in their batch.
    // A large one stays flat, which a software GL fills at half the cost of a textured one.
    if (lastTexture_ && px.w * px.h <= kAtlasFillShare * static_cast<float>(outputW_) * static_cast<float>(outputH_) &&
        textures_.atlas().IsPage(lastTexture_)) {
        // The limit is 0.15 of the output area: at 1920 by 1080 that is 311040 pixels, so a 600 by
        // 500 fill comes here and a 600 by 600 one does not. DrawTexture does the counting on this
        // route.
        const Rect white{TextureAtlas::kWhiteX, TextureAtlas::kWhiteY, TextureAtlas::kWhiteSide,
                         TextureAtlas::kWhiteSide};
        DrawTexture(lastTexture_, &white, Affine2{px.w, 0, 0, px.h, px.x, px.y}, color);
        return;
    }
    // A flat fill breaks the run, so later fills stay flat too until an atlas page is drawn again.
    lastTexture_ = nullptr;
    ++textureRuns_;
    if (batching_) {
        QueueQuad(nullptr, true, Affine2{px.w, 0, 0, px.h, px.x, px.y}, {}, color);
        CountCovered(px.x, px.y, px.w, px.h);
        CountDraw();
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_FRect r{px.x, px.y, px.w, px.h};
    SDL_RenderFillRectF(renderer_, &r);
    CountCovered(px.x, px.y, px.w, px.h);
    CountDraw();
}

// Uses the viewport set by BeginCamera, so it must come after it.
void RenderContext::ClearViewport(Color color, int outputWidth, int outputHeight) {
    // The clear goes straight to the renderer, so held draws must go out first or they would land
    // on top of it.
    Flush();
    lastTexture_ = nullptr;
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), 255);
    const Rect& v = viewportPx_;
    if (v.x <= 0 && v.y <= 0 && v.w >= outputWidth && v.h >= outputHeight) {
        // A whole-output clear is far cheaper on the GPU than a blended full-screen rectangle.
        SDL_RenderClear(renderer_);
    } else {
        // Without blending the fill overwrites what was there, as a clear does.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_FRect r{v.x, v.y, v.w, v.h};
        SDL_RenderFillRectF(renderer_, &r);
    }
    CountDraw();
}

// Converts the vertices into a reused buffer in the queue's layout, estimates the covered area
// triangle by triangle, then queues or sends the mesh. Indices must lie within the vertex list;
// they are used unchecked.
void RenderContext::DrawGeometry(SDL_Texture* texture, const std::vector<PixelVertex>& vertices,
                                 const std::vector<int>& indices) {
    if (vertices.size() < 3) return;
    NoteDrawn(texture);
    CountDraw();
    queued_.resize(vertices.size());
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // Opaque colours over nothing or an opaque picture replace what is under them (a sky, the water): no blending,
    // as for an opaque picture drawn unfaded.
    bool replaces = !texture || textures_.IsOpaque(texture);
    for (size_t i = 0; i < vertices.size(); ++i) {
        const PixelVertex& pv = vertices[i];
        // Texture coordinates are clamped to 0..1, so a mesh cannot repeat a texture by going past
        // its edge.
        queued_[i] = {pv.position.x, pv.position.y, ToByte(pv.color.r), ToByte(pv.color.g), ToByte(pv.color.b),
                      ToByte(pv.color.a), Clamp01(pv.uv.x), Clamp01(pv.uv.y)};
        // One vertex that is not fully opaque makes the whole mesh blend.
        replaces = replaces && queued_[i].a == 255;
        x0 = std::min(x0, pv.position.x), y0 = std::min(y0, pv.position.y);
        x1 = std::max(x1, pv.position.x), y1 = std::max(y1, pv.position.y);
    }
    const std::vector<int>* idx = &indices;
    if (indices.empty()) {
        // Leftover vertices that make no full triangle are dropped: 8 vertices give 6 indices.
        queuedIndices_.resize(vertices.size() / 3 * 3);
        for (size_t i = 0; i < queuedIndices_.size(); ++i) queuedIndices_[i] = static_cast<int>(i);
        idx = &queuedIndices_;
    }
    for (size_t i = 0; i + 2 < idx->size(); i += 3) {
        const Vec2 a = vertices[(*idx)[i]].position, b = vertices[(*idx)[i + 1]].position,
                   c = vertices[(*idx)[i + 2]].position;
        // The triangle's area, times the share of its box inside the clip (exact for the halves of a rectangle).
        const double area = 0.5 * std::fabs(static_cast<double>((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)));
        const Rect box{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}),
                       std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x}),
                       std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y})};
        const double boxArea = static_cast<double>(box.w) * box.h;
        // A box with no area belongs to a flat triangle and would divide by zero below.
        if (clips_.empty() || boxArea <= 0) {
            coveredPixels_ += area;
        } else {
            const Rect in = Intersect(clips_.back(), box);
            // A right triangle with sides of 10 has area 50 in a box of 100; if the clip keeps
            // half of the box, 25 is added.
            coveredPixels_ += area * std::max(0.0, static_cast<double>(in.w) * in.h) / boxArea;
        }
    }
    if (batching_) {
        queue_.Add(texture, !replaces, queued_.data(), static_cast<int>(queued_.size()), idx->data(),
                   static_cast<int>(idx->size()), {x0, y0, x1 - x0, y1 - y0});
        return;
    }
    const SDL_BlendMode blend = replaces ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // SDL takes the blend mode from the renderer for untextured triangles and from the texture for
    // textured ones, so both are set.
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        if (textures_.IsOpaque(texture)) SDL_SetTextureBlendMode(texture, blend);
    }
    const DrawQueue::Vertex* v = queued_.data();
    // Position, colour and texture coordinates are read from one interleaved array with the vertex
    // size as stride. The colour pointer relies on r, g, b and a being four adjacent bytes in
    // DrawQueue::Vertex.
    SDL_RenderGeometryRaw(renderer_, texture, &v->x, sizeof *v, reinterpret_cast<const SDL_Color*>(&v->r), sizeof *v,
                          texture ? &v->u : nullptr, texture ? static_cast<int>(sizeof *v) : 0,
                          static_cast<int>(queued_.size()), idx->data(), static_cast<int>(idx->size()), sizeof(int));
}

// The sprite must be present and not empty; callers check this. Everything is worked out once for
// the whole sprite, then drawn once, or twice when partly grey.
void RenderContext::DrawSpriteTinted(const SpriteDraw& draw, Color color, float grey) {
    const Sprite& sprite = *draw.sprite;
    uint32_t id = sprite.sourceId();
    Rect part;
    if (sprite.rect) {
        part = *sprite.rect;
    } else {
        Vec2 natural = textures_.NaturalSize(id);
        part = {0, 0, natural.x, natural.y};
    }
    float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100.0f;
    // One nonzero side is enough for the given size to be used, so {2, 0} is not replaced by the
    // natural size.
    Vec2 size = (draw.size.x != 0 || draw.size.y != 0) ? draw.size : Vec2{part.w / ppu, part.h / ppu};
    float fx = draw.flipX ? -1.0f : 1.0f, fy = draw.flipY ? -1.0f : 1.0f;
    // Unit square of the picture (u right, v down) → local units around the pivot; flips mirror about the pivot.
    Affine2 local{fx * size.x, 0, 0, -fy * size.y, -fx * size.x * sprite.pivot.x, fy * size.y * (1 - sprite.pivot.y)};
    // Applied right to left: unit square, local units, world, pixels. For size {2, 1} and a
    // centred pivot without flips, the picture's top-left corner becomes (-1, 0.5) in local units.
    Affine2 full = worldToPixel_ * draw.world * local;
    float pxW = std::sqrt(full.a * full.a + full.b * full.b), pxH = std::sqrt(full.c * full.c + full.d * full.d);
    // Output pixels per picture pixel on the more enlarged axis. It comes from the whole sprite,
    // not from draw.uv, so the pieces of a scrolled or partly revealed sprite ask for the same
    // scale and their edges match.
    float scale = std::max(pxW / std::max(part.w, 1e-3f), pxH / std::max(part.h, 1e-3f));
    if (draw.maxRasterScale > 0) scale = std::min(scale, draw.maxRasterScale);

    Affine2 m = full * SubSquare(draw.uv);
    auto drawOne = [&](bool greyTex, float alpha) {
        const TextureEntry& e = Texture(draw, scale, greyTex);
        // draw.uv decides where the piece lands on screen, and the shift changes only which part
        // of the picture appears there.
        Rect t{draw.uv.x + draw.texShift.x, draw.uv.y + draw.texShift.y, draw.uv.w, draw.uv.h};
        // A plain blend of the whole picture, no part of it wrapped round: the same colours from vertices.
        if (!e.gradient.empty() && !e.placeholder && !sprite.rect && t.h > 1e-5f && t.y >= -1e-5f &&
            t.y + t.h <= 1 + 1e-5f)
            return DrawGradient(e.gradient, t.y, t.y + t.h, m, {color.r, color.g, color.b, color.a * alpha});
        Rect src;
        if (e.placeholder) {
            // A placeholder is stretched over the whole picture, so the sprite's own rectangle and
            // scale do not apply to it.
            src = {t.x * e.width, t.y * e.height, t.w * e.width, t.h * e.height};
        } else {
            // Picture pixels become raster pixels: a part {10, 20, 40, 40} shown whole at scale 2
            // reads {20, 40, 80, 80}.
            src = {(part.x + t.x * part.w) * e.scale, (part.y + t.y * part.h) * e.scale, t.w * part.w * e.scale,
                   t.h * part.h * e.scale};
        }
        Affine2 drawn = m;
        // Only the part of it that shows: the transparent edges round a picture would cost a filtered fill for
        // nothing.
        const float w = static_cast<float>(e.width) + 1e-3f, h = static_cast<float>(e.height) + 1e-3f;
        if (e.visible.w > 0 && !e.placeholder && src.w > 0 && src.h > 0 && src.x >= -1e-3f && src.y >= -1e-3f &&
            src.x + src.w <= w && src.y + src.h <= h) {
            const Rect kept = Intersect(src, e.visible);
            if (kept.w <= 0 || kept.h <= 0) return;
            // The quad shrinks by the same fractions as the source, so the rest stays in place. If
            // src spans 0..100 and 25..75 is visible, the quad keeps its middle half, starting at
            // 0.25.
            drawn = m * SubSquare({(kept.x - src.x) / src.w, (kept.y - src.y) / src.h, kept.w / src.w, kept.h / src.h});
            src = kept;
        }
        // Must follow the trimming, which compares src with e.visible and the entry's own width
        // and height.
        src = e.InTexture(src);
        DrawTexture(e.texture, &src, drawn, {color.r, color.g, color.b, color.a * alpha});
    };
    grey = Clamp01(grey);
    // Partial grey is a cross-fade: the colour picture goes down first and the grey one over it.
    // At 0.3 an opaque, unfaded picture ends as 70 percent colour and 30 percent grey; at 0 or 1 a
    // single draw is enough.
    if (grey < 1.0f) drawOne(false, 1.0f);
    if (grey > 0.0f) drawOne(true, grey >= 1.0f ? 1.0f : grey);
}

// Needs v1 greater than v0, since rows are placed by their share of that span. A pair of vertices
// is laid at each end and at each stop between, and the GPU or rasteriser blends the colours from
// row to row.
void RenderContext::DrawGradient(const std::vector<GradientStop>& stops, float v0, float v1, const Affine2& uvToPixel,
                                 Color tint) {
    gradientVertices_.clear();
    gradientIndices_.clear();
    auto row = [&](float v) {
        const float down = (v - v0) / (v1 - v0);
        const Color c = GradientAt(stops, v) * tint;
        gradientVertices_.push_back({uvToPixel.Apply({0, down}), c, {0, 0}});
        gradientVertices_.push_back({uvToPixel.Apply({1, down}), c, {0, 0}});
    };
    row(v0);
    // Stops at or very near the ends are left out because those rows are added anyway and would
    // give quads of no height. The stops must run from top to bottom for the rows to be in order.
    for (const GradientStop& s : stops)
        if (s.v > v0 + 1e-5f && s.v < v1 - 1e-5f) row(s.v);
    row(v1);
    // Each step joins one row to the next: three rows make vertices 0 to 5 and the triangles 0 1
    // 3, 0 3 2, 2 3 5 and 2 5 4.
    for (int i = 0; i + 3 < static_cast<int>(gradientVertices_.size()); i += 2)
        gradientIndices_.insert(gradientIndices_.end(), {i, i + 1, i + 3, i, i + 3, i + 2});
    DrawGeometry(nullptr, gradientVertices_, gradientIndices_);
}

// Tries the caller's memo before asking the cache. The memo holds a bare pointer to the entry, so
// the generation must be compared before it is followed.
const TextureEntry& RenderContext::Texture(const SpriteDraw& draw, float scale, bool grey) {
    uint32_t id = draw.sprite->sourceId();
    SpriteTextureMemo* memo = draw.memo ? &draw.memo[grey ? 1 : 0] : nullptr;
    if (memo && memo->entry && memo->generation == textures_.generation() && memo->sourceId == id &&
        scale >= memo->minScale && scale <= memo->maxScale)
        return *memo->entry;
    const TextureEntry& e = textures_.Get(id, scale, grey);
    // A pending entry is not remembered, so the next draw asks the cache again and can pick up the
    // finished texture.
    if (memo && !e.pending) {
        // Placeholders and fixed-size pictures match any scale up to 1e30. Otherwise an entry of
        // scale 1 serves wanted scales from about 0.84 to 1.06.
        bool fixed = e.placeholder || textures_.IsFixedSize(id);
        // The same range the cache maps to this texture: its bucket, plus the small reuse above it.
        *memo = {textures_.generation(), id, fixed ? 0.0f : e.scale / 1.1892f, fixed ? 1e30f : e.scale * 1.06f, &e};
    }
    return e;
}

void RenderContext::DrawSprite(const SpriteDraw& draw) {
    if (!draw.sprite || draw.sprite->empty()) return;
    DrawSpriteTinted(draw, draw.color, draw.grayScale);
}

void RenderContext::DrawSprite(const SpriteDraw& draw, const Material* material) {
    if (!material) return DrawSprite(draw);
    // Darkness leaves before the sprite check below because it can draw without a sprite; the grid
    // reveal makes that check itself.
    switch (material->effect) {
        case MaterialEffect::Darkness:
            return DrawDarkness(draw, *material);
        case MaterialEffect::GridReveal:
            return DrawGridReveal(draw, *material);
        case MaterialEffect::Sprite:
            break;
    }
    if (!draw.sprite || draw.sprite->empty()) return;
    // The tints multiply, while for grey the stronger of the draw's and the material's wins.
    Color color = draw.color * material->GetColor("_Color");
    float grey = std::max(draw.grayScale, material->GetFloat("_GrayScale"));
    if (material->mainTextureOffset != Vec2{}) return DrawScrolled(draw, material->mainTextureOffset, color, grey);
    DrawSpriteTinted(draw, color, grey);
}

void RenderContext::DrawScrolled(const SpriteDraw& draw, Vec2 offset, Color color, float grey) {
    // The picture repeats: the quad splits where the wrapped picture's edge falls, at most into four parts.
    // Offsets are in picture units with v up, as the game sets them; pictures are stored with v down.
    float ox = offset.x - std::floor(offset.x), oy = -offset.y - std::floor(-offset.y);
    // With an offset of {0.25, 0}, the first piece covers u 0 to 0.75 and shows the picture from
    // 0.25 to 1; the second covers 0.75 to 1 with a shift of -0.75 and shows 0 to 0.25. The second
    // row has no height and is skipped.
    SpriteDraw part = draw;
    for (int row = 0; row < 2; ++row) {
        float v0 = row == 0 ? 0 : 1 - oy, v1 = row == 0 ? 1 - oy : 1;
        if (v1 - v0 <= 1e-5f) continue;
        for (int col = 0; col < 2; ++col) {
            float u0 = col == 0 ? 0 : 1 - ox, u1 = col == 0 ? 1 - ox : 1;
            if (u1 - u0 <= 1e-5f) continue;
            part.uv = {u0, v0, u1 - u0, v1 - v0};
            part.texShift = {col == 0 ? ox : ox - 1, row == 0 ? oy : oy - 1};
            DrawSpriteTinted(part, color, grey);
        }
    }
}

// Reveals cells left to right, row by row from the top, in at most two draws: the full rows as one
// piece and the started row as another. On a 4 by 3 grid a progress of 0.5 gives 6 cells, so one
// full row and two cells of the next.
void RenderContext::DrawGridReveal(const SpriteDraw& draw, const Material& material) {
    if (!draw.sprite || draw.sprite->empty()) return;
    int gx = std::max(1, static_cast<int>(std::lround(material.GetFloat("_GridX", 1))));
    int gy = std::max(1, static_cast<int>(std::lround(material.GetFloat("_GridY", 1))));
    float progress = Clamp01(material.GetFloat("_Progress", 1));
    // The small addition keeps a product that should be whole, but came out just below it, from
    // losing a cell.
    int cells = static_cast<int>(std::floor(progress * static_cast<float>(gx * gy) + 1e-3f));
    cells = std::min(cells, gx * gy);
    int rows = cells / gx, rest = cells % gx;
    Color color = draw.color * material.GetColor("_Color");
    float grey = std::max(draw.grayScale, material.GetFloat("_GrayScale"));
    SpriteDraw part = draw;
    if (rows > 0) {
        part.uv = {0, 0, 1, static_cast<float>(rows) / gy};
        DrawSpriteTinted(part, color, grey);
    }
    if (rest > 0) {
        part.uv = {0, static_cast<float>(rows) / gy, static_cast<float>(rest) / gx, 1.0f / gy};
        DrawSpriteTinted(part, color, grey);
    }
}

// Covers the quad with a flat colour, leaving a soft hole when the radius is large enough. The
// overlay is a tinted hole texture with four flat bands around it.
void RenderContext::DrawDarkness(const SpriteDraw& draw, const Material& material) {
    Color tint = draw.color * material.GetColor("_Color");
    Color dark = material.GetColor("_DarkColor", Color::Hex(0x02040A));
    Color fill{dark.r * tint.r, dark.g * tint.g, dark.b * tint.b, dark.a * tint.a};
    if (fill.a <= 0) return;

    Vec2 size = draw.size;
    Vec2 pivot{0.5f, 0.5f};
    if (draw.sprite && !draw.sprite->empty()) {
        if (size.x == 0 && size.y == 0) size = NaturalWorldSize(*draw.sprite);
        pivot = draw.sprite->pivot;
    }
    // The overlay stays axis-aligned on screen: its pixel rectangle is the bounding box of the quad.
    Affine2 m = worldToPixel_ * draw.world;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        Vec2 p = m.Apply({(corner.x - pivot.x) * size.x, (corner.y - pivot.y) * size.y});
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // Edges are rounded before the size is taken, so width and height are whole pixels and match
    // the clip pushed below.
    Rect quad{std::round(minX), std::round(minY), std::round(maxX) - std::round(minX),
              std::round(maxY) - std::round(minY)};
    // The radius is a share of the quad's width, so the hole stays round when the quad is not
    // square. The centre's height is measured from the bottom and turned over for pixels with y
    // down.
    float radius = material.GetFloat("_Radius") * quad.w;
    float cx = quad.x + Clamp01(material.GetFloat("_CenterX", 0.5f)) * quad.w;
    float cy = quad.y + (1 - Clamp01(material.GetFloat("_CenterY", 0.5f))) * quad.h;

    // The hole square may reach past the quad, and the clip cuts off what hangs over. The matching
    // pop must be reached on both branches.
    PushClip(quad);
    if (radius < 0.5f) {
        FillRectPixels(quad, fill);
    } else {
        // Whole-pixel edges so the hole square and the four bands meet without a seam or an overlap.
        float hx0 = std::floor(cx - radius), hx1 = std::ceil(cx + radius);
        float hy0 = std::floor(cy - radius), hy1 = std::ceil(cy + radius);
        DrawTexturePixels(textures_.HoleTexture(material.GetFloat("_Softness", 0.35f)), nullptr,
                          {hx0, hy0, hx1 - hx0, hy1 - hy0}, fill);
        float x0 = quad.x, y0 = quad.y, x1 = quad.x + quad.w, y1 = quad.y + quad.h;
        // For a quad of 100 by 100 and a hole from 30 to 70 both ways, the bands are 100 by 30
        // above and below and 30 by 40 at each side. Clamping gives a band no size where the hole
        // passes the edge, and FillRectPixels drops it.
        float by0 = Clamp(hy0, y0, y1), by1 = Clamp(hy1, y0, y1);
        FillRectPixels({x0, y0, x1 - x0, by0 - y0}, fill);
        FillRectPixels({x0, by1, x1 - x0, y1 - by1}, fill);
        FillRectPixels({x0, by0, Clamp(hx0, x0, x1) - x0, by1 - by0}, fill);
        FillRectPixels({Clamp(hx1, x0, x1), by0, x1 - Clamp(hx1, x0, x1), by1 - by0}, fill);
    }
    PopClip();
}

}  // namespace kl
