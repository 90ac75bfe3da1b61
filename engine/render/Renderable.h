#pragma once
// Base of everything the render pass draws (sprites, lines, trails, tilemaps, and the UI and text modules'
// drawables). Each camera collects the live renderables that are active and enabled and whose object layer is
// in its mask, culls them by their world bounds, sorts them by (sortingLayer, sortingOrder, farther z first,
// creation order) and calls Draw. Draw must only draw — no game logic, no object creation.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kl {

class GameObject;
class RenderContext;

class Renderable : public Component {
public:
    Renderable();
    ~Renderable() override;

    int sortingLayer = 0;  // lower layers draw first; 0 is the default layer
    int sortingOrder = 0;  // within a layer, lower orders draw first

    virtual void Draw(RenderContext& ctx) = 0;
    // World-space axis-aligned bounds for culling. Return false to be drawn by every camera that sees the
    // layer (screen-space overlays).
    virtual bool GetWorldBounds(Rect& out) const = 0;
    // For a renderable made of many parts in its own order (a canvas): draws only the parts before `marker`
    // (before = true) or only `marker` and the parts after it, and says whether `marker` is one of its parts.
    // The render pass uses it to hold what is under a popup (Camera::liveFrom). By default nothing splits.
    virtual bool Owns(const GameObject* marker) const {
        (void)marker;
        return false;
    }
    virtual void DrawSplit(RenderContext& ctx, const GameObject* marker, bool before) {
        (void)marker;
        if (!before) Draw(ctx);
    }
    // Changes when the held part would look different (the render pass then makes the held picture again).
    virtual uint64_t SplitRevision() const { return 0; }

    uint64_t creationIndex() const { return creationIndex_; }
    static const std::vector<Renderable*>& all();

private:
    uint64_t creationIndex_;
    size_t registryIndex_;
};

}  // namespace kl
