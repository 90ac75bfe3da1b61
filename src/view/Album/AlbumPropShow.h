#pragma once
// The detail card of an album entry: name, picture and stars once known (a silhouette, no name and grey stars
// before), the depths it lives at, and for sea food the coins it pays. Its width follows the picture's shape
// (1.2 to 2 times its height; 1.2 for a silhouette). It grows from nothing in 0.2 s (real time) and refuses to
// close until it has; a tap anywhere, Enter or Escape closes it the same way.
#include "src/csv/IFishConfig.h"
#include "src/view/ViewBase.h"

namespace kl {
class RectTransform;
class Text;
class UIImage;
}  // namespace kl

namespace kelpline {
class Stars;

class AlbumPropShow : public ViewBase {
public:
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kCardHeight = 440;

    kl::RectTransform* mes = nullptr;  // the card
    kl::UIImage* fishIcon = nullptr;
    kl::Text* tMes = nullptr;
    kl::Text* tName = nullptr;
    Stars* star = nullptr;
    kl::Text* coinLabel = nullptr;  // its parent is the coin badge
    bool isWaiting = false;

    static AlbumPropShow* Create(kl::Transform* canvas);
    void RefreshUI(const IFishConfig& config);
    void ClickClose();

    void Open() override;
};

}  // namespace kelpline
