#pragma once
// One fish in the scraping screen's list: its icon (fitted to the picture's shape when fitType asks), the
// selection marker, and the click that the screen gives it with ClickBack.
#include <functional>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "src/csv/IFishConfig.h"
#include "src/data/FishData.h"

namespace kl {
class GameObject;
class RectTransform;
class UIImage;
}  // namespace kl

namespace kelpline {

class FishItemUI : public kl::Component {
public:
    enum class FitType { None = 0, Height = 1, Width = 2 };

    IFishConfig fishConfig;
    FishData fishData;
    float minX = 60, minY = 60;  // reference units
    kl::UIImage* icon = nullptr;
    kl::GameObject* select = nullptr;
    FitType fitType = FitType::None;
    kl::RectTransform* iconRect = nullptr;
    std::function<void(FishItemUI*)> callBack;

    // Width: the icon's width follows the picture's aspect at its current height (at least minX); Height: the
    // height follows at its current width (at least minY); None keeps the size. Then the picture is set.
    void SetImage(const kl::Sprite& sprite);
    void SetSelect(bool selected);
    void ClickBack(std::function<void(FishItemUI*)> callback) { callBack = std::move(callback); }
    void OnClickItem();
    void Destroy();

    void Awake() override;
};

}  // namespace kelpline
