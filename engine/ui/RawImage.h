#pragma once
// A picture shown through a UV rectangle: uvRect (0..1 of the picture, from its bottom-left, v up) is stretched
// over the element's rectangle. The picture repeats outside 0..1, so moving uvRect's x / y scrolls it
// seamlessly (RawUVAnim). An empty texture fills the rectangle with the colour.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace kl {

class RawImage : public Graphic {
public:
    RawImage() = default;
    explicit RawImage(Sprite t) : texture(std::move(t)) {}

    Sprite texture;
    Rect uvRect{0, 0, 1, 1};

    struct Piece {
        Rect local;     // 0..1 of the element's rectangle, y up
        Rect fraction;  // 0..1 of the picture, v down (as drawn)
    };
    // How uvRect falls onto the rectangle: one piece per picture repeat it covers (empty for a zero-size uvRect).
    static std::vector<Piece> Pieces(Rect uvRect);

    void DrawUI(UIDrawContext& dc) override;
};

}  // namespace kl
