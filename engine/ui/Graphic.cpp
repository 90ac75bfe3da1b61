/*
 * Supplies what concrete graphics share: the filter part of the hit test and two drawing helpers.
 * Both helpers take a rectangle in local space, multiply the colour's alpha by the inherited
 * dc.alpha, skip what would be invisible and hand pixel-space geometry to the render context.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/RectTransform.h"

namespace kl {

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

bool Graphic::IsRaycastLocationValid(Vec2 canvasPoint) const {
    for (auto& c : gameObject()->components()) {
        if (!c->enabled()) continue;
        if (auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c.get());
            filter && !filter->IsRaycastLocationValid(canvasPoint))
            return false;
    }
    return true;
}

void Graphic::Awake() {
    // Layout and hit testing both go through the RectTransform, so one is added when the object
    // has none.
    if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
}

void Graphic::DrawSpriteRect(UIDrawContext& dc, const Sprite& sprite, Rect r, Color color, Rect f, float rasterScale) {
    if (sprite.empty() || r.w <= 0 || r.h <= 0) return;
    TextureCache& cache = dc.ctx.textures();
    Vec2 natural = cache.NaturalSize(sprite.sourceId());
    Rect srcPx = sprite.rect ? *sprite.rect : Rect{0, 0, natural.x, natural.y};
    // The on-screen width decides the raster scale: a 200-unit rectangle at 2 pixels per unit is
    // 400 pixels wide, so a 100-pixel source part asks the cache for scale 4.
    Vec2 drawnVec = dc.localToPixel.ApplyVector({r.w, 0});
    float drawnW = std::sqrt(drawnVec.x * drawnVec.x + drawnVec.y * drawnVec.y);
    float scale = srcPx.w * f.w > 0 ? drawnW / (srcPx.w * f.w) : 1.0f;
    if (rasterScale > 0) scale = rasterScale;
    const TextureEntry& tex = cache.Get(sprite.sourceId(), scale);
    Rect src{(srcPx.x + f.x * srcPx.w) * tex.scale, (srcPx.y + f.y * srcPx.h) * tex.scale, srcPx.w * f.w * tex.scale,
             srcPx.h * f.h * tex.scale};
    // Flips the vertical axis, as pictures run downwards and local space upwards: (0, 0) lands on
    // the rectangle's top-left corner and (1, 1) on its bottom-right.
    Affine2 uvToLocal{r.w, 0, 0, -r.h, r.x, r.y + r.h};
    Color c = color;
    c.a *= dc.alpha;
    if (c.a <= 0.001f) return;
    src = tex.InTexture(src);
    dc.ctx.DrawTexture(tex.texture, &src, dc.localToPixel * uvToLocal, c);
}

void Graphic::FillRect(UIDrawContext& dc, Rect r, Color color) {
    Color c = color;
    c.a *= dc.alpha;
    if (c.a <= 0.001f || r.w <= 0 || r.h <= 0) return;
    Vec2 p0 = dc.localToPixel.Apply({r.x, r.y}), p1 = dc.localToPixel.Apply({r.x + r.w, r.y});
    Vec2 p2 = dc.localToPixel.Apply({r.x + r.w, r.y + r.h}), p3 = dc.localToPixel.Apply({r.x, r.y + r.h});
    std::vector<PixelVertex> v{{p0, c, {}}, {p1, c, {}}, {p2, c, {}}, {p0, c, {}}, {p2, c, {}}, {p3, c, {}}};
    dc.ctx.DrawGeometry(nullptr, v);
}

}  // namespace kl
