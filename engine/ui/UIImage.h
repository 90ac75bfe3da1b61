#pragma once
// A sprite over the element's rectangle: stretched (Simple), nine-sliced (Sliced: the border keeps its size in
// reference units, the middle stretches), or partly shown (Filled: horizontal, vertical or radial by fillAmount).
#include <vector>

#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace kl {

class UIImage : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    UIImage() = default;
    explicit UIImage(Sprite s) : sprite(std::move(s)) {}

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;   // 0..1
    bool fillFromEnd = false;  // fill from the right / top / counter-clockwise
    bool preserveAspect = false;
    // Nine-slice border in source pixels of the sprite: left, bottom, right, top.
    float border[4] = {0, 0, 0, 0};
    float borderScale = 1.0f;  // reference units per border pixel
    // Other pictures this image switches to (a button's other state, a page's other picture): a prewarm of the
    // screen rasterises them too, at this image's size, so the switch costs no frame.
    std::vector<Sprite> alsoShows;

    // The sprite's own size in source pixels (for "set native size").
    Vec2 NativeSize() const;
    void SetNativeSize();

    void DrawUI(UIDrawContext& dc) override;

private:
    void DrawSliced(UIDrawContext& dc, Rect r);
    std::vector<PixelVertex> slicedVertices_;
    std::vector<int> slicedIndices_;
    std::vector<PixelVertex> middleVertices_;  // a plain middle, drawn untextured
    void DrawRadial(UIDrawContext& dc, Rect r);
};

}  // namespace kl
