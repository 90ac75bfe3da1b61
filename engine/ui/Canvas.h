#pragma once
// The root of a screen-space UI. Its rectangle is the whole output measured in reference units: the reference
// resolution (1080 × 1920) scaled uniformly to fit the output, so a taller phone (1080 × 2340) gets a taller
// canvas and anchors keep elements at its edges. The canvas draws its subtree in hierarchy order (children over
// parents), with fade groups and rectangular masks, and remembers what it drew for pointer hit tests.
// Put the canvas object on the UI layer (Layers "UI") and draw it with a camera that renders that layer.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Renderable.h"

namespace kl {

class Graphic;
class RectTransform;

class Canvas : public Renderable {
public:
    // When set, every element drawn appends itself and the output pixels it covered (the screens benchmark's
    // --overdraw: where a screen's fill goes, element by element).
    using CoverageLog = std::vector<std::pair<const GameObject*, double>>;
    static inline CoverageLog* coverageLog = nullptr;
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

    // Lays out the whole subtree now, hidden parts too (the shown part is otherwise laid out before each draw).
    void UpdateLayout();

    // Prepares a part of the canvas that is hidden now (a closed popup) so that showing it later costs no
    // rasterising: in the next draw the subtree under `root` is walked, active or not, and each graphic is drawn at
    // zero opacity, which rasterises its pictures (with those an image declares it switches to, UIImage::alsoShows)
    // and its text at the size they will have on screen (into the shared caches) and puts nothing on the screen. Once
    // per call; a root destroyed meanwhile is skipped. `scales` are the sizes to prepare, relative to the laid-out one:
    // an element that will be animated through several sizes (a popup growing from half size) is prepared at each, so
    // no frame of the animation rasterises.
    void Prewarm(GameObject* root, std::vector<float> scales = {1.0f});
    size_t pendingPrewarms() const { return prewarm_.size(); }

    void Awake() override;
    void Draw(RenderContext& ctx) override;
    // Split at an element (held under a popup, Camera::liveFrom): the elements drawn before it, or it and those
    // after it. Every pass still lists the graphics that catch pointers, drawn or not.
    bool Owns(const GameObject* marker) const override;
    void DrawSplit(RenderContext& ctx, const GameObject* marker, bool before) override;
    // Changes whenever a label drawn into the held picture (by any canvas) changes its text (Text::heldRevision),
    // and a frame after a label appears in or leaves this canvas's held part: a counter or a timer under a popup
    // is then drawn into the picture again; the popup's own labels, drawn live, do not make it again.
    uint64_t SplitRevision() const override;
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
    // Lays out the subtree top-down; without hiddenToo only the shown part (what each draw does): a hidden popup is
    // laid out when it shows (or is prewarmed), so the many closed screens under the canvas cost nothing per frame.
    void Layout(bool hiddenToo);
    void DrawNode(RenderContext& ctx, GameObject* go, float alpha, bool blocksRaycasts);
    void WarmNode(RenderContext& ctx, GameObject* go, float scale);
    struct PendingWarm {
        Handle<GameObject> root;
        std::vector<float> scales;
    };
    std::vector<PendingWarm> prewarm_;
    std::vector<Graphic*> raycastList_;
    std::vector<Rect> clipStack_;
    size_t textsBeforeMarker_ = 0;  // the labels the last held part drew, or the last live part passed before its marker
    const GameObject* splitMarker_ = nullptr;  // while drawing one part of a split
    bool splitBefore_ = false, passedMarker_ = false;
    std::vector<GameObject*> layoutStack_;
    friend class Graphic;
};

}  // namespace kl
