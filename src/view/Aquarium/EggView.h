#pragma once
// The popup that offers a freshly won egg (at sea, or left by a customer: the event "show_egg" with the egg kind)
// for the aquarium. Keep (Enter) stores it as a waiting egg, saved at once, when there is room; in a full aquarium
// it opens the capacity upgrade while one is left (this popup stays open, so the egg is kept after buying) or
// says the aquarium is full, and the egg stays offered. Only Discard (Escape) gives it up. While a fishing trip
// runs the game is paused under the popup. Eggs won while one is offered wait their turn: none is lost.
#include <deque>

#include "src/event/EventSubscription.h"
#include "src/modules/localization/LocalInit.h"
#include "src/view/ViewBase.h"

namespace kl {
class Text;
class UIImage;
}  // namespace kl

namespace kelpline {

class EggView : public ViewBase {
public:
    static constexpr float kNextSeconds = 0.1f;  // real time between one egg's popup closing and the next opening

    static EggView* Instance() { return instance_; }
    static EggView* Create(kl::Transform* canvas);

    kl::UIImage* eggImage = nullptr;
    kl::Text* txtName = nullptr;
    int eggId = 0;
    std::deque<int> pending;  // eggs won while this one is offered

    void Show(int id);
    void Hide();
    void ClickConform();
    void ClickDiscard();
    void Open() override { Show(0); }
    bool offering() const { return offering_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Present();
    bool offering_ = false;
    bool pausedGame_ = false;
    bool nextScheduled_ = false;
    EventSubscription onEgg_;
    LocalInit::RefreshSubscription languageChanged_;
    static inline EggView* instance_ = nullptr;
};

}  // namespace kelpline
