#include "engine/ui/UIImage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/RectTransform.h"

namespace kl {

namespace {
// The smallest middle, in output pixels, drawn as a plain quad: about what a draw call and a split run cost the
// main thread on a software GL, in the fill it saves.
constexpr float kPlainMiddleMinPixels = 40000;
}  // namespace

Vec2 UIImage::NativeSize() const {
    if (sprite.rect) return {sprite.rect->w, sprite.rect->h};
    if (RenderDevice* dev = RenderDevice::Current(); dev && !sprite.empty())
        return dev->textures().NaturalSize(sprite.sourceId());
    return {100, 100};
}

void UIImage::SetNativeSize() {
    if (auto* rt = rectTransform()) rt->SetSize(NativeSize());
}

void UIImage::DrawUI(UIDrawContext& dc) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    if (sprite.empty()) {
        // A plain colour honours the fill too (progress bars without a picture).
        if (type == Type::Filled && fillMethod != FillMethod::Radial360) {
            float f = Clamp01(fillAmount);
            if (fillMethod == FillMethod::Horizontal)
                r = fillFromEnd ? Rect{r.x + r.w * (1 - f), r.y, r.w * f, r.h} : Rect{r.x, r.y, r.w * f, r.h};
            else
                r = fillFromEnd ? Rect{r.x, r.y + r.h * (1 - f), r.w, r.h * f} : Rect{r.x, r.y, r.w, r.h * f};
        }
        FillRect(dc, r, color);
        return;
    }
    if (preserveAspect) {
        Vec2 n = NativeSize();
        if (n.x > 0 && n.y > 0) {
            float k = std::min(r.w / n.x, r.h / n.y);
            Rect fit{r.x + (r.w - n.x * k) * 0.5f, r.y + (r.h - n.y * k) * 0.5f, n.x * k, n.y * k};
            r = fit;
        }
    }
    switch (type) {
        case Type::Simple:
            DrawSpriteRect(dc, sprite, r, color);
            break;
        case Type::Sliced:
            DrawSliced(dc, r);
            break;
        case Type::Filled: {
            float f = Clamp01(fillAmount);
            if (f <= 0) return;
            if (fillMethod == FillMethod::Radial360) {
                DrawRadial(dc, r);
            } else if (fillMethod == FillMethod::Horizontal) {
                Rect part = fillFromEnd ? Rect{r.x + r.w * (1 - f), r.y, r.w * f, r.h} : Rect{r.x, r.y, r.w * f, r.h};
                Rect src = fillFromEnd ? Rect{1 - f, 0, f, 1} : Rect{0, 0, f, 1};
                DrawSpriteRect(dc, sprite, part, color, src);
            } else {
                // v runs down the picture; filling from the bottom shows its lower part.
                Rect part = fillFromEnd ? Rect{r.x, r.y + r.h * (1 - f), r.w, r.h * f} : Rect{r.x, r.y, r.w, r.h * f};
                Rect src = fillFromEnd ? Rect{0, 0, 1, f} : Rect{0, 1 - f, 1, f};
                DrawSpriteRect(dc, sprite, part, color, src);
            }
            break;
        }
    }
}

void UIImage::DrawSliced(UIDrawContext& dc, Rect r) {
    Vec2 n = NativeSize();
    float l = border[0], b = border[1], rr = border[2], t = border[3];
    if (n.x <= 0 || n.y <= 0 || (l + rr) <= 0) {
        DrawSpriteRect(dc, sprite, r, color);
        return;
    }
    float k = borderScale;
    // Shrink the borders when the rectangle is smaller than both borders together.
    float sx = std::min(1.0f, r.w / std::max(1e-3f, (l + rr) * k)),
          sy = std::min(1.0f, r.h / std::max(1e-3f, (b + t) * k));
    float L = l * k * sx, R = rr * k * sx, B = b * k * sy, T = t * k * sy;
    float xs[4] = {r.x, r.x + L, r.x + r.w - R, r.x + r.w};
    float ys[4] = {r.y, r.y + B, r.y + r.h - T, r.y + r.h};  // bottom to top
    // One texture for all nine parts, at the corners' scale: the stretched middle is a plain fill, and sizing the
    // texture by it would rasterise a wide panel at many times the size its corners are drawn at.
    const float cornerPx = std::max({l, rr, b, t});
    const float cornerScale = std::max(sx, sy) * k * std::sqrt(dc.localToPixel.ApplyVector({1, 0}).SqrLength());
    const float rasterScale = cornerPx > 0 ? std::max(cornerScale, 1e-3f) : 0;
    float us[4] = {0, l / n.x, 1 - rr / n.x, 1};
    float vs[4] = {1, 1 - b / n.y, t / n.y, 0};  // v down: bottom of the picture is v = 1
    if (dc.ctx.software()) {
        for (int iy = 0; iy < 3; ++iy)
            for (int ix = 0; ix < 3; ++ix) {
                Rect part{xs[ix], ys[iy], xs[ix + 1] - xs[ix], ys[iy + 1] - ys[iy]};
                Rect src{us[ix], vs[iy + 1], us[ix + 1] - us[ix], vs[iy] - vs[iy + 1]};
                if (part.w > 0.01f && part.h > 0.01f && src.w > 0 && src.h > 0)
                    DrawSpriteRect(dc, sprite, part, color, src, rasterScale);
            }
        return;
    }
    Color c = color;
    c.a *= dc.alpha;
    TextureCache& cache = dc.ctx.textures();
    const TextureEntry& tex = cache.Get(sprite.sourceId(), rasterScale > 0 ? rasterScale : 1.0f);
    if (c.a <= 0.001f || !tex.texture) return;  // a prewarm: the texture is made, nothing is drawn
    // The nine parts share their edges' vertices and go out as one draw: one call instead of nine, no seams.
    const Rect whole = sprite.rect ? *sprite.rect : Rect{0, 0, n.x, n.y};
    const float tw = static_cast<float>(std::max(1, tex.textureWidth)),
                th = static_cast<float>(std::max(1, tex.textureHeight));
    // Cut to the picture: a part computed through the scale can reach a hair past its edge.
    auto texU = [&](float u) {
        return (static_cast<float>(tex.x) + std::clamp((whole.x + u * whole.w) * tex.scale, 0.0f,
                                                       static_cast<float>(tex.width))) / tw;
    };
    auto texV = [&](float v) {
        return (static_cast<float>(tex.y) + std::clamp((whole.y + v * whole.h) * tex.scale, 0.0f,
                                                       static_cast<float>(tex.height))) / th;
    };
    // A face of one colour, with the texels a filter reads around it: the middle is a plain quad of that colour,
    // the same pixels without the texture lookups. It is a draw call of its own, and splits the picture's run in
    // two: worth it for a board's face, not for a button's.
    const Rect middle{(whole.x + us[1] * whole.w) * tex.scale, (whole.y + vs[2] * whole.h) * tex.scale,
                      (us[2] - us[1]) * whole.w * tex.scale, (vs[1] - vs[2]) * whole.h * tex.scale};
    const Vec2 across = dc.localToPixel.ApplyVector({xs[2] - xs[1], 0}),
               down = dc.localToPixel.ApplyVector({0, ys[2] - ys[1]});
    const float middlePixels = std::fabs(across.x * down.y - across.y * down.x);
    const bool plainMiddle = middlePixels >= kPlainMiddleMinPixels && tex.solidMiddle.Covers(middle);
    std::vector<PixelVertex>& v = slicedVertices_;
    std::vector<int>& idx = slicedIndices_;
    v.clear();
    idx.clear();
    for (int iy = 0; iy < 4; ++iy)
        for (int ix = 0; ix < 4; ++ix)
            v.push_back({dc.localToPixel.Apply({xs[ix], ys[iy]}), c, {texU(us[ix]), texV(vs[iy])}});
    bool middleDrawn = false;
    for (int iy = 0; iy < 3; ++iy)
        for (int ix = 0; ix < 3; ++ix) {
            if (xs[ix + 1] - xs[ix] <= 0.01f || ys[iy + 1] - ys[iy] <= 0.01f) continue;
            if (us[ix + 1] <= us[ix] || vs[iy] <= vs[iy + 1]) continue;
            if (ix == 1 && iy == 1 && plainMiddle) {
                middleDrawn = true;
                continue;
            }
            const int a = iy * 4 + ix, b2 = a + 1, d = a + 4, e = a + 5;
            idx.insert(idx.end(), {a, b2, e, a, e, d});
        }
    if (!idx.empty()) dc.ctx.DrawGeometry(tex.texture, v, idx);
    if (!middleDrawn) return;
    const Color face = tex.solidMiddle.color * c;
    std::vector<PixelVertex>& quad = middleVertices_;
    quad.clear();
    for (int iy = 1; iy < 3; ++iy)
        for (int ix = 1; ix < 3; ++ix) quad.push_back({v[static_cast<size_t>(iy * 4 + ix)].position, face, {0, 0}});
    static const std::vector<int> kQuad{0, 1, 3, 0, 3, 2};
    dc.ctx.DrawGeometry(nullptr, quad, kQuad);
}

void UIImage::DrawRadial(UIDrawContext& dc, Rect r) {
    TextureCache& cache = dc.ctx.textures();
    Vec2 drawn = dc.localToPixel.ApplyVector({r.w, 0});
    Vec2 natural = cache.NaturalSize(sprite.sourceId());
    const TextureEntry& tex = cache.Get(sprite.sourceId(), std::sqrt(drawn.SqrLength()) / std::max(1.0f, natural.x));
    Color c = color;
    c.a *= dc.alpha;
    if (!tex.texture) return;  // not made yet
    // A fan from the centre, starting at the top and running clockwise (counter-clockwise with fillFromEnd).
    const int segments = 48;
    int count = std::max(1, static_cast<int>(std::ceil(segments * Clamp01(fillAmount))));
    std::vector<PixelVertex> v;
    Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    auto vertexAt = [&](float angle) {
        // Point on the rectangle's border in the direction of angle (0 = up).
        float dx = std::sin(angle), dy = std::cos(angle);
        float k = 1.0f / std::max(std::fabs(dx) / (r.w * 0.5f), std::fabs(dy) / (r.h * 0.5f));
        Vec2 p{centre.x + dx * k, centre.y + dy * k};
        Vec2 uv{(p.x - r.x) / r.w, 1 - (p.y - r.y) / r.h};
        return PixelVertex{dc.localToPixel.Apply(p), c, tex.TextureUv(uv)};
    };
    PixelVertex mid{dc.localToPixel.Apply(centre), c, tex.TextureUv({0.5f, 0.5f})};
    float total = 2 * kPi * Clamp01(fillAmount);
    for (int i = 0; i < count; ++i) {
        float a0 = total * i / count, a1 = total * (i + 1) / count;
        if (fillFromEnd) {
            a0 = -a0;
            a1 = -a1;
        }
        v.push_back(mid);
        v.push_back(vertexAt(a0));
        v.push_back(vertexAt(a1));
    }
    dc.ctx.DrawGeometry(tex.texture, v);
}

}  // namespace kl
