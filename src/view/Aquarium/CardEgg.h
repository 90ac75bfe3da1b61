#pragma once
// The card of a tapped egg. A waiting egg offers free hatching (a species drawn by the normal weights, then the
// species' incubation time) and hatching at once for an advertisement (the advertisement weights when no species
// is drawn yet). An incubating egg shows its countdown and progress and offers to skip the wait for an
// advertisement: the egg then hatches at its countdown's next tick (its saved start time stays, so a restart
// before that tick resumes the normal countdown). Enter presses the free hatch, Escape closes the card.
#include "engine/core/Object.h"
#include "src/view/ViewBase.h"

namespace kl {
class Button;
class Text;
class UIImage;
}  // namespace kl

namespace kelpline {

class AquariumItem;
class AquariumView;

class CardEgg : public ViewBase {
public:
    static CardEgg* Create(kl::Transform* parent, AquariumView* owner);

    kl::Handle<AquariumItem> cardItem;  // gone once the egg has hatched
    kl::Text* txtName = nullptr;
    kl::Text* txtTime = nullptr;
    kl::UIImage* egg = nullptr;
    kl::UIImage* slider = nullptr;  // the progress fill
    kl::GameObject* sliderObj = nullptr;
    kl::GameObject* btnNormal = nullptr;
    kl::GameObject* btnHigher = nullptr;
    kl::GameObject* btnRemoveTime = nullptr;
    AquariumView* owner = nullptr;

    void InitCard(AquariumItem* item);
    void RefreshUI();
    void ClickHatchNormal();
    void ClickHatchHighter();
    void ClickRemoveTime();
    void Open() override { ShowWithoutAnim(); }

    void Update() override;
};

}  // namespace kelpline
