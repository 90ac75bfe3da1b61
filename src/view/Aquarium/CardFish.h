#pragma once
// The card of a tapped fish: its model, its name in its rarity colour, its income per minute and its price, and
// the sale (the price in diamonds; the fish leaves the aquarium, saved at once). Escape closes the card.
#include "engine/core/Object.h"
#include "src/view/ViewBase.h"

namespace kl {
class Text;
}

namespace kelpline {

class AquariumItem;
class AquariumView;

class CardFish : public ViewBase {
public:
    static CardFish* Create(kl::Transform* parent, AquariumView* owner);

    kl::Handle<AquariumItem> cardItem;  // gone once the fish is sold
    kl::Text* txtName = nullptr;
    kl::Text* txtGen = nullptr;
    kl::Text* txtPrice = nullptr;
    kl::Transform* icon = nullptr;
    kl::GameObject* oldObj = nullptr;
    AquariumView* owner = nullptr;

    void InitCard(AquariumItem* item);
    void RefreshUI();
    void ClickSale();
    void Open() override { ShowWithoutAnim(); }
};

}  // namespace kelpline
