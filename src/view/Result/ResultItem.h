#pragma once
// One tile of the trip result: the catch's icon in a frame, "x{n}", the new-catch tag, its localised name under
// the frame, its stars (centred), and badges for
// the coins one sea-food item earns (with the income bonus) or the dragon scales of the chests. Tiles pop in
// from scale 0 to 1 in 0.4 s of real time. Build() makes the tile's widgets on a fresh object (the template).
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/render/Sprite.h"
#include "src/csv/IFishConfig.h"

namespace kl {
class GameObject;
class Text;
class UIImage;
}  // namespace kl

namespace kelpline {
class Stars;

class ResultItem : public kl::Component {
public:
    static constexpr float kWidth = 220, kHeight = 348;
    static constexpr float kPopSeconds = 0.4f;

    kl::GameObject* newTip = nullptr;
    kl::UIImage* icon = nullptr;
    kl::Text* tNum = nullptr;
    kl::Text* tName = nullptr;  // the creature's name; empty on the chests' tile
    Stars* star = nullptr;
    kl::Text* moneyLabel = nullptr;   // its parent is the coin badge; may be empty
    kl::Text* dScaleLabel = nullptr;  // its parent is the dragon-scale badge; may be empty

    static const kl::Prefab& Template();
    static void Build(kl::GameObject& root);

    void RefreshUI(const IFishConfig& config, int num, bool isNew);
    void RefreshUI(const kl::Sprite& iconSprite, int num, int dScaleCount);

    bool coinBadgeShown() const;
    bool dScaleBadgeShown() const;

private:
    void PopIn();
};

}  // namespace kelpline
