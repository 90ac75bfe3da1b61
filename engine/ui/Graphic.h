#pragma once
// Base of every drawn UI element (images, texts). A graphic fills its RectTransform's rectangle, tinted by
// `color` and faded by the fade groups above it; with raycastTarget it catches pointers, so presses on it never
// reach the world below.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kl {

class Canvas;
class RectTransform;
class RenderContext;
class Sprite;

struct UIDrawContext {
    RenderContext& ctx;
    const Canvas& canvas;
    float alpha = 1;       // product of the fade groups above
    Affine2 localToPixel;  // the graphic's local space → output pixels (y down)
    float scale = 1;       // output pixels per reference unit
};

// A component beside a graphic that narrows where the graphic takes pointers (only on opaque pixels, say).
struct ICanvasRaycastFilter {
    virtual ~ICanvasRaycastFilter() = default;
    // canvasPoint is in canvas space (reference units, y up); false lets the pointer pass to whatever is below.
    virtual bool IsRaycastLocationValid(Vec2 canvasPoint) = 0;
};

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    virtual void DrawUI(UIDrawContext& dc) = 0;
    // The hit test beyond the rectangle: every enabled raycast filter on this object must accept the point.
    bool IsRaycastLocationValid(Vec2 canvasPoint) const;

    void Awake() override;

protected:
    // Draws (a part of) a sprite over a local rectangle. srcFraction is the part of the picture (0..1, v down).
    // rasterScale: texture pixels per picture pixel to rasterise at; 0 = the part's own drawn scale.
    static void DrawSpriteRect(UIDrawContext& dc, const Sprite& sprite, Rect localRect, Color color,
                               Rect srcFraction = {0, 0, 1, 1}, float rasterScale = 0);
    static void FillRect(UIDrawContext& dc, Rect localRect, Color color);
};

}  // namespace kl
