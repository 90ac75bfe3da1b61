#pragma once
// A soft beam of sunlight hanging into the shallows: a warm band that widens and fades downwards, with a brighter
// core, drawn as a few vertex-coloured triangles with feathered sides. No texture, so a shaft a quarter of the
// screen big costs a plain blended fill, not a filtered picture's. Centred on its object, turned with it; `size`
// is the width at the bottom and the length, world units; `color` tints it (its alpha is the strength).
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderable.h"

namespace kelpline {

class LightShaft : public kl::Renderable {
public:
    kl::Vec2 size{3, 16};
    kl::Color color = kl::Color::White();

    void Draw(kl::RenderContext& ctx) override;
    bool GetWorldBounds(kl::Rect& out) const override;

private:
    std::vector<kl::PixelVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace kelpline
