#pragma once
// The hatch result: the egg cracks (its "egg" animation and the sound "eggout"), and a second later the new fish
// shows with its name in its rarity colour, its income per minute and its price. Results queue: two eggs hatching
// close together show one after the other, and the card closes when the queue is empty. Keep (Enter, Escape)
// leaves the fish in the aquarium; Sell pays its price in diamonds and removes it (saved at once).
#include <deque>

#include "engine/core/Object.h"
#include "src/view/ViewBase.h"

namespace kl {
class Text;
class UIImage;
}  // namespace kl

namespace kelpline {

class AquariumItem;
class AquariumView;

class CardHatch : public ViewBase {
public:
    static constexpr float kResultSeconds = 1.0f, kAnimSeconds = 1.2f;  // real time from the start of a result

    static CardHatch* Create(kl::Transform* parent, AquariumView* owner);

    kl::GameObject* anim = nullptr;  // the cracking egg
    kl::GameObject* result = nullptr;
    kl::Transform* icon = nullptr;
    kl::UIImage* egg = nullptr;
    kl::UIImage* shellTop = nullptr;
    kl::Text* txtName = nullptr;
    kl::Text* txtGen = nullptr;
    kl::Text* txtPrice = nullptr;
    std::deque<kl::Handle<AquariumItem>> items;  // hatched fish waiting to be shown
    kl::Handle<AquariumItem> nowItem;
    kl::GameObject* oldObj = nullptr;
    AquariumView* owner = nullptr;

    void Show(AquariumItem* item);
    void CheckShow();
    void ClickGet();
    void ClickSale();
    bool showing() const { return showing_; }
    void Open() override { ShowWithoutAnim(); }

private:
    bool showing_ = false;
    int serial_ = 0;  // the result a delayed step belongs to
};

}  // namespace kelpline
