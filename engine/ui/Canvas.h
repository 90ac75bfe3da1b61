#pragma once
// The root of a screen-space UI. Its rectangle is the whole output measured in reference units: the reference
// resolution (1080 × 1920) scaled uniformly to fit the output, so a taller phone (1080 × 2340) gets a taller
// canvas and anchors keep elements at its edges. The canvas draws its subtree in hierarchy order (children over
// parents), with fade groups and rectangular masks, and remembers what it drew for pointer hit tests.
// Put the canvas object on the UI layer (Layers "UI") and draw it with a camera that renders that layer.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderable.h"

namespace kl {

class Graphic;
class RectTransform;

class Canvas : public Renderable {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    Canvas();
    ~Canvas() override;

    // Reference units → output pixels.
    float scaleFactor() const;
    // The canvas size in reference units.
    Vec2 size() const;
    // Output pixel (origin top-left) ↔ canvas space (origin bottom-left, y up).
    Vec2 ScreenToCanvas(Vec2 screenPixels) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;

    // Lays out the whole subtree now (positions are otherwise refreshed before each draw).
    void UpdateLayout();

    void Awake() override;
    void Draw(RenderContext& ctx) override;
    bool GetWorldBounds(Rect& out) const override {
        (void)out;
        return false;
    }

    struct Hit {
        Graphic* graphic;
    };
    // Graphics that accept pointers, in draw order (last drawn is top-most), as of the last draw.
    const std::vector<Graphic*>& raycastList() const { return raycastList_; }
    static const std::vector<Canvas*>& all();

private:
    void DrawNode(RenderContext& ctx, GameObject* go, float alpha, bool blocksRaycasts);
    std::vector<Graphic*> raycastList_;
    std::vector<Rect> clipStack_;
    friend class Graphic;
};

}  // namespace kl
