/*
 * Drives one entry of a fish list: it fits and sets the icon, toggles the selection marker and
 * passes a click to the stored callback with itself as the argument.
 */
#include "src/view/Scrape/FishItemUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpritePixels.h"
#include "engine/ui/UIImage.h"

namespace kelpline {

using namespace kl;

void FishItemUI::Awake() {
    if (select) select->SetActive(false);
}

void FishItemUI::SetImage(const Sprite& sprite) {
    if (!icon) return;
    if (fitType != FitType::None && iconRect) {
        // Without readable pixels the size stays as it is, but the sprite is still set.
        if (const PixelImage* px = SpritePixels::Get(sprite.sourceId()); px && px->width > 0 && px->height > 0) {
            Vec2 size = iconRect->sizeDelta;
            const float w = static_cast<float>(px->width), h = static_cast<float>(px->height);
            // A 200 x 100 picture at height 170 becomes 340 wide; a 50 x 200 one would be 42.5 and
            // is held at minX, 60 by default.
            if (fitType == FitType::Width) size.x = std::max(minX, w / h * size.y);
            if (fitType == FitType::Height) size.y = std::max(minY, h / w * size.x);
            iconRect->sizeDelta = size;
        }
    }
    icon->sprite = sprite;
}

void FishItemUI::SetSelect(bool selected) {
    if (select) select->SetActive(selected);
}

void FishItemUI::OnClickItem() {
    if (callBack) callBack(this);
}

// The kl:: prefix is needed because the member's own name hides the engine function.
void FishItemUI::Destroy() { kl::Destroy(gameObject()); }

}  // namespace kelpline
