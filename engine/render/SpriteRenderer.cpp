/*
 * Draws a sprite and reports its world bounds, both from the same transform and the same
 * DrawnSize, so culling and drawing agree on the size. DrawnSize takes the natural size from the
 * sprite's rectangle or, for a whole source, from the device's texture cache, and remembers it per
 * source id.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureCache.h"

namespace kl {

Rect QuadWorldBounds(const Affine2& world, Vec2 size, Vec2 pivot) {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    // A rotated quad can have its extremes at any corner, so all four are mapped.
    for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        Vec2 p = world.Apply({(corner.x - pivot.x) * size.x, (corner.y - pivot.y) * size.y});
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Material& SpriteRenderer::material() {
    // The copy keeps writes through this reference from reaching other renderers that hold the
    // shared material. SetSharedMaterial clears the flag, so the next call copies again.
    if (!ownsMaterial_) {
        material_ = std::make_shared<Material>(material_ ? *material_ : Material{});
        ownsMaterial_ = true;
    }
    return *material_;
}

Vec2 SpriteRenderer::DrawnSize() const {
    if (size.x != 0 && size.y != 0) return size;
    if (sprite.empty()) return size;
    float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100.0f;
    Vec2 natural;
    if (sprite.rect) {
        natural = Vec2{sprite.rect->w, sprite.rect->h} / ppu;
    } else {
        // Id 0 is the empty sprite, which returned above, so the initial naturalOf_ of 0 forces a
        // first lookup. Without a device nothing is stored, and a later call tries again.
        if (naturalOf_ != sprite.sourceId()) {
            auto* device = RenderDevice::Current();
            if (!device) return size;
            natural_ = device->textures().NaturalSize(sprite.sourceId());
            naturalOf_ = sprite.sourceId();
        }
        natural = natural_ / ppu;
    }
    // One side given: the other follows the picture's aspect ratio.
    if (size.x != 0 && natural.x > 0) return {size.x, size.x * natural.y / natural.x};
    // A natural size of 2 x 1 with size {0, 3} gives {6, 3}.
    if (size.y != 0 && natural.y > 0) return {size.y * natural.x / natural.y, size.y};
    return natural;
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    SpriteDraw d;
    d.sprite = &sprite;
    d.world = transform().localToWorld();
    d.size = DrawnSize();  // one side given: the other follows the picture
    d.color = color;
    d.flipX = flipX;
    d.flipY = flipY;
    d.memo = memo_;
    d.maxRasterScale = maxRasterScale;
    ctx.DrawSprite(d, material_.get());
}

bool SpriteRenderer::GetWorldBounds(Rect& out) const {
    Vec2 pivot = sprite.empty() ? Vec2{0.5f, 0.5f} : sprite.pivot;
    // flipX/flipY mirror about the pivot.
    if (flipX) pivot.x = 1 - pivot.x;
    // A pivot of 0.2 becomes 0.8, measured from the opposite edge.
    if (flipY) pivot.y = 1 - pivot.y;
    out = QuadWorldBounds(transform().localToWorld(), DrawnSize(), pivot);
    return true;
}

}  // namespace kl
