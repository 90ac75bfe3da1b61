#pragma once
// One sea area's marker on the sea map: its island (in colour, or grey while the area is locked), the padlock, its
// name on a plate, the selection ring that pulses while the marker is selected, the exclamation marker of an area
// that is new or still to be won, and the pointing hand of the map's first opening. The marker is a button; a tap
// (or Enter on it through the keyboard focus) runs clickAction. Build() makes the widgets under a map element.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"

namespace kl {
class Button;
class GameObject;
class Text;
class Transform;
class UIImage;
}  // namespace kl

namespace kelpline {

class MapItem : public kl::Component {
public:
    static constexpr float kSize = 240;           // reference units of the island
    static constexpr float kPulseScale = 1.2f;    // the selected marker grows to this and back
    static constexpr float kPulseSeconds = 1.0f;  // one way, real time
    static constexpr float kHandBobSeconds = 0.5f;

    kl::GameObject* selectObj = nullptr;  // the selection ring; hidden at start
    kl::UIImage* island = nullptr;        // the marker's picture in colour
    kl::UIImage* islandGrey = nullptr;    // the same in grey, shown instead while the sea is locked
    kl::GameObject* lockObj = nullptr;    // the padlock
    kl::Text* txtName = nullptr;
    kl::GameObject* exclamation = nullptr;  // attention marker
    kl::GameObject* tutHand = nullptr;      // the first opening's pointing hand
    kl::Transform* art = nullptr;           // what pulses: island, ring and marks (the button itself keeps scale 1)
    kl::Button* button = nullptr;
    kl::TweenHandle tween;              // the running pulse
    std::function<void()> clickAction;  // what a tap does

    // Makes a marker of `area` under parent at a position (reference units from the parent's centre).
    static MapItem* Build(kl::Transform* parent, int area, kl::Vec2 position);

    void SetName(const std::string& text);
    // Shows or hides the ring; the selected marker pulses to 1.2 and back every second, without end.
    void SetSelect(bool select);
    // Grey island and padlock while locked.
    void SetLocked(bool locked);
    void SetExclamation(bool show);
    void SetTutHand(bool show);
    void ClickItem();

    bool selected() const;
    bool locked() const { return locked_; }
    // 1 while the marker is greyed, 0 in colour.
    float grayscale() const { return locked_ ? 1.0f : 0.0f; }

    void OnDestroy() override;

private:
    bool locked_ = false;
};

}  // namespace kelpline
