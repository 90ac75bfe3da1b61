#pragma once
// The festival buttons of the hub, in the left column under the album: the Dragon Boat festival's in the bay and
// the Dragon Gate's, with its scale counter and pointing hand, in the dragon sea. Each opens its screen; the area
// views decide when they show.
namespace kl {
class GameObject;
class Text;
}  // namespace kl

namespace kelpline {

class MainView;

class ActivityHubButtons {
public:
    static constexpr float kSize = 160;

    // nullptr when the hub has no main panel.
    static kl::GameObject* DuanWu(MainView& hub);
    // count: the scale counter on the button; hand: the hint hand beside it (hidden).
    static kl::GameObject* LongMen(MainView& hub, kl::Text** count, kl::GameObject** hand);
};

}  // namespace kelpline
