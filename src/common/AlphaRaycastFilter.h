#pragma once
// Lets an image take a touch only where its sprite is opaque enough (alpha ≥ alphaThreshold), so a tap on a
// transparent corner of an odd-shaped button reaches what lies below. The touch is mapped onto the image's
// rectangle (clamped to it) and from there into the sprite's part of its picture. Without an image or picture,
// or when the pixel cannot be read, the touch is taken.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace kl {
class UIImage;
struct PixelImage;
}  // namespace kl

namespace kelpline {

class AlphaRaycastFilter : public kl::Component, public kl::ICanvasRaycastFilter {
public:
    float alphaThreshold = 0.1f;

    void Awake() override;
    bool IsRaycastLocationValid(kl::Vec2 canvasPoint) override;

private:
    kl::UIImage* _image = nullptr;
    const kl::PixelImage* _texture = nullptr;  // the sprite's picture, read when the sprite source changes
    uint32_t textureSource_ = 0;
};

}  // namespace kelpline
