#pragma once
// Keyboard focus between the buttons of one view: a gold ring drawn over the focused button (a child of it, so it
// moves, squashes and hides with it). The first Navigate key shows the ring on the view's default button (or its
// first button); later ones move it: arrows to the nearest button in that direction, Tab to the next in reading
// order (top row first, left to right), round the end. Buttons that are hidden or not interactable are skipped.
// Hiding the view drops the focus.
#include <vector>

#include "engine/core/Math.h"

namespace kl {
class Button;
}

namespace kelpline {

class ViewBase;

class ViewFocus {
public:
    static constexpr float kRingOutset = 14;    // reference units the ring stands out of the button on each side
    static constexpr float kRowTolerance = 40;  // buttons whose centres are this close in height share a row

    // The view's pressable buttons in reading order.
    static std::vector<kl::Button*> Buttons(const ViewBase& view);
    // Tab: the next button in reading order (the default button first when nothing has focus yet).
    static void Next(ViewBase& view);
    // An arrow: direction is a unit vector in canvas space (y up).
    static void Move(ViewBase& view, kl::Vec2 direction);
    // Puts the focus (and the ring) on a button of the view; nullptr clears it.
    static void Focus(ViewBase& view, kl::Button* button);
};

}  // namespace kelpline
