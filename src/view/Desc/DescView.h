#pragma once
// The description popup: a set of cards, each named by its object's name; Show(name) shows the cards whose name
// matches without regard to case or surrounding blanks (the hub's diamond counter opens "Diamond") and hides the
// rest, without animation. A name that matches no card is logged and opens nothing. Instance() is the scene's
// popup.
#include <string>
#include <string_view>
#include <vector>

#include "src/view/ViewBase.h"

namespace kl {
class GameObject;
}

namespace kelpline {

class DescView : public ViewBase {
public:
    static DescView* Instance() { return instance_; }
    // Builds the popup (hidden) under a UI canvas, with the diamond card.
    static DescView* Create(kl::Transform* canvas);
    // Lower case without leading and trailing blanks.
    static std::string NormalName(std::string_view name);

    std::vector<kl::GameObject*> panels;  // the cards

    // False when no card has that name.
    bool Show(std::string_view name);
    void Hide();

    void Open() override { Show("Diamond"); }
    void Awake() override;
    void OnDestroy() override;

private:
    static inline DescView* instance_ = nullptr;
};

}  // namespace kelpline
