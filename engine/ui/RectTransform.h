#pragma once
// Placement of a UI element inside its parent's rectangle, in reference units (1080 × 1920 design pixels, y up).
// The element's pivot sits at the anchor reference point (between anchorMin and anchorMax of the parent's rect,
// by pivot) plus anchoredPosition; its size is the anchors' span plus sizeDelta. The canvas writes the result
// into the transform's local position every frame; code that moves the transform's local position directly
// (tweens) is seen and folded back into anchoredPosition.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kl {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // Stretches over the parent with the given insets (offsetMin from the bottom-left, offsetMax from the top-right,
    // positive values inwards for min, outwards for max as usual).
    void Stretch(Vec2 offsetMin = {0, 0}, Vec2 offsetMax = {0, 0});
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    // Anchors at one point of the parent (0..1) with the pivot there too, at a position and size.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);
    void Place(Vec2 anchor, Vec2 pivotPoint, Vec2 position, Vec2 size);

    // This element's size and its rectangle relative to its pivot (reference units).
    Vec2 size() const;
    Rect rect() const;
    void SetSize(Vec2 size);  // keeps the anchors, changes sizeDelta

    // The parent's rectangle (relative to the parent's pivot), or the canvas for a canvas root.
    Rect ParentRect() const;
    RectTransform* parentRect() const;
    Canvas* canvas() const;

    // Writes the local position from the anchors (called by the canvas, top-down, before drawing and hit tests).
    void ApplyLayout();
    // Local → canvas space matrix (canvas space: origin bottom-left of the screen, reference units, y up).
    Affine2 CanvasMatrix() const;
    // True when the canvas-space point lies inside the rectangle.
    bool ContainsCanvasPoint(Vec2 canvasPoint) const;
    // Canvas-space point → this element's local space (relative to its pivot).
    Vec2 CanvasToLocal(Vec2 canvasPoint) const;

private:
    Vec2 anchored_{0, 0};
    Vec3 written_{};
    bool hasWritten_ = false;
};

}  // namespace kl
