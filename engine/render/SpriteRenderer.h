#pragma once
// Draws a sprite at its object's world position, rotation, scale and mirror. `size` (world units) overrides the
// sprite's natural size; flipX/flipY mirror the picture in its own frame. The material (shared, copied on the
// first write through material()) adds grey-scale, grid reveal or the darkness overlay.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace kl {

class SpriteRenderer : public Renderable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) : sprite(std::move(sprite)) {}

    Sprite sprite;
    Color color = Color::White();  // tint, alpha included
    bool flipX = false, flipY = false;
    Vec2 size{0, 0};  // world units; zero = natural size; one side zero keeps the picture's aspect ratio
    // Texture pixels per picture pixel at most (0 = as drawn). A backdrop far larger than the view sets it, so a
    // zoom never rasterises it again and it never costs a texture of several screens.
    float maxRasterScale = 0;

    // The shared material, or nullptr (plain sprite).
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        material_ = std::move(material);
        ownsMaterial_ = false;
    }
    // This renderer's own material: copies the shared one (or a default) the first time.
    Material& material();

    // World size the sprite is drawn at (size, or the sprite's natural size).
    Vec2 DrawnSize() const;

    void Draw(RenderContext& ctx) override;
    bool GetWorldBounds(Rect& out) const override;

private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    SpriteTextureMemo memo_[2];
    mutable uint32_t naturalOf_ = 0;  // source whose natural size is cached below
    mutable Vec2 natural_{};
};

// The corners of a quad of `size` with the sprite's pivot, mapped through `world`, as an AABB.
Rect QuadWorldBounds(const Affine2& world, Vec2 size, Vec2 pivot);

}  // namespace kl
