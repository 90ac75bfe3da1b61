/*
 * Maps a canvas point to one pixel of the image's sprite and compares its alpha with the
 * threshold. Awake looks up the image once; the pixels are fetched on the first test that needs
 * them.
 */
#include "src/common/AlphaRaycastFilter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpritePixels.h"
#include "engine/ui/UIImage.h"

namespace kelpline {

void AlphaRaycastFilter::Awake() { _image = GetComponent<kl::UIImage>(); }

bool AlphaRaycastFilter::IsRaycastLocationValid(kl::Vec2 canvasPoint) {
    if (!_image || _image->sprite.empty()) return true;
    const kl::Sprite& sprite = _image->sprite;
    // The id is stored even when no pixels come back, so a failed fetch is not repeated until the
    // source changes.
    if (sprite.sourceId() != textureSource_) {
        textureSource_ = sprite.sourceId();
        _texture = kl::SpritePixels::Get(textureSource_);
    }
    kl::RectTransform* rt = _image->rectTransform();
    if (!_texture || !rt) return true;
    kl::Vec2 size = rt->size();
    if (size.x <= 0 || size.y <= 0) return true;
    kl::Vec2 local = rt->CanvasToLocal(canvasPoint);
    // The local point is measured from the pivot: with width 200 and pivot 0.5, x = -50 gives u =
    // 0.25.
    float u = std::clamp((local.x + size.x * rt->pivot.x) / size.x, 0.0f, 1.0f);
    float v = std::clamp((local.y + size.y * rt->pivot.y) / size.y, 0.0f, 1.0f);
    kl::Rect part = sprite.rect
                        ? *sprite.rect
                        : kl::Rect{0, 0, static_cast<float>(_texture->width), static_cast<float>(_texture->height)};
    // Pictures are stored top row first; v runs up from the bottom of the sprite.
    int x = static_cast<int>(std::floor(part.x + u * part.w));
    int y = static_cast<int>(std::floor(part.y + (1 - v) * part.h));
    // At u = 1 or v = 0 the result is one past the last pixel, so a part 64 wide starting at 0 is
    // held to 63.
    x = std::min(x, static_cast<int>(part.x + part.w) - 1);
    y = std::min(y, static_cast<int>(part.y + part.h) - 1);
    float alpha = 0;
    if (!_texture->AlphaAt(x, y, alpha)) return true;
    return alpha >= alphaThreshold;
}

}  // namespace kelpline
